/*
 * Checks what a lucky spin hands out, both through the popup and by calling the spin directly. The
 * popup test compares the gold credited to the battle with the amounts on the screen. The others
 * rebuild a known hand before each spin and repeat it, because the prizes are random and the rules
 * must hold for every draw.
 */
#include "battle_screens/spin/lucky_spin.h"

#include <set>

#include "perk_test.h"
#include "profile/progress/game_progress.h"
#include "profile/user.h"

namespace game {
namespace {

class LuckySpinTest : public PerkTest {
protected:
    // Matches by id alone, so prizes of one perk at different levels are counted together.
    static int Count(const List<CardGetInfo>& prizes, int id) {
        return std::ranges::count(prizes, id, &CardGetInfo::id);
    }

    // The sum of the amounts on the screen.
    static int GoldShown() {
        int sum = 0;
        for (const std::string& text : drive::screen::Texts()) {
            // A text such as "x150" adds 150; one that starts with x but holds no number adds
            // nothing.
            if (text.starts_with('x')) sum += ParseInt(text.substr(1)).value_or(0);
        }
        return sum;
    }
};

TEST_F(LuckySpinTest, EveryGoldSpinShowsWhatItCredits) {
    User::Instance()->mGamePrg->mCurrMap = 2;
    for (int box = 0; box < 2; ++box) {
        const int before = core->resourceGame.gold;
        core->LuckySpin(true);
        Do("wait 1\n tap PopupLuckySpin/btnSpin\n wait 1\n tap PopupLuckySpin/btnSpin\n wait 2.5");
        // Read before CLAIM is tapped: the gold is credited by the spin itself, and the claim only
        // moves on to the prizes.
        const int credited = core->resourceGame.gold - before;
        EXPECT_GE(credited, 1500);
        EXPECT_EQ(credited % 150, 0);
        EXPECT_EQ(GoldShown(), credited);

        Do("tap-text CLAIM\n wait 1\n expect no-panel PopupLuckySpin");
        EXPECT_EQ(GoldShown(), credited);
        EXPECT_EQ(core->statusGame, TypeStatusGame::Pause);
        Do("tap PopupGetSpin/btnClose");
        EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    }
    EXPECT_EQ(model->unlockedPerks, (List<UnlockedPerk>{{kShuriken, 1}}));
}

TEST_F(LuckySpinTest, AnEvolutionThatIsDueAlwaysComesAndNoPerkPassesItsTop) {
    for (int spin = 0; spin < 50; ++spin) {
        EmptyHand();
        // The cards can evolve because the telescope is held. The telescope and the shuriken are
        // each one level below 5, so a second prize of either would go too far.
        Give({{kCards, 5}, {kTelescope, 4}, {kShuriken, 4}});
        const List<CardGetInfo> prizes = LuckySpin::Spin(false);
        EXPECT_EQ(prizes.Count(), 5);
        EXPECT_TRUE(prizes.Contains(CardGetInfo{kCards, 6}));
        EXPECT_LE(Count(prizes, kTelescope), 1);
        EXPECT_LE(Count(prizes, kShuriken), 1);
    }
}

TEST_F(LuckySpinTest, ASpecialCardThatTheSpinItselfWithdrawsBecomesGold) {
    for (int spin = 0; spin < 60; ++spin) {
        const bool lightningEvolves = spin % 2 == 0;
        EmptyHand();
        Give({{kShuriken, 5}, {kBomb, 5}, {kLightning, 5}, {kChemical, 5}});
        if (lightningEvolves) Give({{kBattery, 5}});

        const List<CardGetInfo> prizes = LuckySpin::Spin(false);
        EXPECT_EQ(prizes.Count(), 5);
        // Both specials consume the bomb, so one spin can grant only one of them.
        EXPECT_LE(Count(prizes, kStunBomb) + Count(prizes, kNuclear), 1);
        // With the battery the lightning's evolution is due, and a lightning at 6 can no longer be
        // paired into the stun bomb.
        EXPECT_FALSE(lightningEvolves && Count(prizes, kStunBomb) > 0);
    }
}

TEST(LuckySpinRate, AsManyUpgradesAsTheTableAllowsAndNeverMoreThanArePossible) {
    const std::pair<int, std::set<int>> cases[] = {
        {0, {0}},
        {1, {1}},
        {2, {1, 2}},
        {3, {1, 2, 3}},
        {4, {2, 3, 4}},
        {5, {1, 2, 3, 4, 5}},
        {9, {1, 2, 3, 4, 5}},
    };
    for (const auto& [possible, counts] : cases) {
        std::set<int> seen;
        for (int spin = 0; spin < 400; ++spin) {
            seen.insert(LuckySpin::ProcessingRate(possible));
        }
        // Equality checks both ways: no count outside the set, and each one in it seen. A count
        // with a 1% chance would still be missed in about 2% of runs of 400.
        EXPECT_EQ(seen, counts) << possible;
    }
}

}  // namespace
}  // namespace game
