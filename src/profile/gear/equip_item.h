#pragma once

#include "profile/gear/gear_types.h"

namespace game {

// What raising an item by one star takes.
struct EquipFuseConfig {
    enum class Match { SameKind, SameSlot };

    // Items of the same star, the one being raised included.
    int mNumber;
    Match mType;
};

// One piece of gear or common material, with the rules that follow from its kind, star and level.
// `Equipment::AddMaterial` makes the player's items; one made directly is a preview and has no id.
class EquipItem {
public:
    enum class LevelUpCheck { NoGold, NoPieces, StarCap, MaxLevel, Allowed };
    enum class MergeMark { Unfit, Chosen, Fit };

    // What reaching its rarity band has added to the item's stat.
    struct Extra {
        int flat = 0;
        int percent = 0;
    };
    // What a breakdown leaves and gives back; `kNothing` where that kind of thing does not apply.
    struct BreakInfo {
        static constexpr int kNothing = -1;
        int star;
        int gold;
        int materials;
        int pieces;
    };

    // Throws for an id that the gear table lacks.
    EquipItem(int idCfg, int star);

    bool IsCommonMaterial() const { return mIdCfg >= kCommonMaterialId; }
    bool IsWorn() const { return mUsing == 1; }

    HeroStat GetTypeParam() const;
    int GetValue() const;
    Extra GetMoreValue() const;
    // The perk id of a weapon; -1 for anything else.
    int GetIdCardPerk() const;

    // The band, as a `TypeRarity` value.
    int GetIdxRarity() const;
    // The first star of the band, and the stars above it.
    int GetStarBreakDown() const { return kFirstStarOfBand[GetIdxRarity()]; }
    int GetStarOfRarity() const { return mCurrStar - GetStarBreakDown(); }
    // The grade skill that this very star unlocks; empty when there is none.
    std::string GetSkillUnlock() const;

    // The price of the step from `level`, or from the current level, to the next.
    int GetGoldLevelUp(int level) const;
    int GetGoldLevelUp() const { return GetGoldLevelUp(mCurrLevel); }
    int GetMaterialLevelUp(int level) const;
    int GetMaterialLevelUp() const { return GetMaterialLevelUp(mCurrLevel); }
    LevelUpCheck CheckAvaiableLevelUp() const;
    // One level, or as many as the star allows and the player can pay.
    void CallLevelUp() { LevelUp(1); }
    void CallLevelUpMax() { LevelUp(INT32_MAX); }

    EquipFuseConfig GetFuseConfig() const;
    // Whether `other` counts towards a merge of this item under that rule.
    bool MatchesForMerge(const EquipItem& other, EquipFuseConfig::Match match) const;
    // Sets `mIsAvaiMerge`; `items` includes this one.
    void CheckAvaiableMerge(const GearList& items);
    // A preview of this item after a merge.
    GearPtr GetNextRarity() const;
    // Gains a star. The fodder's levels are refunded and it leaves both that list and the inventory.
    void CallMerge(GearList& fodder);

    // What all its levels have cost.
    int GetGoldBreakDown() const;
    int GetMaterialBreakDown() const;
    // The config id of its slot's common material.
    int GenIdCommonMaterial() const { return kCommonMaterialId + mSlot; }
    BreakInfo GetInfoBreak() const;
    // Back to level 0 and the band's first star, for a refund of what went into it.
    void CallBreakDown();

    std::string cv2String() const;
    // Null for a text that is no usable item.
    static GearPtr parseFromText(std::string_view text);

    // Unique, and never used again.
    int mId = 0;
    // A `TypeGearAccessory` value or a common material's id.
    int mIdCfg;
    int mCurrStar;
    // From 0; screens show one more.
    int mCurrLevel = 0;
    // 1 while worn.
    int mUsing = 0;
    bool mIsSuperSet;
    // A `DataConfig::Equip_Slot` value.
    int mSlot;
    // Left for the merge screen by the inventory's lists. Not saved.
    bool mIsAvaiMerge = false;
    MergeMark mStatusMerge = MergeMark::Unfit;

private:
    void LevelUp(int mostLevels);
    void RepayLevelUp() const;
};

}  // namespace game
