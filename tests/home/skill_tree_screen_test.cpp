/*
 * Opens the skill tree with given points and gold and checks what the upgrade panel takes, refuses
 * and shows. A test writes the profile first, opens a node and presses the buttons, then compares
 * the level, the points, the gold and the pictures of the paths.
 */
#include "engine/io/storage.h"
#include "engine/render/effects.h"
#include "engine/ui/image.h"
#include "support/home_test.h"

namespace game {
namespace {

class SkillTreeScreen : public HomeTest {
protected:
    void OpenWith(int points, int gold) {
        // mLevelRw equal to mLevel leaves no level-up reward pending. Level 8 is past the 2 that
        // the tab asks for.
        Me().mLevel = Me().mLevelRw = 8;
        Me().mPoint = points;
        Me().mGold = gold;
        Do("tap PopupTopBotBar/tabEvolve");
    }

    void OpenNode(const std::string& name) { Do("wait 0.5\ntap ScreenEvolve/" + name + "\nwait 0.5"); }
    static int& Level(SkillTypeEvolve node) { return Me().UnlockedSkills[ToInt(node)].level; }
    static Sprite PictureOf(const std::string& name) {
        return drive::screen::FindNode("ScreenEvolve/" + name)->Get<Image>()->sprite;
    }
};

TEST_F(SkillTreeScreen, WhatThePlayerCannotPayIsRefusedWithItsReason) {
    OpenWith(2, 9999);
    OpenNode("C1");
    // Gold is checked before points. Both are short here and the price is 10000, so 9999 names the
    // gold and 10000 names the points. The waits of 3.5 s let the last message go, so that it
    // cannot pass for the next.
    Do("expect text \"Not enough point\"\nwait 3.5\ntap PopupUpSkill/btnUpgrade\nexpect text \"Not enough "
       "gold\"");
    Me().mGold = 10000;
    Do("wait 3.5\ntap PopupUpSkill/btnUpgrade\nexpect text \"Not enough point\"\nwait 1\nexpect panel "
       "PopupUpSkill");
    // -1 is the level of a skill not yet learnt.
    EXPECT_EQ((List<int>{Level(SkillTypeEvolve::C1), Me().mPoint, Me().mGold}), (List<int>{-1, 2, 10000}));

    Do("tap PopupUpSkill/btnClose");
    EXPECT_FALSE(Prefs::Has("C1fir"));
}

TEST_F(SkillTreeScreen, PlusStopsAtTheMaximumAndTheFirstTimeEffectPlaysOnce) {
    Level(SkillTypeEvolve::A4) = 3;
    OpenWith(20, 400000);
    const Sprite darkPath = PictureOf("fromA4");
    const Ref<Particles> effect = drive::screen::FindNode("ScreenEvolve/fxFirst")->Get<Particles>();
    OpenNode("A4");
    // From 3 to the maximum of 10 there are seven levels, so nine presses run past the end. The
    // upgrade takes 7 points, 20 to 13, and 338000 gold.
    for (int press = 0; press < 9; ++press) {
        Do("tap PopupUpSkill/btnPlus");
    }
    Do("tap PopupUpSkill/btnUpgrade");
    EXPECT_EQ((List<int>{Level(SkillTypeEvolve::A4), Me().mPoint, Me().mGold}), (List<int>{10, 13, 62000}));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(PictureOf("fromA4") == darkPath);
    EXPECT_TRUE(PictureOf("fromA5") == darkPath);

    Do("wait 3\nexpect node ScreenEvolve/khungvang");
    OpenNode("A4");
    // At the maximum the upgrade button closes the panel and takes no points.
    Do("tap PopupUpSkill/btnPlus\ntap PopupUpSkill/btnUpgrade\nwait 0.5\nexpect no-panel PopupUpSkill");
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(Me().mPoint, 13);
}

}  // namespace
}  // namespace game
