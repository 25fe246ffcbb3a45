#pragma once

#include "profile/shop/payment.h"

namespace game {

class ScreenShop;
class Shops;
class SlotRewardElement;

// A part of the shop screen that draws itself from the profile: a section, or one offer of it.
class ShopView : public Component {
public:
    // Whenever the shop opens; also while this view is hidden.
    virtual void Refresh() = 0;

protected:
    static Shops& State();
    ScreenShop& Screen() const;
    // For a view of something that a store product changes.
    void RefreshOnPurchases();
    // Pays; or refuses with a toast, and scrolls to where that currency is sold.
    bool PayOrShowPacks(Price price) const;
    // Counts rubies that have been paid for the achievement, and reports them.
    static void CountRubiesSpent(int rubies, const std::string& package, const std::string& position);
};

// An offer that is free again from some server time on, and counts down to it.
class TimedShopView : public ShopView {
public:
    void Refresh() override;

protected:
    virtual int64_t OpensAt() const = 0;
    virtual void ShowOffline() = 0;
    virtual void ShowClosed(int64_t secondsLeft) = 0;
    virtual void ShowOpen() = 0;

    // "05:09:03", and "3d 05:09:03".
    static std::string CvLong2Text(int64_t seconds);
    static std::string CvLong2TextDay(int64_t seconds);

private:
    Routine CountDown();

    RoutineHandle countdown_;
};

// The face of one offer: the templates of Shared/Shop. Only a daily offer has the last three.
class OfferCard : public Component {
public:
    Ref<Label> caption;
    Ref<Label> cost;
    Ref<SlotRewardElement> slot;
    Ref<Label> discount;
    Ref<Node> soldMark;

    void Describe(Fields& fields) override;
};

}  // namespace game
