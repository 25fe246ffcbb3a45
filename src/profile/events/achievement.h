#pragma once

#include <array>

#include "framework/core/text_keys.h"
#include "profile/amount.h"

namespace game {

// Lifetime counters. Each has a ladder of targets that pay rubies; its level is the number of steps claimed.
class Achievement {
public:
    NESTED_ENUM(TypeAchiement, Login, LevelUrs, Enemy, Gold, Stamina, MergeGear, Chest, OwnEq, WearEq,
                OwnHero, Boss, Ruby, Map, PointTT);
    static constexpr int kCount = 14;

    Achievement();

    static TextKey GetText(TypeAchiement type);
    // The item level, as shown, that `WearEq` asks for at this level of its own.
    static int GetLvGear8(int level);

    // Recounts `OwnEq` and `WearEq`, which follow the worn gear.
    void InitData();
    // Only the first saves.
    void AddValue(TypeAchiement type, int value);
    void SubValue(TypeAchiement type, int value) { mNumbers[ToInt(type)] -= value; }

    // The target and the rubies of the next step; no rubies means that the ladder has ended.
    int GetMaxValue(TypeAchiement type) const;
    int GetValueReward(TypeAchiement type) const;
    bool CanClaim(TypeAchiement type) const;
    // One step, or every step reached of every ladder in one popup.
    void GetReward(TypeAchiement type);
    void GetAllReward();
    bool IsNoti();

    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    std::array<Amount, kCount> mNumbers{};
    std::array<int, kCount> mCurrLvs{};

private:
    // Answers the rubies of the step.
    int Climb(TypeAchiement type);
};

}  // namespace game
