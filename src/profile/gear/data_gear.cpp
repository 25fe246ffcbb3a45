/*
 * Loads the battle numbers of gear into rows by rarity, and builds the battle object for a kind of
 * gear. The two jobs are separate: the lookup by id needs a loaded table, while the lookup by kind
 * is static, searches a fixed list of classes and sets just kind and rarity on the new object.
 */
#include "profile/gear/data_gear.h"

#include "engine/core/text.h"
#include "hero/gear/armor_gear.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

// Gives each class a maker of the same function type, so that one table of plain pointers can hold
// them all.
template <class Gear>
std::unique_ptr<BaseGear> Make() {
    return std::make_unique<Gear>();
}

struct GearClass {
    TypeGearAccessory kind;
    std::unique_ptr<BaseGear> (*make)();
};
using Kind = TypeGearAccessory;
constexpr GearClass kGearClasses[] = {
    {Kind::LazerSword, Make<GearWeaponLaze>},
    {Kind::IronSword, Make<GearWeaponSword>},
    {Kind::BoxingGloves, Make<GearWeaponBoxing>},
    {Kind::MagicScepter, Make<GearMagicWand>},
    {Kind::SensuFan, Make<GearSummoner>},
    {Kind::Shuriken, Make<GearShuriken>},
    {Kind::DoubleRevolver, Make<GearGun>},
    {Kind::MjolnirHammer, Make<GearThorHammer>},
    {Kind::BerserkerHat, Make<GearBerserkerHat>},
    {Kind::BerserkerArmor, Make<GearBerserkerArmor>},
    {Kind::BerserkerBoosts, Make<GearBerserkerBoosts>},
    {Kind::BerserkerGloves, Make<GearBerserkerGloves>},
    {Kind::BerserkerNecklet, Make<GearBerserkerNecklet>},
    {Kind::HunterHat, Make<GearHunterHat>},
    {Kind::HunterArmor, Make<GearHunterArmor>},
    {Kind::HunterBoosts, Make<GearHunterBoosts>},
    {Kind::HunterGloves, Make<GearHunterGloves>},
    {Kind::HunterNecklet, Make<GearHunterNecklet>},
    {Kind::SSHat, Make<SSHat>},
    {Kind::SSArmor, Make<SSArmor>},
    {Kind::SSBoosts, Make<SSBoots>},
    {Kind::SSGloves, Make<SSSloves>},
    {Kind::SSNecklet, Make<SSNecklet>},
    {Kind::NoneWeapon, Make<GearNoneWeapon>},
};

}  // namespace

List<float> DataGear::Skill::ToListInt(std::string_view text) {
    List<float> numbers;
    for (const std::string& piece : Split(text, "-")) {
        // Empty pieces are dropped, but a piece that is no number keeps its place as 0: "1.5--x"
        // gives 1.5 and 0.
        if (!piece.empty()) numbers.push_back(ParseFloat(piece).value_or(0));
    }
    return numbers;
}

DataGear::DataGear(const Data& json) {
    for (const Data& entry : json["gear"].Items()) {
        // This reference is good only until the next entry is added, as growth may move the
        // entries.
        Gear& gear = gear_.emplace_back(Gear{entry["id"].Int(), {}});
        // A row's position is its rarity, so the order in the data matters.
        for (const Data& row : entry["list"].Items()) {
            const auto column = [&row](std::string_view key) { return Skill::ToListInt(row[key].Text()); };
            gear.list.push_back({column("skill1"), column("skill2"), column("skill3"), column("skill4"),
                                 column("skill5"), column("skill6")});
        }
    }
}

const DataGear::Skill* DataGear::GetGear(int id, TypeRarity rarity) const {
    for (const Gear& gear : gear_) {
        // An entry too short for the rarity is passed over and the search goes on. The result
        // points into `gear_`, so it must not outlive this object.
        if (gear.id == id && gear.list.Count() > ToInt(rarity)) return &gear.list[ToInt(rarity)];
    }
    return nullptr;
}

std::unique_ptr<BaseGear> DataGear::GetGear(TypeGearAccessory kind, TypeRarity rarity) {
    const auto* found = std::ranges::find(kGearClasses, kind, &GearClass::kind);
    if (found == std::end(kGearClasses)) return nullptr;
    std::unique_ptr<BaseGear> gear = found->make();
    gear->typeGearAccessory = kind;
    gear->typeRarity = rarity;
    return gear;
}

}  // namespace game
