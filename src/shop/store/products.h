#pragma once

#include "framework/core/config.h"
#include "profile/reward.h"

// Everything that is sold for money. The labels and the grants read the same tables.
namespace game {

struct StarterPack {
    const char* product;
    Reward gold;
    Reward rubies;
    Reward pieces;
    TypeGearAccessory gear;
    TypeRarity rarity;
};
inline constexpr StarterPack kStarterPack{.product = Config::IAP_START,
                                          .gold = {RewardId::Gold, 10000},
                                          .rubies = {RewardId::Ruby, 300},
                                          .pieces = {RewardId::NecklaceDesign, 20},
                                          .gear = TypeGearAccessory::HunterNecklet,
                                          .rarity = TypeRarity::Epic};

struct ChapterPack {
    const char* product;
    int silverKeys;
    int goldKeys;
    int rubies;
    int gold;
    // Design pieces of random kinds.
    int pieces;
};
inline constexpr std::array<ChapterPack, 5> kChapterPacks{{
    {Config::IAP_CHAPTER1, 4, 4, 330, 20000, 0},
    {Config::IAP_CHAPTER2, 0, 6, 980, 50000, 50},
    {Config::IAP_CHAPTER3, 0, 8, 1500, 100000, 100},
    {Config::IAP_CHAPTER4, 0, 10, 3250, 200000, 200},
    {Config::IAP_CHAPTER5, 0, 15, 8050, 500000, 400},
}};

struct RubyPack {
    const char* product;
    int rubies;
    // For the analytics.
    const char* package;
};
inline constexpr std::array<RubyPack, 6> kRubyPacks{{
    {Config::IAP_RUBY1, 80, "ruby_iap_pack1"},
    {Config::IAP_RUBY2, 500, "ruby_iap_pack5"},
    {Config::IAP_RUBY3, 1200, "ruby_iap_pack10"},
    {Config::IAP_RUBY4, 2560, "ruby_iap_pack20"},
    {Config::IAP_RUBY5, 7200, "ruby_iap_pack50"},
    {Config::IAP_RUBY6, 16000, "ruby_iap_pack100"},
}};

// By `Piggy::mIndex`.
struct PiggyTier {
    const char* product;
    int rubies;
};
inline constexpr std::array<PiggyTier, 6> kPiggyTiers{{
    {Config::IAP_PIGGY1, 240},
    {Config::IAP_PIGGY2, 480},
    {Config::IAP_PIGGY3, 1200},
    {Config::IAP_PIGGY4, 1800},
    {Config::IAP_PIGGY5, 2700},
    {Config::IAP_PIGGY6, 6000},
}};

// They unlock the growth fund's columns 1 and 2.
inline constexpr std::array kGrowthPacks{Config::IAP_GROWTH1, Config::IAP_GROWTH2};

// Where a product is sold, in the words of the analytics.
inline constexpr auto kInShop = "Shop";
inline constexpr auto kInPiggyBank = "Piggy Bank";
inline constexpr auto kInGrowthFund = "Growth Funds";

// Asks the store. A screen learns of the payment, however late, from `MyApp::onProductGranted`.
void BuyProduct(const std::string& product, std::string_view location);

// In the start scene: tells the store what each product gives.
class StoreGrants : public Component {
public:
    void Awake() override;
};

}  // namespace game
