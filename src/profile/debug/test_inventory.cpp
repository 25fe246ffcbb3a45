/*
 * Fills the gear and the bag of the current user with test items. `CreateData` decides by a stored
 * flag and the save file whether to fill at all, then runs the other two. They differ in effect:
 * `CreateEquipment` empties the gear first, while `CreateBags` adds to what is there, so running
 * it twice doubles its pieces.
 */
#include "profile/debug/test_inventory.h"

#include "engine/io/storage.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_config.h"
#include "profile/progress/heroes.h"
#include "profile/save_file.h"
#include "profile/user.h"

namespace game::TestInventory {

namespace {

constexpr std::string_view kCreatedKey = "key_create";
constexpr int kMaterialStars = 10;
constexpr int kFewestDesigns = 11;
constexpr int kFewestHeroPieces = 21;

}  // namespace

void CreateData() {
    // The flag is kept apart from the save file, so the deletion happens once and later calls
    // respect an existing save.
    if (Prefs::GetInt(kCreatedKey) == 0) {
        Prefs::SetInt(kCreatedKey, 1);
        Files::Delete(SaveFile::kFileName);
    }
    if (Files::Exists(SaveFile::kFileName)) return;
    CreateEquipment();
    CreateBags();
}

void CreateEquipment() {
    Equipment& equipment = *User::Instance()->mEquipment;
    equipment = {};
    for (const TypeGearAccessory kind : EnumValues<TypeGearAccessory>()) {
        if (kind == TypeGearAccessory::NoneWeapon) continue;
        // Each at the first level that the star below it cannot reach.
        for (int star = 0; star <= DataConfig::kTopStar; ++star) {
            // Star 0 has no star below it, and `star - 1` would index before the table.
            equipment.AddMaterial(ToInt(kind), star)->mCurrLevel =
                star ? DataConfig::EQUIP_MAXLEVEL[star - 1] : 0;
        }
    }
    for (int slot = 0; slot < kGearSlots; ++slot) {
        for (int star = 0; star < kMaterialStars; ++star) {
            equipment.AddMaterial(kCommonMaterialId + slot, star);
        }
    }
}

void CreateBags() {
    Bags& bag = *User::Instance()->mBag;
    for (int slot = 0; slot < kGearSlots; ++slot) {
        // Slot 0 gets 11 pieces, slot 1 gets 12 and so on, so the count tells the pieces apart.
        bag.AddPiece(DesignPieceId(slot), kFewestDesigns + slot);
    }
    for (int hero = 0; hero < Heroes::kCount; ++hero) {
        bag.AddPiece(HeroPieceId(hero), kFewestHeroPieces + hero);
    }
}

}  // namespace game::TestInventory
