#pragma once

#include "profile/gear/equip_item.h"
#include "profile/skilltree/unlocked_skill.h"

namespace game {

// One row of Config/GearCfg.
struct EquipConfig {
    int mId;
    int mSlot;
    // Shown by the debug dump; an item's numbers come from the tables below.
    List<int> mStats;

    // Appends the numbers of "1-2-3".
    void SetListStat(std::string_view text);
};

// The fixed numbers of the gear economy and the skill tree, and the table of the gear kinds that exist.
class DataConfig {
public:
    NESTED_ENUM(Equip_Slot, Weapon, Necklace, Glove, Hat, Armor, Boots);
    // One for each star.
    NESTED_ENUM(Equip_Rarity, Common, Uncommon, Rare, Rare1, Epic, Epic1, Epic2, Legend, Legend1, Legend2,
                Legend3, Godlike, Godlike1, Godlike2, Godlike3, Godlike4);

    // The number of stars.
    static constexpr int EQUIP_MAX_RARITY = 16;
    static constexpr int kTopStar = EQUIP_MAX_RARITY - 1;
    static constexpr int kLastGearId = 40;
    static constexpr int kTopSkillLevel = 10;

    template <class T>
    using ByStar = std::array<T, EQUIP_MAX_RARITY>;
    using BandTable = std::array<std::array<int, kRarityBands>, kLastGearId>;

    // By slot and star: an item's value at level 0, and what each level adds.
    static const std::array<ByStar<int>, kGearSlots> EQUIP_STAT;
    static const std::array<ByStar<int>, kGearSlots> EQUIP_INCREATE;
    // How many levels an item of each star has.
    static const ByStar<int> EQUIP_MAXLEVEL;
    // By config id - 1 and band: what reaching that band adds to the item's stat, flat and in per cent.
    static const BandTable EQUIP_INC_VALUE;
    static const BandTable EQUIP_INC_PER;
    static const ByStar<EquipFuseConfig> mListCfEquipFuse;
    // By node and level.
    static const std::array<std::array<float, kTopSkillLevel + 1>, kSkillNodes> SKILLTREE_VALUES;

    void LoadCfgEquip();
    // Null for an id without a row.
    const EquipConfig* FindEquip(int idCfg) const;

    List<EquipConfig> mListCfEquip;
};

}  // namespace game
