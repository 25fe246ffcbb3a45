#pragma once

#include <memory>

#include "engine/core/data.h"
#include "profile/gear/gear_types.h"

namespace game {

class BaseGear;

// What gear does in battle: the table "GearInGame", and the class for each kind.
class DataGear {
public:
    // The numbers of one kind at one rarity. The kind's class says what they mean.
    struct Skill {
        List<float> skill_1, skill_2, skill_3, skill_4, skill_5, skill_6;

        // A '-' separates numbers, and never signs one.
        static List<float> ToListInt(std::string_view text);
    };

    explicit DataGear(const Data& json);

    // From the first entry of that id that has the rarity's row; null when none has.
    const Skill* GetGear(int id, TypeRarity rarity) const;
    // Not yet initialised. Null for a kind without a class.
    static std::unique_ptr<BaseGear> GetGear(TypeGearAccessory kind, TypeRarity rarity);

private:
    struct Gear {
        int id;
        // By rarity.
        List<Skill> list;
    };

    List<Gear> gear_;
};

}  // namespace game
