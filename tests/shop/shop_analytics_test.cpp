/*
 * Buys offers and refills through the interface and compares the analytics sent to the device with
 * the expected text. Events empties the device's list of calls as it reads it, so each reading
 * covers just the steps since the one before, and a bare call discards what earlier steps have
 * sent. The offers share one player, so each purchase starts from the balances and counts that the
 * previous ones left.
 */
#include "device/device.h"
#include "profile/shop/shops.h"
#include "support/home_test.h"

namespace game {
namespace {

class ShopAnalytics : public HomeTest {
protected:
    void SetUp() override { Do("include tests/journeys/include/shop.drive"); }

    // The values of each event since the last time, without keys and prefix: "ruby,Shop,...,80; gold,...".
    std::string Events() {
        List<std::string> events;
        for (const auto& call : driver.GetDevice().TakeCalls()) {
            for (const NativeValue& argument : call.arguments) {
                const auto* text = std::get_if<std::string>(&argument);
                // Other strings sent to the device are passed over, as are event names without a
                // key and value.
                if (!text || !text->starts_with("dunmarrow_") || text->find('=') == std::string::npos)
                    continue;
                // "a=ruby-b=Shop" becomes "ruby,Shop". A dash inside a value would split it in
                // two, and then only its last part would keep its place.
                List<std::string> values;
                for (const auto& pair : Split(*text, "-"))
                    values.emplace_back(Split(pair, "=").back());
                events.push_back(Join(values, ","));
            }
        }
        // Cutting at the equals sign has removed the keys; this takes the prefix off values that
        // carry it.
        return Replace(Join(events, "; "), "dunmarrow_", "");
    }
};

TEST_F(ShopAnalytics, EachKindOfOfferReportsWhatWasPaidAndGained) {
    // confirm names the popup that asks before buying and is null where the button acts at once. A
    // pack paid with money reports its name twice, for the request and for the payment, and then
    // each gain. giftRuby appears twice on purpose: the first tap is the free gift and the second
    // the one for a video, so these rows cannot change places.
    const struct {
        const char* button;
        const char* confirm;
        const char* events;
    } kOffers[]{
        {"btnStarter", nullptr,
         "Shop,com.starterpack.newbie; Shop,com.starterpack.newbie; "
         "gold,Shop,gold_pack_newbie,tab_starter_pack,increase,10000; "
         "ruby,Shop,ruby_pack_newbie,tab_starter_pack,increase,300"},
        {"btnChapter", nullptr,
         "Shop,com.pack.chapter.2; Shop,com.pack.chapter.2; "
         "ruby,Shop,ruby_pack_chapter_2,tab_pack_by_chapter,increase,980; "
         "gold,Shop,gold_pack_chapter_2,tab_pack_by_chapter,increase,50000"},
        {"design1", "PopupConfirmBuy", "gold,Shop,gold_buy_design_piece,tab_daily_shop,decrease,3600"},
        {"gear1", "PopupConfirmGear", "ruby,Shop,ruby_daily_shop,tab_daily_shop,decrease,54"},
        {"hero2", nullptr, "ruby,Shop,ruby_buy_heroespices_20,tab_pack_hero,decrease,1000"},
        {"btnSupply10", nullptr, "ruby,Shop,ruby_s_equipment_supply_x10,tab_equipment_supply,decrease,2700"},
        {"btnSilverRuby", nullptr, "ruby,Shop,ruby_open_silverBox,tab_pack_equipment,decrease,80"},
        {"giftRuby", nullptr, "ruby,Shop,ruby_clickfree_perday,tab_daily_gift,increase,30"},
        {"giftRuby", nullptr, "ruby,Shop,ruby_clickads,tab_daily_gift,increase,30"},
        {"giftGold", nullptr, "gold,Shop,gold_clickfree_perday,tab_daily_gift,increase,18000"},
        {"gold2", "PopupConfirmBuy",
         "gold,Shop,gold_pack_2,tab_pack_gold,increase,108000; "
         "ruby,Shop,ruby_buy_packgold_big,tab_pack_gold,decrease,190"},
    };
    // btnSilverRuby is expected to charge 80 rubies, so the player holds no silver key.
    Me().mShop->mKeySilver = 0;
    // With entry 0 in the list of bought packs, btnChapter offers the pack of chapter 2.
    Me().mShop->mLsBuyChapter = {0};
    // Leaving the shop and coming back shows it with the changed profile.
    Do("tap PopupTopBotBar/tabBattle\ntap PopupTopBotBar/tabShop\nwait 0.5");
    Events();
    for (const auto& [button, confirm, events] : kOffers) {
        Do(fmt::format("scroll-to ScreenShop/{0}\ntap ScreenShop/{0}\nwait 0.5", button));
        if (confirm) Do(fmt::format("tap {}/btnBuy\nwait 0.5", confirm));
        // A reward left open would cover the next row's button.
        Do("include tests/journeys/include/dismiss.drive");
        EXPECT_EQ(Events(), events) << button;
    }
}

TEST_F(ShopAnalytics, TheRefillsReportWhatWasPaidAndGained) {
    Do("away 300");
    Events();
    Do("tap PopupTopBotBar/btnStamina\nwait 0.5\ntap PopupStamina/mBtRuby\ntap PopupStamina/mBtVd\nwait 0.5");
    // The ruby refill reports two events, the 100 rubies paid and the 15 stamina gained. The video
    // costs nothing and reports only its gain of 5.
    EXPECT_EQ(Events(),
              "ruby,Shop,ruby_buy_stamina,tab_stamina,decrease,100; "
              "stamina,Shop,stamina_by_ruby,stamina_by_ruby,increase,15; "
              "stamina,Shop,stamina_by_ads,stamina_by_ads,increase,5");
    Do("tap PopupStamina/btnClose\nwait 0.5\ntap PopupTopBotBar/tabBattle\nwait 0.6\ntap "
       "ScreenBattle/btPatrol");
    Do("wait 0.5\ntap PopupAFK/btnQuickEarn\nwait 0.5\ntap PopupAFKquick/btClaim");
    // Here the gain comes first and the stamina paid for it second.
    EXPECT_EQ(Events(),
              "gold,AFK,gold_claim_quick_earnings_stamina,quick_earning_stamina,increase,45000; "
              "stamina,AFK,stamina_using_quick_earnings,stamina_quick_earnings,decrease,15");
}

}  // namespace
}  // namespace game
