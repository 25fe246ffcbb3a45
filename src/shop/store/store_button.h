#pragma once

#include "framework/game.h"

namespace game {

// A button that bears a product's price: the template Shared/Shop/StoreButton.
class StoreButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Until the store has sent its prices, the button is off and reads "...".
    void UpdateButtonBuy(std::string_view product);

private:
    Ref<Label> label_;
};

}  // namespace game
