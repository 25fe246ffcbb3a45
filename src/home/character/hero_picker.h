#pragma once

#include "framework/game.h"

namespace game {

class HeroesSlotController;

// Shows the model of the hero in use, as its first child.
class HeroStand : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowHeroInUse(); }

    void ShowHeroInUse();

private:
    // By hero.
    List<Ref<Node>> heroPre_;
    Ref<Node> model_;
};

// A button that opens and closes a panel, which is closed whenever the button appears.
class HeroesShowInfo : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Hide(); }

    void Show() { infoV_->SetActive(!infoV_->IsActive()); }
    void Hide() { infoV_->SetActive(false); }

private:
    Ref<Node> infoV_;
};

// One hero of the picker. A tap selects an owned hero, and unlocks any other for its pieces.
class HeroesSlotElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(int id, HeroesSlotController& controller);
    // As the profile has it: locked, ready to unlock, owned or in use.
    void Redraw();

private:
    void OnClickHero();
    void Unlock();
    int Pieces() const;

    Ref<Image> heroIcon_;
    List<Sprite> heroesSpr_;
    Ref<Image> bg_;
    // The backgrounds: locked, owned, selected.
    Sprite isGraySpr_;
    Sprite nonGraySpr_;
    Sprite secSpr_;
    Ref<Image> lockIcon_;
    Sprite lockSpr_;
    Sprite unlockSpr_;
    Ref<Node> pieceHold_;
    Ref<Image> pieceFill_;
    Ref<Label> manhCountTxt_;
    Ref<Particles> sparks_;

    int id_ = 0;
    Ref<HeroesSlotController> controller_;
};

// The heroes tab: a cell for each hero, and the one in use with its bare stats, weapon and ultimate.
class HeroesSlotController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Makes it the hero in use. The choice is written with the next save.
    void SelectThis(int hero);

private:
    void Visualize();

    // These three by hero.
    List<Ref<HeroesSlotElement>> heroesSlots_;
    List<Sprite> weapnSpr_;
    List<Sprite> ultiSpr_;
    Ref<HeroStand> heroHolder_;
    Ref<Label> heroInfoTxt_;
    Ref<Image> favoWeapon_;
    Ref<Image> ultiImg_;
    List<Ref<Label>> chiSoHero_;
    // The cards of the weapon and of the ultimate; each rests at its parent's middle.
    Ref<Node> faveV_;
    Ref<Node> ultiV_;
    Ref<Node> infoV_;
};

// Fills a holder with one blank copy of a template for each id.
class ListHeroesUi : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    List<int> heroesIds_;
    Ref<Node> heroesItemPrefaps_;
    Ref<Node> heroesItemHolder_;
};

}  // namespace game
