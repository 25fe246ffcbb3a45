#pragma once

#include "framework/ui/popup_base.h"

namespace game {

// One perk's line of the damage breakdown.
class TotalDamageElement : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(Sprite icon, int percent, std::string name);

private:
    Ref<Image> gIcon_;
    Ref<Image> filled_;
    Ref<Label> namePerk_;
    Ref<Label> rateTxt_;
};

// Fills its lines with the weapon and the skills that the hero owns.
class TotalDamageController : public Component {
public:
    // What this perk has dealt in the battle so far.
    static float GetDamage(int id);
    // Whole per cent, rounded down; the last takes what is left of 100.
    static List<int> SharesOf(const List<float>& damages);

    void Describe(Fields& fields) override;

    void InitData();

private:
    List<Ref<TotalDamageElement>> elements_;
};

// Who has dealt how much of the battle's damage. It opens over the pause popup and the results.
class PopupTotalDamage : public PopupBase {
public:
    PopupTotalDamage() : PopupBase(CloseOn::Tap) {}

    void Describe(Fields& fields) override;
    void Show() override;
    // Without the bounce.
    void OnCloseClick() override { Close(); }

private:
    Ref<TotalDamageController> controller_;
};

}  // namespace game
