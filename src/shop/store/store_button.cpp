/*
 * Shows a product's price on its button from what `MyApp` knows at that moment; it does not listen
 * for prices, so screens call again when they arrive.
 */
#include "shop/store/store_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/native/my_app.h"

namespace game {

REGISTER_COMPONENT(StoreButton);

void StoreButton::Describe(Fields& fields) {
    REQUIRED(label_);
}

void StoreButton::UpdateButtonBuy(std::string_view product) {
    const MyApp& app = *MyApp::Instance();
    node->Get<Button>()->interactable = app.HasPriceList();
    label_->text = app.HasPriceList() ? app.GetPriceFromProduct(product) : "...";
}

}  // namespace game
