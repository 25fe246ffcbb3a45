#pragma once

#include "framework/ui/panel.h"
#include "profile/user.h"

namespace game {

// The shop tab: one scroll of ten sections, in the order of `TypePackShop`. Each `ShopView` in it draws
// itself and takes its own taps. Nothing is shown until the store has sent its prices.
//
// To open it at a section, set `User::mShowPackShop` first.
class ScreenShop : public Panel {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Draws every section anew.
    void MultiLanguage();
    void GoToPack(TypePackShop pack);
    // False for a section that has nothing to offer.
    bool IsPackShown(TypePackShop pack) const;
    // Shows the gifts without waiting for the store.
    void ShowContentTutorial();

private:
    void CallbackIAPInfo();
    void ShowContent(bool shown);

    Ref<ScrollView> scroll_;
    // Its children are the sections.
    Ref<Node> mContent_;
    Ref<Node> mTxtWait_;
};

}  // namespace game
