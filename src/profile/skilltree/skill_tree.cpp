/*
 * Applies the skill tree's rules: rows of DataSkillTree supply the conditions and costs, while the
 * node levels live in the profile's UnlockedSkills and are read and written there through LevelOf.
 * AddSkill checks for a point, then the row's maximum, raises the level and lets TryUnlockNewSkill
 * open the nodes that waited for it. Taking the point and the gold is left to the caller, so a
 * true result means that payment is still due.
 */
#include "profile/skilltree/skill_tree.h"

#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "profile/user.h"

namespace game {

namespace {

// Returns a reference into the profile, so assigning to it changes the player's level. The node's
// enum number is the list index, so `None`, one past the last node, must not get here.
int& LevelOf(SkillTypeEvolve node) {
    return User::Instance()->UnlockedSkills[ToInt(node)].level;
}

bool MeetsRequirements(const DataSkillTree::SkillSlot& row) {
    const auto reached = [](SkillTypeEvolve node, int level) {
        return node == SkillTypeEvolve::None || LevelOf(node) >= level;
    };
    return reached(row.skillCondition, row.levelOfSkillCondition) &&
           (!row.haveCondition2 || reached(row.skillCondition2, row.levelOfSkillCondition2));
}

}  // namespace

void DataSkillTree::SkillSlot::Describe(Fields& fields) {
    REQUIRED(skillType, maxPoint, unlockedState, lockState, levelUpSkillSystems);
    OPTIONAL(skillCondition, levelOfSkillCondition, haveCondition2, skillCondition2, levelOfSkillCondition2);
}

const DataSkillTree::SkillSlot* DataSkillTree::Find(SkillTypeEvolve node) const {
    const auto found = std::ranges::find(skillSlotsData, node, &SkillSlot::skillType);
    return found == skillSlotsData.end() ? nullptr : &*found;
}

void DataSkillTree::Describe(Fields& fields) {
    REQUIRED(skillSlotsData);
}

int SkillTree::GetLevelOfSkill(SkillTypeEvolve node) {
    return node == SkillTypeEvolve::None ? 0 : LevelOf(node);
}

bool SkillTree::IsSkillCanUnlock(SkillTypeEvolve node) const {
    const DataSkillTree::SkillSlot* row = data_->Find(node);
    // An opened or bought node passes without a look at its conditions.
    return row && (IsSkillZero(node) || MeetsRequirements(*row));
}

bool SkillTree::IsSkillReachMax(SkillTypeEvolve node) const {
    const DataSkillTree::SkillSlot* row = data_->Find(node);
    return row && LevelOf(node) >= row->maxPoint;
}

int SkillTree::GetGoldRequirement(SkillTypeEvolve node, int level) const {
    const DataSkillTree::SkillSlot* row = data_->Find(node);
    return row ? row->levelUpSkillSystems[level] : 0;
}

bool SkillTree::AddSkill(SkillTypeEvolve node) const {
    if (User::Instance()->mPoint <= 0) {
        DialogToast::Ins->ShowToast(TextUtils::STREE_NOTENOUGHPOINT);
        return false;
    }
    const DataSkillTree::SkillSlot* row = data_->Find(node);
    // Locked (-1) and opened (0) both step to 1; a node at 2 steps to 3.
    const int next = std::max(LevelOf(node), UnlockedSkill::kOpened) + 1;
    if (!row || next > row->maxPoint) {
        DialogToast::Ins->ShowToast(TextUtils::STREE_ISMAXLEVEL);
        return false;
    }
    LevelOf(node) = next;
    TryUnlockNewSkill(node);
    return true;
}

void SkillTree::TryUnlockNewSkill(SkillTypeEvolve raised) const {
    for (const DataSkillTree::SkillSlot& row : data_->skillSlotsData) {
        const bool waitsForIt =
            row.skillCondition == raised || (row.haveCondition2 && row.skillCondition2 == raised);
        // A node at 0 or above is skipped, since setting it to kOpened would wipe its bought
        // levels.
        if (waitsForIt && !IsSkillZero(row.skillType) && MeetsRequirements(row)) {
            LevelOf(row.skillType) = UnlockedSkill::kOpened;
        }
    }
}

}  // namespace game
