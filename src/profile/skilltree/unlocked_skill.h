#pragma once

#include "framework/game.h"

namespace game {

// The nodes of the skill tree: A for attack, B for defence, C for the rest. A7 does nothing.
NAMED_ENUM(SkillTypeEvolve, A1, A2, A3, A4, A5, A6, A7, B1, B2, B3, B4, B5, B6, C1, C2, C3, C4, C5, C6, C7,
           None);
inline constexpr int kSkillNodes = ToInt(SkillTypeEvolve::None);

// The player's level in one node of the skill tree.
struct UnlockedSkill {
    static constexpr int kLocked = -1;
    // Its requirements are met, but nothing is bought yet.
    static constexpr int kOpened = 0;

    SkillTypeEvolve typeEvolve = SkillTypeEvolve::A1;
    int level = kLocked;

    // The bonus at this level; 0 until one is bought.
    float getValue() const;
    std::string GetTitle() const;
    // One line for each level, the current one highlighted.
    std::string GetContent() const;

    std::string Cv2String() const;
};

}  // namespace game
