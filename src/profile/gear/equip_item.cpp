/*
 * Derives an item's stat, prices, merge rule and refunds from its config id, star and level. No
 * cost is stored: a breakdown adds up the prices of the levels climbed, using the same functions
 * that LevelUp charges by, so a change to a price also changes the refund for levels already
 * bought. Level-ups, merges and breakdowns act on the one User, changing its gold, bag, inventory
 * and quests and then saving. Stars and levels index config tables, which is why parseFromText
 * brings them into range first.
 */
#include "profile/gear/equip_item.h"

#include <numeric>

#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_config.h"
#include "profile/reward.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kSuperGearFactor = 1.25f;

// By slot.
constexpr std::array<HeroStat, kGearSlots> kStatOfSlot{HeroStat::Attack,  HeroStat::Attack,
                                                       HeroStat::Defence, HeroStat::HitPoints,
                                                       HeroStat::Defence, HeroStat::HitPoints};
// By a weapon's config id - 1.
constexpr std::array kPerkOfWeapon{100, 101, 102, 103, 104, 105, 106, -1, 107};

// Up to this level a step costs one piece, and its gold rises with every level.
constexpr int kFirstDearLevel = 10;
// The step from level 0 costs 1000 and the one from level 9 costs 10000.
constexpr int kGoldPerCheapLevel = 1000;
// From there on, both prices rise in steps of this many levels.
constexpr int kLevelsPerPriceStep = 5;

struct GoldRate {
    int fromLevel;
    int perPriceStep;
};
// Highest first.
constexpr GoldRate kGoldRates[] = {{280, 80000},
                                   {230, 60000},
                                   {180, 50000},
                                   {130, 40000},
                                   {80, 30000},
                                   {30, 20000},
                                   {kFirstDearLevel, 10000}};

int PriceSteps(int level) {
    // Whole division makes levels 10 to 14 give 1, and level 15 give 2. Below level 10 the result
    // is 0 or less, so the callers use it only from there on.
    return level / kLevelsPerPriceStep - 1;
}

int SlotOf(int idCfg) {
    const EquipConfig* config = User::Instance()->mDataCfg->FindEquip(idCfg);
    // The slot is needed to build the item at all. parseFromText looks the id up beforehand, so a
    // bad save does not end here.
    if (!config) throw std::invalid_argument(fmt::format("[EquipItem] There is no gear with id {}", idCfg));
    return config->mSlot;
}

}  // namespace

EquipItem::EquipItem(int idCfg, int star)
    : mIdCfg(idCfg), mCurrStar(star), mIsSuperSet(IsSuperGear(idCfg)), mSlot(SlotOf(idCfg)) {}

HeroStat EquipItem::GetTypeParam() const {
    return kStatOfSlot.at(mSlot);
}

int EquipItem::GetValue() const {
    const int value = DataConfig::EQUIP_STAT.at(mSlot).at(mCurrStar) +
                      mCurrLevel * DataConfig::EQUIP_INCREATE.at(mSlot).at(mCurrStar);
    // The fraction is cut off: 101 becomes 126.
    return mIsSuperSet ? static_cast<int>(static_cast<float>(value) * kSuperGearFactor) : value;
}

EquipItem::Extra EquipItem::GetMoreValue() const {
    if (IsCommonMaterial()) return {};
    const auto reached = [this](const DataConfig::BandTable& table) {
        const auto& bands = table.at(mIdCfg - 1);
        // Bonuses add up over the bands, so band 2 gets the sum of entries 0, 1 and 2. Config ids
        // start at 1 and rows at 0.
        return std::accumulate(bands.begin(), bands.begin() + GetIdxRarity() + 1, 0);
    };
    return {reached(DataConfig::EQUIP_INC_VALUE), reached(DataConfig::EQUIP_INC_PER)};
}

int EquipItem::GetIdCardPerk() const {
    // Larger ids lie past the weapon table. The eighth weapon is in it, but with -1 for no perk.
    return mIdCfg <= std::ssize(kPerkOfWeapon) ? kPerkOfWeapon.at(mIdCfg - 1) : -1;
}

int EquipItem::GetIdxRarity() const {
    // Finds the first band that starts above this star and steps back one, so a band's first star
    // already belongs to it.
    return static_cast<int>(std::ranges::upper_bound(kFirstStarOfBand, mCurrStar) -
                            kFirstStarOfBand.begin()) -
           1;
}

std::string EquipItem::GetSkillUnlock() const {
    if (IsCommonMaterial() || GetStarOfRarity() != 0) return {};
    const List<std::string> lines = Split(Equipment::GetGradeSkills(mIdCfg), "\n");
    // The last line belongs to the top band.
    const int line = GetIdxRarity() - std::max(0, kRarityBands - lines.Count());
    // When there are two lines fewer than bands, band 1 gives -1 and so no text, and band 2 gives
    // the first line.
    return line < 0 ? std::string() : lines[line];
}

int EquipItem::GetGoldLevelUp(int level) const {
    if (IsCommonMaterial()) return 0;
    for (const GoldRate& rate : kGoldRates) {
        // The first rate that fits wins, which is why the table runs from the highest down. Level
        // 35 pays 20000 x 6 = 120000.
        if (level >= rate.fromLevel) return rate.perPriceStep * PriceSteps(level);
    }
    return kGoldPerCheapLevel * (level + 1);
}

int EquipItem::GetMaterialLevelUp(int level) const {
    if (IsCommonMaterial()) return 0;
    // Level 12 takes 5 pieces, and level 35 takes 30.
    return level < kFirstDearLevel ? 1 : kLevelsPerPriceStep * PriceSteps(level);
}

EquipItem::LevelUpCheck EquipItem::CheckAvaiableLevelUp() const {
    const User& user = *User::Instance();
    // Levels start at 0, so a limit of 10 stops the item at 9. The overall limit is tested first,
    // so an item there reports MaxLevel and not StarCap.
    if (mCurrLevel + 1 >= DataConfig::EQUIP_MAXLEVEL.back()) return LevelUpCheck::MaxLevel;
    if (mCurrLevel + 1 >= DataConfig::EQUIP_MAXLEVEL.at(mCurrStar)) return LevelUpCheck::StarCap;
    if (user.mGold < GetGoldLevelUp()) return LevelUpCheck::NoGold;
    if (user.mBag->GetNumberPiece(DesignPieceId(mSlot)) < GetMaterialLevelUp()) return LevelUpCheck::NoPieces;
    return LevelUpCheck::Allowed;
}

void EquipItem::LevelUp(int mostLevels) {
    User& user = *User::Instance();
    int levels = 0;
    int gold = 0;
    // The check runs again before each step, because level, price and funds have all changed. It
    // is also what ends the loop for CallLevelUpMax.
    for (; levels < mostLevels && CheckAvaiableLevelUp() == LevelUpCheck::Allowed; ++levels) {
        gold += GetGoldLevelUp();
        user.mGold -= GetGoldLevelUp();
        user.mBag->MinusPiece(DesignPieceId(mSlot), GetMaterialLevelUp());
        // Must come last: the prices above are those of the current level.
        ++mCurrLevel;
    }
    // A refused level-up saves nothing and counts for no quest.
    if (levels == 0) return;
    user.SaveData();
    user.mDailyQuest->AddValue(DailyQuest::TypeDailyQuest::Gold, gold);
    user.mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::UpGear);
    user.mWeekQuest->AddValue(WeekQuest::TypeWeekQuest::UpGear, levels);
    LogSpend(RewardId::Gold, gold, {"Level Up Gear", "gold_spend_lv_up_gear", "popup_level_up"});
}

int EquipItem::GetGoldBreakDown() const {
    int gold = 0;
    // Adds the steps already taken, not the next one: level 3 gives 1000 + 2000 + 3000 = 6000.
    for (int level = 0; level < mCurrLevel; ++level) {
        gold += GetGoldLevelUp(level);
    }
    return gold;
}

int EquipItem::GetMaterialBreakDown() const {
    int pieces = 0;
    for (int level = 0; level < mCurrLevel; ++level) {
        // Level 12 gives ten single pieces and two steps of 5, so 20.
        pieces += GetMaterialLevelUp(level);
    }
    return pieces;
}

// Leaves the level as it is, so the caller must reset it or drop the item; a second call would pay
// again.
void EquipItem::RepayLevelUp() const {
    User& user = *User::Instance();
    user.mGold += GetGoldBreakDown();
    user.mBag->AddPiece(DesignPieceId(mSlot), GetMaterialBreakDown());
}

EquipFuseConfig EquipItem::GetFuseConfig() const {
    // Common material uses the top star's row whatever its own star is.
    return DataConfig::mListCfEquipFuse.at(IsCommonMaterial() ? DataConfig::kTopStar : mCurrStar);
}

bool EquipItem::MatchesForMerge(const EquipItem& other, EquipFuseConfig::Match match) const {
    if (other.mCurrStar != mCurrStar) return false;
    return match == EquipFuseConfig::Match::SameKind ? other.mIdCfg == mIdCfg : other.mSlot == mSlot;
}

void EquipItem::CheckAvaiableMerge(const GearList& items) {
    const EquipFuseConfig rule = GetFuseConfig();
    const auto matches = [&](const GearPtr& item) { return MatchesForMerge(*item, rule.mType); };
    // This item matches itself, so a rule of 3 needs two others.
    mIsAvaiMerge = std::ranges::count_if(items, matches) >= rule.mNumber;
}

GearPtr EquipItem::GetNextRarity() const {
    auto preview = std::make_shared<EquipItem>(mIdCfg, mCurrStar + 1);
    // A merge keeps the main item's level, and so does its preview.
    preview->mCurrLevel = mCurrLevel;
    return preview;
}

void EquipItem::CallMerge(GearList& fodder) {
    User& user = *User::Instance();
    ++mCurrStar;
    // Empties the caller's list at once, while the copy keeps each item alive after it leaves the
    // inventory. Only an item that was really removed is repaid.
    for (const GearPtr& item : std::exchange(fodder, {})) {
        if (user.mEquipment->mLsItem.Remove(item)) item->RepayLevelUp();
    }
    user.SaveData();
    user.mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::MergeGear);
    user.mWeekQuest->AddValue(WeekQuest::TypeWeekQuest::MergeGear, 1);
    user.mAchiement->AddValue(Achievement::TypeAchiement::MergeGear, 1);
}

// An item two stars above its band's first gives (1 << 2) - 1 = 3 materials. Gear at level 0 shows
// 0 gold and pieces, not `kNothing`.
EquipItem::BreakInfo EquipItem::GetInfoBreak() const {
    // Each star within a band took one more item as good as this one was.
    const int materials = (1 << GetStarOfRarity()) - 1;
    return {.star = GetStarBreakDown(),
            .gold = IsCommonMaterial() ? BreakInfo::kNothing : GetGoldBreakDown(),
            .materials = materials > 0 ? materials : BreakInfo::kNothing,
            .pieces = IsCommonMaterial() ? BreakInfo::kNothing : GetMaterialBreakDown()};
}

void EquipItem::CallBreakDown() {
    User& user = *User::Instance();
    // Taken before star and level are reset, since both feed the figures. RepayLevelUp needs the
    // old level too.
    const BreakInfo info = GetInfoBreak();
    RepayLevelUp();
    mCurrStar = info.star;
    mCurrLevel = 0;
    if (info.gold > 0)
        LogGain(RewardId::Gold, info.gold, {"Refund", "gold_refund_from_breakdown", "refunds_gold"});
    if (info.materials > 0) {
        // The star has just been reset, so the materials come at the band's first star.
        user.mEquipment->AddMaterial(GenIdCommonMaterial(), mCurrStar, info.materials);
        user.mAchiement->SubValue(Achievement::TypeAchiement::MergeGear, info.materials);
    }
    user.SaveData();
}

std::string EquipItem::cv2String() const {
    // Equipment joins these texts with '=', which leaves '-' free to part the fields.
    // parseFromText expects this order.
    return SaveText::Write("-", mId, mIdCfg, mCurrStar, mCurrLevel, mUsing);
}

GearPtr EquipItem::parseFromText(std::string_view text) {
    int id = 0, idCfg = 0, star = 0, level = 0, worn = 0;
    if (!SaveText::Read(text, "-", id, idCfg, star, level, worn)) return nullptr;
    // Checked here because the constructor throws for an unknown id.
    if (!User::Instance()->mDataCfg->FindEquip(idCfg)) return nullptr;

    auto item = std::make_shared<EquipItem>(
        idCfg, SaveText::Corrected("an item's star", star, 0, DataConfig::kTopStar));
    item->mId = id;
    item->mCurrLevel =
        SaveText::Corrected("an item's level", level, 0, DataConfig::EQUIP_MAXLEVEL.back() - 1);
    // Taken as read; Equipment::parseFromText then allows one worn item for each slot.
    item->mUsing = worn;
    return item;
}

}  // namespace game
