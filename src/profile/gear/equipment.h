#pragma once

#include "profile/gear/equip_item.h"

namespace game {

// The gear inventory: every item the player owns, worn or not, and the lists that the gear screens show.
// Apart from a merge, nothing here saves.
class Equipment {
public:
    // In the player's language; empty for a common material.
    static std::string GetName(int idCfg);
    // A kind's grade skills in the player's language, one line for each of the highest rarity bands.
    static std::string GetGradeSkills(int idCfg);

    // Creates `number` items at level 0 and answers the last.
    GearPtr AddMaterial(int idCfg, int star, int number = 1);

    GearList GetListUsing() const;
    // The slot's spare gear, best first.
    GearList GetListSlotWithSort(int slot) const;
    GearList GetListCommonMaterial() const;
    // The strongest item of each slot that has one.
    GearList GetListQuickEquip() const;
    // The slot's items that a breakdown would change.
    GearList GetListBreakDown(int slot) const;

    // The slot's items that can still gain a star, each with its `mIsAvaiMerge` up to date.
    GearList GetListMainItem(int slot);
    // All items of the main item's slot, those fit as its fodder first, each with its `mStatusMerge` set.
    GearList GetListFuse(const GearPtr& main, const GearList& chosen, EquipFuseConfig::Match match);
    bool IsNotiMerge();

    bool CheckAutoMerge() const;
    // Makes the low merges that leave nothing to choose. Answers the raised item of each, so an item may
    // appear twice, or have been used up by a later merge.
    GearList CallAutoMerge();

    std::string cv2String() const;
    void parseFromText(const Data& section);

    // The last item id handed out.
    int mIdLast = 0;
    // Oldest first.
    GearList mLsItem;
};

}  // namespace game
