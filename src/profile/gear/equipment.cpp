/*
 * Keeps the player's gear as one list of shared items, and builds from it the filtered and sorted
 * lists for equipping, merging and breaking down. Those lists point at the same items as the
 * inventory, so a change made through one shows in all. The merge lists also leave marks on the
 * items, which are only as fresh as the last call that set them. For an automatic merge,
 * PlanMerges picks the groups and EquipItem::CallMerge carries them out. Loading replaces the
 * whole list and restores the id counter.
 */
#include "profile/gear/equipment.h"

#include "engine/core/data.h"
#include "framework/core/text_utils.h"
#include "profile/progress/data_config.h"
#include "profile/reward.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using enum TypeGearAccessory;

struct KindTexts {
    TypeGearAccessory kind;
    TextKey name;
    // One line for each unlock, which EquipItem::GetSkillUnlock splits and matches to the rarity
    // bands.
    TextKey gradeSkills;
};

constexpr KindTexts kKindTexts[] = {
    {LazerSword, TextUtils::WEAPON_LAZERSWORD_TITLE, TextUtils::WEAPON_LAZERSWORD_INFO},
    {IronSword, TextUtils::WEAPON_IRONSWORD_TITLE, TextUtils::WEAPON_IRONSWORD_INFO},
    {BoxingGloves, TextUtils::WEAPON_BOXINGGLOVES_TITLE, TextUtils::WEAPON_BOXINGGLOVES_INFO},
    {MagicScepter, TextUtils::WEAPON_MAGICSCEPTER_TITLE, TextUtils::WEAPON_MAGICSCEPTER_INFO},
    {SensuFan, TextUtils::WEAPON_SENSUFAN_TITLE, TextUtils::WEAPON_SENSUFAN_INFO},
    {Shuriken, TextUtils::WEAPON_SHURIKEN_TITLE, TextUtils::WEAPON_SHURIKEN_INFO},
    {DoubleRevolver, TextUtils::WEAPON_DOUBLEREVOLVER_TITLE, TextUtils::WEAPON_DOUBLEREVOLVER_INFO},
    {MjolnirHammer, TextUtils::WEAPON_MJOLNIRHAMMER_TITLE, TextUtils::WEAPON_MJOLNIRHAMMER_INFO},
    {BerserkerHat, TextUtils::HAT_BERSERKER_TITLE, TextUtils::HAT_BERSERKER_INFO},
    {BerserkerArmor, TextUtils::ARMOR_BERSERKER_TITLE, TextUtils::ARMOR_BERSERKER_INFO},
    {BerserkerBoosts, TextUtils::BOOSTS_BERSERKER_TITLE, TextUtils::BOOSTS_BERSERKER_INFO},
    {BerserkerGloves, TextUtils::GLOVES_BERSERKER_TITLE, TextUtils::GLOVES_BERSERKER_INFO},
    {BerserkerNecklet, TextUtils::NECKLET_BERSERKER_TITLE, TextUtils::NECKLET_BERSERKER_INFO},
    {HunterHat, TextUtils::HAT_HUNTER_TITLE, TextUtils::HAT_HUNTER_INFO},
    {HunterArmor, TextUtils::ARMOR_HUNTER_TITLE, TextUtils::ARMOR_HUNTER_INFO},
    {HunterBoosts, TextUtils::BOOSTS_HUNTER_TITLE, TextUtils::BOOSTS_HUNTER_INFO},
    {HunterGloves, TextUtils::GLOVES_HUNTER_TITLE, TextUtils::GLOVES_HUNTER_INFO},
    {HunterNecklet, TextUtils::NECKLET_HUNTER_TITLE, TextUtils::NECKLET_HUNTER_INFO},
    {SSHat, TextUtils::HAT_SS_TITLE, TextUtils::HAT_SS_INFO},
    {SSArmor, TextUtils::ARMOR_SS_TITLE, TextUtils::ARMOR_SS_INFO},
    {SSBoosts, TextUtils::BOOSTS_SS_TITLE, TextUtils::BOOSTS_SS_INFO},
    {SSGloves, TextUtils::GLOVES_SS_TITLE, TextUtils::GLOVES_SS_INFO},
    {SSNecklet, TextUtils::NECKLET_SS_TITLE, TextUtils::NECKLET_SS_INFO},
};

// The stars from which a common material is worth raising: a higher one of its band can still be fodder.
constexpr std::array kMergeableMaterialStars{4, 7, 8, 11, 12, 13};
// Rising, so that what one pass makes takes part in the next.
constexpr std::array kAutoMergeStars{0, 1, 3};

// Copies the pointers and not the items, and keeps the inventory's order.
template <class Test>
GearList Where(const GearList& items, Test test) {
    GearList found;
    std::ranges::copy_if(items, std::back_inserter(found), [&](const GearPtr& item) { return test(*item); });
    return found;
}

// Lowest key first; equal items keep the inventory's order.
template <class Key>
GearList SortedBy(GearList items, Key key) {
    std::ranges::stable_sort(items, {}, [&](const GearPtr& item) { return key(*item); });
    return items;
}

GearList BestFirst(GearList items) {
    // The minus signs turn the rising sort round: star 4 at level 2 comes before star 3 at level
    // 9.
    return SortedBy(std::move(items),
                    [](const EquipItem& item) { return std::pair(-item.mCurrStar, -item.mCurrLevel); });
}

bool CanGainStar(const EquipItem& item) {
    // Material follows its own list of stars, while gear can rise until the top star.
    if (item.IsCommonMaterial()) return std::ranges::count(kMergeableMaterialStars, item.mCurrStar) > 0;
    return item.mCurrStar < DataConfig::kTopStar;
}

struct Merge {
    GearPtr main;
    GearList fodder;
};

// Every complete group of one kind at this star. A worn item leads its group, and so is never used up.
List<Merge> PlanMerges(const GearList& inventory, int star) {
    const GearList items =
        SortedBy(Where(inventory, [star](const EquipItem& item) { return item.mCurrStar == star; }),
                 [](const EquipItem& item) { return std::pair(item.mIdCfg, !item.IsWorn()); });
    // Only the number is taken from the rule. Its match type plays no part, as groups here are
    // always of one kind.
    const int groupSize = DataConfig::mListCfEquipFuse.at(star).mNumber;
    List<Merge> merges;
    for (int first = 0; first + groupSize <= items.Count();) {
        const int end = first + groupSize;
        // The items are sorted by id, so equal ends mean that the whole window is one kind. For
        // kinds A A B B B and groups of three, the windows at 0 and 1 are mixed and the one at 2
        // is a merge.
        if (items[first]->mIdCfg == items[end - 1]->mIdCfg) {
            merges.push_back({items[first], GearList(items.begin() + first + 1, items.begin() + end)});
            // Jumps past the whole group so that no item is planned twice.
            first = end;
        } else {
            ++first;
        }
    }
    return merges;
}

// `column` picks the text to return, so names and grade skills share one search. An id without a
// row, such as a common material's, gives an empty text.
std::string TextOfKind(int idCfg, TextKey KindTexts::*column) {
    for (const KindTexts& row : kKindTexts) {
        if (ToInt(row.kind) == idCfg) return TextUtils::getText(row.*column);
    }
    return {};
}

}  // namespace

std::string Equipment::GetName(int idCfg) {
    return TextOfKind(idCfg, &KindTexts::name);
}

std::string Equipment::GetGradeSkills(int idCfg) {
    return TextOfKind(idCfg, &KindTexts::gradeSkills);
}

// Needs a number of at least 1, because the return reads the last item of the list. After several,
// only the last one made is returned.
GearPtr Equipment::AddMaterial(int idCfg, int star, int number) {
    for (int i = 0; i < number; ++i) {
        mLsItem.push_back(std::make_shared<EquipItem>(idCfg, star));
        // The counter moves only here, so previews made directly use up no id.
        mLsItem.back()->mId = mIdLast = SaturatingAdd(mIdLast, 1);
    }
    return mLsItem.back();
}

GearList Equipment::GetListUsing() const {
    return Where(mLsItem, [](const EquipItem& item) { return item.IsWorn(); });
}

GearList Equipment::GetListSlotWithSort(int slot) const {
    const auto isSpare = [slot](const EquipItem& item) {
        return item.mSlot == slot && !item.IsWorn() && !item.IsCommonMaterial();
    };
    return SortedBy(Where(mLsItem, isSpare), [](const EquipItem& item) {
        // Kind ranks above level: of two items with the same star, the higher config id comes
        // first whatever their levels.
        return std::tuple(-item.mCurrStar, -item.mIdCfg, -item.mCurrLevel);
    });
}

GearList Equipment::GetListCommonMaterial() const {
    return BestFirst(Where(mLsItem, [](const EquipItem& item) { return item.IsCommonMaterial(); }));
}

GearList Equipment::GetListQuickEquip() const {
    // Starts with a null for each slot; slots that find no gear are dropped at the end.
    GearList best(kGearSlots);
    for (const GearPtr& item : mLsItem) {
        if (item->IsCommonMaterial()) continue;
        GearPtr& kept = best[item->mSlot];
        // Compares GetValue alone, without the band bonus of GetMoreValue. On a tie the earlier
        // item stays, even if the later one is worn.
        if (!kept || item->GetValue() > kept->GetValue()) kept = item;
    }
    best.RemoveIf([](const GearPtr& item) { return !item; });
    return best;
}

GearList Equipment::GetListBreakDown(int slot) const {
    return BestFirst(Where(mLsItem, [slot](const EquipItem& item) {
        // Keeps items that a breakdown would change: those with a level to refund or a star above
        // their band's first.
        return item.mSlot == slot && (item.mCurrLevel > 0 || item.GetStarOfRarity() > 0);
    }));
}

GearList Equipment::GetListMainItem(int slot) {
    const GearList items = BestFirst(
        Where(mLsItem, [slot](const EquipItem& item) { return item.mSlot == slot && CanGainStar(item); }));
    for (const GearPtr& item : items) {
        // Judged against the whole inventory and not just `items`, because material that cannot
        // gain a star itself may still serve as fodder.
        item->CheckAvaiableMerge(mLsItem);
    }
    return items;
}

GearList Equipment::GetListFuse(const GearPtr& main, const GearList& chosen, EquipFuseConfig::Match match) {
    using Mark = EquipItem::MergeMark;
    const GearList items =
        SortedBy(Where(mLsItem, [&](const EquipItem& item) { return item.mSlot == main->mSlot; }),
                 [&](const EquipItem& item) {
                     // False sorts before true, so fitting items come first, and among them the
                     // lowest star and level, which cost least to give up.
                     return std::tuple(!main->MatchesForMerge(item, match), item.mCurrStar, item.mCurrLevel);
                 });
    for (const GearPtr& item : items) {
        item->mStatusMerge = main->MatchesForMerge(*item, match) ? Mark::Fit : Mark::Unfit;
        // Comes after the fit test so that it overrides it: the main item fits itself and would
        // otherwise be offered as its own fodder.
        if (item == main || chosen.Contains(item)) item->mStatusMerge = Mark::Chosen;
    }
    return items;
}

bool Equipment::IsNotiMerge() {
    for (const GearPtr& item : Where(mLsItem, CanGainStar)) {
        item->CheckAvaiableMerge(mLsItem);
        // Stops at the first hit, so items after it keep their old marks until GetListMainItem
        // judges their slot.
        if (item->mIsAvaiMerge) return true;
    }
    return false;
}

bool Equipment::CheckAutoMerge() const {
    // Looking at the inventory as it stands is enough: a merge that depends on an earlier pass
    // means that the earlier pass has a group now.
    return std::ranges::any_of(kAutoMergeStars,
                               [this](int star) { return !PlanMerges(mLsItem, star).empty(); });
}

GearList Equipment::CallAutoMerge() {
    const User& user = *User::Instance();
    const int goldBefore = user.mGold;
    GearList raised;
    for (const int star : kAutoMergeStars) {
        // Planned anew for each star, so with groups of three, nine items of star 0 become three
        // of star 1 and then one of star 2. Each plan is complete before its first merge, so
        // removing fodder from the inventory does not disturb it.
        for (Merge& merge : PlanMerges(mLsItem, star)) {
            merge.main->CallMerge(merge.fodder);
            // Records merges rather than items: one raised in two passes is listed twice.
            raised.push_back(merge.main);
        }
    }
    // The difference in gold covers the refunds of all the merges, so they are logged as one sum.
    if (const int refund = user.mGold - goldBefore; refund > 0) {
        LogGain(RewardId::Gold, refund, {"Refund", "gold_refund_from_automerge", "refunds_gold"});
    }
    return raised;
}

std::string Equipment::cv2String() const {
    List<std::string> items;
    for (const GearPtr& item : mLsItem) {
        items.push_back(item->cv2String());
    }
    // '=' parts the items here, and '-' the fields within each.
    return SaveText::Object().Number("idlast", mIdLast).Text("lsitem", Join(items, "=")).Json();
}

void Equipment::parseFromText(const Data& section) {
    mLsItem.clear();
    int highestId = 0;
    std::array<bool, kGearSlots> slotTaken{};
    for (const std::string& text : SaveText::Fields(section["lsitem"].Text(), "=")) {
        const GearPtr item = EquipItem::parseFromText(text);
        if (!item) {
            // One unreadable item is reported and left out, and the rest still load.
            SaveText::Skipped("gear item", text);
            continue;
        }
        // The first worn item of a slot in saved order keeps its flag. For later ones, and for
        // common material, the allowed maximum is 0, so the flag is cleared.
        const bool mayBeWorn = !item->IsCommonMaterial() && !slotTaken.at(item->mSlot);
        item->mUsing = SaveText::Corrected("an item's worn flag", item->mUsing, 0, mayBeWorn ? 1 : 0);
        slotTaken.at(item->mSlot) |= item->IsWorn();
        highestId = std::max(highestId, item->mId);
        mLsItem.push_back(item);
    }
    // The counter may not lie below the highest id loaded, or AddMaterial would give a new item an
    // id already in use.
    mIdLast = SaveText::Corrected("idlast", section["idlast"].Int(), highestId);
}

}  // namespace game
