#pragma once

#include "battle/waves/wave_mode.h"

namespace game {

class PlayerCharacter;

// What the challenges share: the square map, enemies that grow with the player's progress, and start groups
// whose kind is drawn from the level's lists.
class ChallengeMode : public WaveMode {
public:
    using WaveMode::WaveMode;

    TypeModeGamePlay ChooseMap(TypeModeGamePlay) const override { return TypeModeGamePlay::Square; }
    void StartWave() override {}

protected:
    TypeEnemy ResolveKind(TypeEnemy kind, Source source) override;
    HpAtk Scale(HpAtk stats, Source source) const override;

    HpAtk Growth() const;
    // A boss for `kRandomBoss`, a mini-boss for `kRandomMiniBoss`; any other kind is itself.
    TypeEnemy DrawKind(TypeEnemy kind);
    // Replaces the hero's stats by this share of the level's `statsHero`.
    void FixHeroStats(float share) const;
};

// An unarmed hero outlasts enemies that die of old age. The clock never stops, and a heart falls every
// minute.
class SurviorMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;

    Data ReadLevel() const override;
    TypeModeGamePlay ChooseMap(TypeModeGamePlay ofLevel) const override { return ofLevel; }
    void StartWave() override;
    void DoUpdateSpawn() override;

private:
    bool CullsStragglers() const override { return false; }
    void BeginWave() override;
    void SpawnEnemyStart() override;
    HpAtk RandomSpawnStats(int index) const override;
    void OnSpawned(BaseEnemy& enemy, Source source) override;
};

// One boss after another, with showers of crystals and nothing else between them.
class SuperBigMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;

    Data ReadLevel() const override;
    void DoUpdateSpawn() override;

private:
    void BeginWave() override;
    TypeEnemy ResolveKind(TypeEnemy kind, Source source) override;
    void OnSpawned(BaseEnemy& enemy, Source source) override;
    void ShowerCrystals();

    // The running wave's showers: seconds to the next one, drops left of this one, seconds to the next drop.
    struct Shower {
        float countdown = 0;
        int drops = 0;
        float gap = 0;
    };
    Shower shower_;
};

// The hero starts with every slot filled and raised to the top; gold and hearts fall beside it.
class DestroyerMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;

    Data ReadLevel() const override;
    void StartWave() override;

private:
    static void RandomPerk(PlayerCharacter& hero);

    void BeginWave() override;
    TypeEnemy ResolveKind(TypeEnemy kind, Source) override { return DrawKind(kind); }
    void OnSpawned(BaseEnemy& enemy, Source source) override;
    TypeItem GetRandomItemModeDestroyer() const;
};

// Every enemy that leaves the battle may leave gold behind.
class GoldFarmMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;

    Data ReadLevel() const override;

private:
    void BeginWave() override;
    void OnSpawned(BaseEnemy& enemy, Source source) override;
    void SpawnGold(const BaseEnemy& enemy) const;
};

// The level, the powers and the two modifiers that the profile has drawn for the day.
class DailyMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;

    Data ReadLevel() const override;
    void StartWave() override;

private:
    float ClockSpeed() const override { return director_.speed; }
    void BeginWave() override;
    HpAtk Scale(HpAtk stats, Source source) const override;
    void OnSpawned(BaseEnemy& enemy, Source source) override;
};

}  // namespace game
