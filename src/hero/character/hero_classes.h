#pragma once

#include "hero/character/player_character.h"

// The heroes of the roster. They differ only in their ultimates.
namespace game {

// A shock ring that strikes everything near.
class CharacterFighter : public PlayerCharacter {
public:
    void DoActiveSuperPower() override;
};

// A slash across the whole view.
class CharacterSwordMaster : public PlayerCharacter {
public:
    void DoActiveSuperPower() override;
};

// A sweeping beam.
class CharacterSummoner : public PlayerCharacter {
public:
    void DoActiveSuperPower() override;
};

// A giant blade that rises over the screen.
class CharacterAssassin : public PlayerCharacter {
public:
    void DoActiveSuperPower() override;
};

// A summoner that no hero of the roster plays.
class CharacterSummonerRange : public CharacterSummoner {};

// A hero that no roster entry names, with no ultimate of its own.
class PlayerMaskMan : public PlayerCharacter {};

// A hero whose ultimate loads `ammo_` shots, which the following updates fire.
class BurstHero : public PlayerCharacter {
public:
    void Describe(Fields& fields) override;
    void DoUpdateCharacter() override;

protected:
    virtual void Shoot() = 0;

    int ammo_ = 0;

private:
    // Seconds between two shots, and to the next.
    float fireRate_ = 0;
    float timeFireRate_ = 0;
};

// Fists that fly out all round.
class CharacterWarrior : public BurstHero {
public:
    void DoActiveSuperPower() override;

private:
    void Shoot() override;

    float dircetAngle_ = 0;
};

// A rain of bolts.
class CharacterWizard : public BurstHero {
public:
    void DoActiveSuperPower() override;

private:
    void Shoot() override;
};

// A circle of shells.
class CharacterSniper : public BurstHero {
public:
    void DoActiveSuperPower() override;

private:
    void Shoot() override;

    int index_ = 0;
};

}  // namespace game
