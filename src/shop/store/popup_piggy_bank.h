#pragma once

#include "framework/ui/panel.h"

namespace game {

class StoreButton;

// Sells the rubies of the piggy bank's current tier, and closes once they are paid for.
class PopupPiggyBank : public Panel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    void Purchase();

private:
    void ShowPrice();

    // The rubies.
    Ref<Label> mT2_;
    Ref<StoreButton> btnBuy_;
};

}  // namespace game
