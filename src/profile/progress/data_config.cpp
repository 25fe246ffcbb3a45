#include "profile/progress/data_config.h"

#include "engine/io/content.h"

namespace game {

namespace {

struct BandRow {
    std::initializer_list<int> ids;
    std::array<int, kRarityBands> byBand;
};

// Ids that no row names get zeros.
constexpr DataConfig::BandTable ByGearId(std::initializer_list<BandRow> rows) {
    DataConfig::BandTable table{};
    for (const BandRow& row : rows) {
        for (const int id : row.ids) {
            table[id - 1] = row.byBand;
        }
    }
    return table;
}

constexpr DataConfig::ByStar<int> kAttack{10,  20,  30,  40,  50,  70,  100, 130,
                                          160, 200, 240, 280, 330, 380, 430, 500};
constexpr DataConfig::ByStar<int> kDefence{5, 8, 11, 15, 22, 29, 37, 46, 58, 70, 82, 94, 108, 122, 136, 150};
constexpr DataConfig::ByStar<int> kHitPoints{40,  58,  83,  123, 163, 225,  295,  380,
                                             470, 570, 680, 810, 940, 1120, 1350, 1650};

constexpr EquipFuseConfig kThreeOfAKind{3, EquipFuseConfig::Match::SameKind};
constexpr EquipFuseConfig kTwoOfAKind{2, EquipFuseConfig::Match::SameKind};
constexpr EquipFuseConfig kTwoOfASlot{2, EquipFuseConfig::Match::SameSlot};

}  // namespace

const std::array<DataConfig::ByStar<int>, kGearSlots> DataConfig::EQUIP_STAT{
    kAttack, kAttack, kDefence, kHitPoints, kDefence, kHitPoints};

const std::array<DataConfig::ByStar<int>, kGearSlots> DataConfig::EQUIP_INCREATE{{
    {3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 18, 19, 20, 22, 25},         // Weapon
    {2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 20, 22},          // Necklace
    {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 18},           // Glove
    {5, 8, 10, 12, 15, 20, 25, 31, 38, 48, 60, 75, 90, 108, 126, 146},  // Hat
    {2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 20, 22},          // Armor
    {4, 7, 9, 11, 14, 19, 24, 29, 36, 46, 57, 70, 83, 99, 115, 133},    // Boots
}};

const DataConfig::ByStar<int> DataConfig::EQUIP_MAXLEVEL{10,  20,  30,  40,  60,  80,  100, 120,
                                                         140, 160, 180, 200, 220, 250, 270, 300};

const DataConfig::BandTable DataConfig::EQUIP_INC_VALUE = ByGearId({
    {{29, 32}, {0, 0, 0, 200, 0, 0}},
    {{30}, {0, 0, 0, 300, 0, 0}},
    {{31}, {0, 0, 0, 3000, 0, 0}},
});

const DataConfig::BandTable DataConfig::EQUIP_INC_PER = ByGearId({
    {{1, 2, 3, 4, 5, 6, 7, 9}, {0, 10, 0, 0, 20, 0}},
    {{8, 10}, {0, 15, 0, 0, 20, 0}},
    {{11, 13, 16, 18, 21, 23, 26, 28, 33, 36, 38}, {0, 0, 15, 0, 25, 0}},
    {{12, 14, 17, 22, 24, 27, 34, 37, 39}, {0, 0, 5, 0, 15, 0}},
    {{15}, {0, 0, 10, 0, 15, 0}},
    {{19}, {0, 0, 5, 0, 25, 0}},
    {{20, 35, 40}, {0, 0, 10, 0, 20, 0}},
    {{25}, {0, 0, 10, 0, 25, 0}},
    {{29, 32}, {0, 0, 5, 0, 15, 20}},
    {{30}, {0, 0, 10, 0, 20, 25}},
    {{31}, {0, 0, 15, 0, 25, 40}},
});

// A merge into the next band takes the same kind; one within a band, anything of the slot.
const DataConfig::ByStar<EquipFuseConfig> DataConfig::mListCfEquipFuse{
    kThreeOfAKind,                                                      // Common
    kThreeOfAKind,                                                      // UnCommon
    kTwoOfASlot,   kTwoOfAKind,                                         // Rare
    kTwoOfASlot,   kTwoOfASlot, kTwoOfAKind,                            // Epic
    kTwoOfASlot,   kTwoOfASlot, kTwoOfASlot, kTwoOfAKind,               // Legendery
    kTwoOfASlot,   kTwoOfASlot, kTwoOfASlot, kTwoOfASlot, kTwoOfAKind,  // God
};

// A row ends with its node's last level.
const std::array<std::array<float, DataConfig::kTopSkillLevel + 1>, kSkillNodes> DataConfig::SKILLTREE_VALUES{
    {
        {0, 10, 30, 60, 100, 150, 210, 280, 360, 450, 550},            // A1 attack
        {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40},                       // A2 % damage to enemies
        {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40},                       // A3 % damage to bosses
        {0, 1, 2, 3, 4, 5, 7, 9, 11, 13, 18},                          // A4 % critical chance
        {0, 2, 5, 9, 14, 19, 24, 29, 35, 42, 50},                      // A5 % critical damage
        {0, 1, 2, 3},                                                  // A6 HP for a kill
        {0},                                                           // A7
        {0, 100, 250, 450, 600, 900, 1250, 1650, 2100, 2600, 3200},    // B1 HP
        {0, 0.1f, 0.3f, 0.6f, 1, 1.5f, 2.1f, 2.8f, 3.6f, 4.5f, 5.5f},  // B2 % HP every 5 s
        {0, 10, 20, 30, 40, 60, 80, 100, 120, 150, 200},               // B3 defence
        {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40},                       // B4 damage blocked
        {0, 1, 2, 3, 4, 6, 8, 10, 12, 15, 20},                         // B5 % damage blocked
        {0, 33, 66, 100},                                              // B6 % HP of one revival
        {0, 1},                                                        // C1 a skill at the start
        {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40},                       // C2 % healing
        {0, 2, 4, 6, 8, 10, 15, 20, 25, 30, 40},                       // C3 % experience
        {0, 1, 2, 3, 4, 6, 8, 10, 12, 15, 20},                         // C4 % movement speed
        {0, 1, 2, 3, 4, 6, 8, 10, 12, 15, 20},                         // C5 % attack speed
        {0, 2, 5, 9, 14, 20},                                          // C6 % bullet speed
        {0, 5, 10, 20},                                                // C7 % HP at a level-up
    }};

void EquipConfig::SetListStat(std::string_view text) {
    for (const std::string& field : Split(text, "-")) {
        mStats.push_back(ParseInt(field).value_or(0));
    }
}

void DataConfig::LoadCfgEquip() {
    const Data table = Content::Json("Config/GearCfg");
    mListCfEquip.clear();
    for (const Data& row : table.Items()) {
        mListCfEquip.push_back({row["id"].Int(), row["slot"].Int(), {}});
        mListCfEquip.back().SetListStat(row["stats"].Text());
    }
}

const EquipConfig* DataConfig::FindEquip(int idCfg) const {
    const auto found = std::ranges::find(mListCfEquip, idCfg, &EquipConfig::mId);
    return found == mListCfEquip.end() ? nullptr : &*found;
}

}  // namespace game
