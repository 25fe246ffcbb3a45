#pragma once

#include "framework/game.h"
#include "profile/user.h"

namespace game {

// The shortcuts of the go buttons, each also a handler. It sits on the root of a popup, closes that at once
// and opens the place where the task is done. A place that is still locked refuses with a toast.
class DirectionUi : public Component {
public:
    void Describe(Fields& fields) override;

    // The shop at its starter pack, daily offers, hero packs, chests, rubies and gold.
    void OpenShop1() { OpenShopAt(TypePackShop::PStart); }
    void OpenDailyShop() { OpenShopAt(TypePackShop::PDailyShop); }
    void OpenShopHero() { OpenShopAt(TypePackShop::PHero); }
    void OpenShopRuong() { OpenShopAt(TypePackShop::PChestSilver); }
    void OpenShopRuby() { OpenShopAt(TypePackShop::PRuby); }
    void OpenShop() { OpenShopAt(TypePackShop::PGold); }

    void OpenCharacter();
    void OpenBlacksmith();
    void OpenChallenge();
    void OpenDailyChallenge();
    void OpenEvolve();
    void CloseThisPopup();

private:
    void OpenShopAt(TypePackShop section);
    // Closes the popup, or says that the feature is locked.
    bool LeaveIf(bool unlocked);
};

}  // namespace game
