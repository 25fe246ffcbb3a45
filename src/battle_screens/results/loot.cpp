/*
 * Turns the pickups of a battle into a Loot and draws it as slots. LootOf reads the collected gold
 * and fragments without changing them; LootList then fills its holder, rewards before gear. The
 * pause popup and the result popups rely on the same two steps, so pickups look alike in both.
 */
#include "battle_screens/results/loot.h"

#include "engine/scene/fields.h"
#include "profile/progress/bags.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

namespace {

// A run of fragments that stands for a run of gear config ids.
struct GearRun {
    TypeFragment first;
    TypeFragment last;
    TypeGearAccessory firstGear;
};

// Within a run, fragments and gear must be declared in the same order without gaps, since only the
// offset carries over: the fragment one after HunterHat becomes the gear one after
// TypeGearAccessory::HunterHat. Both ends belong to the run.
constexpr GearRun kGearRuns[] = {
    {TypeFragment::LazerSword, TypeFragment::DoubleRevolver, TypeGearAccessory::LazerSword},
    {TypeFragment::MjolnirHammer, TypeFragment::MjolnirHammer, TypeGearAccessory::MjolnirHammer},
    {TypeFragment::BerserkerHat, TypeFragment::BerserkerNecklet, TypeGearAccessory::BerserkerHat},
    {TypeFragment::HunterHat, TypeFragment::HunterNecklet, TypeGearAccessory::HunterHat},
};

constexpr float kGearIconSize = 175;

float GetSize(RewardId id) {
    if (id == RewardId::Gold) return 125;
    return id == RewardId::Ruby || IsDesignPiece(PieceOf(id)) ? 100 : 74;
}

}  // namespace

Loot LootOf(const ResourceGamePlay& collected) {
    Loot loot;
    if (collected.gold > 0) loot.rewards.push_back({RewardId::Gold, collected.gold});

    // Equal design pieces merge into one reward with a count, and a kind with none gets no slot.
    for (int slot = 0; slot < kGearSlots; ++slot) {
        const auto design = static_cast<TypeFragment>(ToInt(TypeFragment::WeaponDesign) + slot);
        const int count = static_cast<int>(std::ranges::count(collected.fragments, design));
        if (count > 0) loot.rewards.push_back({RewardOfPiece(DesignPieceId(slot)), count});
    }

    // Gear is not merged: two equal fragments give two entries. A fragment outside these runs adds
    // nothing here.
    for (const TypeFragment fragment : collected.fragments) {
        for (const GearRun& run : kGearRuns) {
            if (fragment < run.first || fragment > run.last) continue;
            loot.gear.push_back(ToInt(run.firstGear) + ToInt(fragment) - ToInt(run.first));
        }
    }
    return loot;
}

REGISTER_COMPONENT(LootList);

void LootList::Describe(Fields& fields) {
    REQUIRED(slotPrefap_, itemHolder_);
}

void LootList::InitItemReward(const Loot& loot, bool haveX) {
    // Clearing first lets the same list be filled again at the next pause without piling up slots.
    itemHolder_->DestroyChildren();
    for (const Reward& reward : loot.rewards) {
        Instantiate(*slotPrefap_, &*itemHolder_)->ShowReward(reward, haveX, GetSize(reward.id));
    }
    for (const int idCfg : loot.gear) {
        Instantiate(*slotPrefap_, &*itemHolder_)->ShowGear(idCfg, ToInt(TypeRarity::Common), kGearIconSize);
    }
}

}  // namespace game
