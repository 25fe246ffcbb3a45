#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/popup_base.h"
#include "profile/gear/gear_types.h"

// The popups that show one gear item.
namespace game {

class GearCell;
class GearEquipManager;

// An item's card, on Shared/GearCard: its name, rarity, level, stat and grade skills.
class GearCardPopup : public PopupBase {
public:
    void Describe(Fields& fields) override;
    // Bounces, and has the gear lists rebuilt.
    void OnCloseClick() override;

protected:
    // Fills the whole card.
    void SetGradeSkill();

    GearPtr currrent_;
    Ref<GearCell> cell_;
    Ref<Label> chiso_;
    Ref<Label> lvlTxt_;

private:
    void ShowSkillLines();

    Ref<Label> nameGear_;
    Ref<Label> typeType_;
    Ref<Node> rays_;
    // By rarity band.
    List<Color> rarityColors_;
    Ref<Image> iconParam_;
    // By `HeroStat`.
    List<Sprite> statIcons_;
    // Each holds "skillText", "skillLockBg" and "lock".
    List<Ref<Node>> skillLst_;
    // The marks of the bands that unlock a line, from Uncommon on.
    List<Sprite> bgLst_;
    Color lockColor_;
    Color unlockColor_;
};

// The details of an owned item, where it is put on, taken off and levelled.
class PopupItemCanEquip : public GearCardPopup {
public:
    Ref<GearEquipManager> manager;

    void Describe(Fields& fields) override;

    void SetDataAndShow(GearPtr item);
    // Redraws the price of the next level.
    void OverData();

private:
    void Equipping();
    void LevelUp();
    void LevelUpMax();
    void ClosePopupItemCanEquip() { OnCloseClick(); }
    void OnLevelled();
    void CallFx();

    Ref<Label> equiptxt_;
    Ref<Label> goldCondition_;
    Ref<Label> matCondition_;
    Ref<Image> iconBanve_;
    // The design pieces, by slot.
    List<Sprite> SPBANVE_;
    Ref<Image> mBgTop_;
    Ref<Particles> sparks_;

    // While it runs, a further tap is the second of a double tap and buys nothing.
    Tween levelPunch_;
};

// Asks before a gear offer is bought. It refuses nothing: the buy action checks the balance.
class PopupConfirmGear : public GearCardPopup {
public:
    // The values of `pr`.
    static constexpr int kInGold = 0;
    static constexpr int kInRubies = 1;

    void Describe(Fields& fields) override;

    // `OnBought` runs once the popup has closed.
    void InitData(int price, int pr, GearPtr preview, Action OnBought);

private:
    void CallBuy();

    Ref<Label> price_;
    Ref<Image> tPrice_;
    Sprite sRuby_;
    Sprite sGold_;
    Action OnBought_;
};

// The result of a merge, until the next press.
class PopupOneItem : public Panel {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // Takes `shown` over, and destroys it when the next one comes.
    void SetData(Node& shown);

private:
    Ref<Node> itemHolder_;
    Ref<Label> tapTxt_;
};

}  // namespace game
