#pragma once

#include "battle_screens/spin/lucky_spin.h"
#include "framework/ui/panel.h"

namespace game {

class LuckySlotElement;
class LuckySpinSlot;

// Opens when the hero picks up a lucky box. Its one button spins the reels, and then claims: the prizes are
// the hero's from the first press on, and the reels only reveal them.
class PopupLuckySpin : public Panel {
public:
    // After each showing: whether this box holds perks, or only gold.
    void LoadSpinNormal() { isFullGoldSpin_ = false; }
    void LoadSpinFullGold() { isFullGoldSpin_ = true; }

    void Describe(Fields& fields) override;
    void Show() override;

private:
    Routine LetSpinning();
    void VisualizeItemReceived();

    Ref<Skeleton> luck_;
    List<Ref<LuckySpinSlot>> luckySpinSlots_;
    Ref<Button> spinBt_;
    Ref<Label> spinTxt_;
    Ref<Image> spinImg_;
    Sprite spinSpr_;
    Sprite claimSpr_;
    // Seconds from the press until the prizes can be claimed.
    float timeStop_ = 0;

    bool isFullGoldSpin_ = false;
    List<CardGetInfo> cards_;
};

// Lists the prizes of a spin. Closing it resumes the battle.
class PopupGetSpin : public Panel {
public:
    void Visualize(const List<CardGetInfo>& cards);

    void Describe(Fields& fields) override;
    void OnCloseClick() override;

private:
    List<Ref<LuckySlotElement>> slots_;
};

}  // namespace game
