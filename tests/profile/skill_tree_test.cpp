/*
 * Buys levels through SkillTree and checks their effect on the profile. Tree() builds a new
 * SkillTree for each call, yet levels carry over from one call to the next, because they live in
 * Me().UnlockedSkills. A level of -1 is a closed node, 0 an open one with nothing bought, and
 * higher values count the levels bought.
 */
#include "profile/skilltree/skill_tree.h"

#include "engine/scene/fields.h"
#include "profile_test.h"

namespace game {
namespace {

using enum SkillTypeEvolve;

class Skills : public ProfileTest {
protected:
    void SetUp() override {
        driver.Start();
        // One point is enough for the 155 purchases of a single test below; at zero points a
        // purchase is refused.
        Me().mPoint = 1;
    }

    static SkillTree Tree() { return SkillTree(LoadAsset<DataSkillTree>("Data/DataSkillTree")); }
    static void Raise(SkillTypeEvolve node, int levels) {
        // A failed assertion leaves only Raise, and the calling test carries on with fewer levels.
        for (int i = 0; i < levels; ++i)
            ASSERT_TRUE(Tree().AddSkill(node));
    }
};

TEST_F(Skills, ANodeOpensWhenAllItsRequirementsAreMetInEitherOrder) {
    Raise(A1, 2);
    EXPECT_FALSE(Tree().IsSkillCanUnlock(A2));
    Raise(A1, 1);
    EXPECT_EQ(SkillTree::GetLevelOfSkill(A2), 0);
    Raise(A2, 1);
    // A further level of A1 must not set A2, already bought, back to 0.
    Raise(A1, 1);
    EXPECT_EQ(SkillTree::GetLevelOfSkill(A2), 1);

    for (const auto& [first, second, crown] : {std::tuple(A4, A5, A6), {B5, B4, B6}}) {
        Raise(first, 5);
        Raise(second, 4);
        EXPECT_FALSE(Tree().IsSkillCanUnlock(crown));
        Raise(second, 1);
        EXPECT_EQ(SkillTree::GetLevelOfSkill(crown), 0);
    }
}

TEST_F(Skills, TheWholeTreeCanBeBoughtAndEveryLevelIsAGain) {
    int bought = 0;
    // The order of the list matters: a node must be open by the time the loop reaches it. The
    // reference points into the list, so getValue sees the levels that AddSkill adds.
    for (UnlockedSkill& skill : Me().UnlockedSkills) {
        const SkillTypeEvolve node = skill.typeEvolve;
        if (node == A7) continue;
        ASSERT_TRUE(Tree().IsSkillCanUnlock(node)) << EnumName(node);
        for (; !Tree().IsSkillReachMax(node); ++bought) {
            const float before = skill.getValue();
            EXPECT_GT(Tree().GetGoldRequirement(node, std::max(skill.level, 0)), 0);
            ASSERT_TRUE(Tree().AddSkill(node));
            EXPECT_GT(skill.getValue(), before) << EnumName(node);
        }
    }
    EXPECT_EQ(bought, 155);
}

TEST_F(Skills, RefusalsSayWhy) {
    Raise(C1, 1);
    EXPECT_FALSE(Tree().AddSkill(C1));
    Do("expect text \"Max level already\"");
    Me().mPoint = 0;
    EXPECT_FALSE(Tree().AddSkill(A1));
    Do("expect text \"Not enough point\"");
}

TEST_F(Skills, TheDescriptionListsEachLevelAndHighlightsTheCurrentOne) {
    EXPECT_EQ((UnlockedSkill{B6, 2}.GetContent()),
              "Lv.1:  33%HP<color=#FFFFFFFF>\nLv.2:  66%HP</color>\nLv.3:  100%HP");
    EXPECT_TRUE((UnlockedSkill{B2}.GetContent().starts_with("</color>Lv.1:  +0.1% HP every 5s")));
    EXPECT_EQ(UnlockedSkill{A7}.GetContent(), "");
}

TEST_F(Skills, AResetReturnsEveryPointAndTheGoldOnce) {
    StartFrom(Veteran());
    Me().ResetSkillTree();
    Me().ResetSkillTree();
    EXPECT_EQ(Me().mPoint, 18);
    // The veteran's 123456 gold and 1500 given back; paying twice would make it 126456.
    EXPECT_EQ(Me().mGold, 124956);
    for (const UnlockedSkill& skill : Me().UnlockedSkills)
        EXPECT_EQ(skill.level, -1);
}

}  // namespace
}  // namespace game
