#pragma once

#include "battle/core/battle_records.h"
#include "profile/reward.h"

namespace game {

class SlotRewardElement;

// What a battle yields, in the order in which it is shown.
struct Loot {
    List<Reward> rewards;
    // Config ids, one for each item; all are of the lowest star.
    List<int> gear;
};

// The gold, the design pieces by kind and the gear that have been picked up. It grants nothing.
Loot LootOf(const ResourceGamePlay& collected);

// Loot as a row of slots that scrolls when it is too long: the template Shared/LootList.
class LootList : public Component {
public:
    void Describe(Fields& fields) override;

    // Replaces the slots. `haveX` puts an "x" before the amounts.
    void InitItemReward(const Loot& loot, bool haveX);

private:
    Ref<SlotRewardElement> slotPrefap_;
    Ref<Node> itemHolder_;
};

}  // namespace game
