#include "shop/screen/chest_draws.h"

#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/gear/equipment.h"
#include "profile/shop/shops.h"
#include "profile/user.h"

namespace game::ChestDraws {

namespace {

using enum TypeRarity;

// Config ids: the plain weapons and the two plain sets; the S set.
const List<int> kPlainGear{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};
const List<int> kSuperSet{36, 37, 38, 39, 40};

// Chances in per cent. What is neither uncommon nor rare is Epic.
struct Odds {
    int uncommon;
    int rare;
};
constexpr Odds kGoldOdds{65, 30};
constexpr Odds kSupplyOdds{58, 32};
constexpr int kSilverUncommonOdds = 40;
constexpr int kSuperOddsOfAnEpic = 5;
constexpr int kHammerOddsOfSuperGear = 10;

bool Chance(int percent) {
    return Random::Int(0, 100) < percent;
}

TypeRarity DrawRarity(Odds odds) {
    const int roll = Random::Int(0, 100);
    if (roll < odds.uncommon) return UnCommon;
    return roll < odds.uncommon + odds.rare ? Rare : Epic;
}

GearPtr AddItem(int idCfg, TypeRarity rarity) {
    return User::Instance()->mEquipment->AddMaterial(idCfg, kFirstStarOfBand[ToInt(rarity)]);
}

GearPtr GenNotSEpic(TypeRarity rarity) {
    return AddItem(Random::Pick(kPlainGear), rarity);
}

GearPtr GenSEpic() {
    const bool hammer = Chance(kHammerOddsOfSuperGear);
    return AddItem(hammer ? ToInt(TypeGearAccessory::MjolnirHammer) : Random::Pick(kSuperSet), Epic);
}

// Counts a draw. True for the one that is guaranteed, which starts the count anew.
bool IsPityDraw(int& count, int pity) {
    count = (count + 1) % pity;
    return count == 0;
}

// A lucky Epic item takes the place of the guaranteed one of its kind.
GearPtr GenNormal(Shops& shop) {
    const TypeRarity rarity = DrawRarity(kSupplyOdds);
    if (rarity != Epic) return GenNotSEpic(rarity);
    if (Chance(kSuperOddsOfAnEpic)) {
        shop.mCount40 = 0;
        return GenSEpic();
    }
    shop.mCount10 = 0;
    return GenNotSEpic(Epic);
}

}  // namespace

GearPtr GenSilver() {
    return GenNotSEpic(Chance(kSilverUncommonOdds) ? UnCommon : Common);
}

GearPtr GenGold() {
    const bool guaranteed = IsPityDraw(User::Instance()->mShop->mNumOpenGold, Shops::kEpicPity);
    return GenNotSEpic(guaranteed ? Epic : DrawRarity(kGoldOdds));
}

GearPtr GenSEquipment() {
    Shops& shop = *User::Instance()->mShop;
    if (IsPityDraw(shop.mCount40, Shops::kSuperPity)) return GenSEpic();
    if (IsPityDraw(shop.mCount10, Shops::kEpicPity)) return GenNotSEpic(Epic);
    return GenNormal(shop);
}

void CountChest() {
    User& user = *User::Instance();
    user.mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::Chest);
    user.mWeekQuest->AddValue(WeekQuest::TypeWeekQuest::Chest, 1);
    user.mAchiement->AddValue(Achievement::TypeAchiement::Chest, 1);
}

}  // namespace game::ChestDraws
