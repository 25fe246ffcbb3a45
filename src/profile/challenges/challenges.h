#pragma once

#include "framework/core/game_types.h"
#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// One challenge mode's day: three levels played in order, each with a chest.
class ChallengeItem {
public:
    static constexpr int kLevels = 3;

    const Prizes& ChestPrizes(int index) const;
    bool HasChestToClaim() const;
    // A victory: opens the chest of the level played and moves on to the next. The caller saves.
    void SetFinish();
    void ReceiveReward(int index);
    void Reset();

    std::string Cv2String() const;
    void ParseFromText(const Data& item);

    // The slot's index.
    int mType = 0;
    // 1 while the slot is open.
    int mActive = 0;
    // The level to play next; `kLevels` when all are won.
    int mCurrLv = 0;
    std::array<ClaimStatus, kLevels> mStatusRw{ClaimStatus::Locked, ClaimStatus::Locked, ClaimStatus::Locked};
};

// The slots of the challenge modes, which open by the server clock's weekday. Two of them have no mode yet.
class Challenges {
public:
    static constexpr int kSlots = 6;

    Challenges();

    // None for a slot that never opens.
    static std::optional<TypeChallenge> ModeOf(int slot);

    // Opens today's slots, afresh on a new day. A closed slot keeps its chests until it next opens.
    void ResetData();
    // Closes all slots.
    void ResetList();
    // The first slot for a mode that has none.
    ChallengeItem& GetItem(TypeChallenge mode);

    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    // The server second at which the slots' day ends.
    int64_t mTimeEnd = 0;
    std::array<ChallengeItem, kSlots> mLsItem;
};

}  // namespace game
