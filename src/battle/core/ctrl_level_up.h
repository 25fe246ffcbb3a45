#pragma once

#include "framework/game.h"

namespace game {

// The hero's experience and level within one battle. Each level gained queues a perk pick.
class CtrlLevelUp : public Component {
public:
    // The total experience at which each level ends. It grows by its last band as the hero nears its end.
    List<int> UpGradeExp;
    int level = 1;
    float expCurr = 0;
    // The picks that the level being gained still owes. It is never refilled: a daily modifier that starts it
    // at 2 gives the first level of the battle a second pick, and every later level one.
    int countIncrePerk = 1;

    void Intialize();
    // Gains at most one level.
    void DoUpdate();
    // The level that `expCurr` belongs to and the share of it that is done; 0 for both beyond the table.
    int GetLevel(float& amount);
    // The experience that the current level takes from its beginning to its end; 0 beyond the table.
    int BandWidth() const;
    // A free level.
    void LevelUp();
    // A free pick, without a level.
    void LevelUpPerk();

private:
    // The index of the first threshold above `expCurr`, or the table's size.
    int FindBand() const;
    void ExtendTable();

    int amountExpWhenMaxLevel_ = 0;
};

}  // namespace game
