#pragma once

#include "profile/skilltree/unlocked_skill.h"

namespace game {

// Data/DataSkillTree: what opens each node, how far it goes and what it costs.
struct DataSkillTree {
    struct SkillSlot {
        SkillTypeEvolve skillType = SkillTypeEvolve::None;
        // The node that must reach a level first; `None` for a root.
        SkillTypeEvolve skillCondition = SkillTypeEvolve::None;
        int levelOfSkillCondition = 0;
        bool haveCondition2 = false;
        SkillTypeEvolve skillCondition2 = SkillTypeEvolve::None;
        int levelOfSkillCondition2 = 0;
        int maxPoint = 0;
        Sprite unlockedState;
        Sprite lockState;
        // Gold for the step up from each level, beginning with level 0.
        List<int> levelUpSkillSystems;

        void Describe(Fields& fields);
    };

    List<SkillSlot> skillSlotsData;

    // Null for a node without a row.
    const SkillSlot* Find(SkillTypeEvolve node) const;
    void Describe(Fields& fields);
};

// The rules of the skill tree, applied to the profile's node levels. It keeps no state of its own.
class SkillTree {
public:
    explicit SkillTree(Asset<DataSkillTree> data) : data_(std::move(data)) {}

    static int GetLevelOfSkill(SkillTypeEvolve node);
    // Whether a level is bought, and whether the node is at least opened.
    static bool IsSkillUnlocked(SkillTypeEvolve node) {
        return GetLevelOfSkill(node) > UnlockedSkill::kOpened;
    }
    static bool IsSkillZero(SkillTypeEvolve node) { return GetLevelOfSkill(node) >= UnlockedSkill::kOpened; }

    // Whether the node's requirements allow buying it.
    bool IsSkillCanUnlock(SkillTypeEvolve node) const;
    bool IsSkillReachMax(SkillTypeEvolve node) const;
    // The gold for the step up from `level`.
    int GetGoldRequirement(SkillTypeEvolve node, int level) const;

    // Raises the node by one level and opens those that waited for it, or refuses with a toast. The caller
    // takes the points and the gold, and saves.
    bool AddSkill(SkillTypeEvolve node) const;

private:
    void TryUnlockNewSkill(SkillTypeEvolve raised) const;

    Asset<DataSkillTree> data_;
};

}  // namespace game
