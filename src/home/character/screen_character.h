#pragma once

#include "framework/ui/panel.h"

namespace game {

class BagVisualController;

// The blacksmith's tab has no contents here: it leads to a screen of its own.
NAMED_ENUM(TabEquipmentType, Equipment, Heroes, Bags, Blacksmith);

// The character tab of the home scene: the hero above, and below it the gear, the heroes or the bag. It
// always opens on the gear.
class ScreenCharacter : public Panel {
public:
    // Quick equip, which the tutorial points at.
    Ref<Button> equipBt;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void OpenEquipment();
    void OpenHeroes();
    void OpenBags();
    void OpenBlacksmith();

private:
    void OpenTabType(TabEquipmentType type);
    void ShowGearButtons(bool shown);
    void UpdateInfo();
    void OnCheckBlacksmith();
    void OnCheckHeroes();

    // By `TabEquipmentType`.
    List<Ref<Node>> tabs_;
    // The upper half: the hero among the worn gear, or as the picker shows it.
    Ref<Node> otherTab_;
    Ref<Node> heroTab_;
    Ref<Button> unequipBt_;
    Ref<BagVisualController> tabBar_;
    Ref<Node> notiBlacksmith_;
    Ref<Node> notiHero_;
};

}  // namespace game
