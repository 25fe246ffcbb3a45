/*
 * Checks the rules by which a player's progress moves: experience and levels, rubies, stamina, map
 * locks, chests, the piggy bank, hero pieces and bundles of rewards. The tests start a new offline
 * profile, set fields or call the methods directly, and compare the resulting numbers, the texts
 * on the screen or the calls sent to the phone's side. The last tests compare tables with each
 * other: the heroes' stats with their templates, and the things a player can own or visit with
 * their art.
 */
#include "engine/io/content.h"
#include "engine/scene/fields.h"
#include "framework/core/events.h"
#include "framework/core/game_types.h"
#include "profile/progress/chest_chapter.h"
#include "profile/progress/data_assets.h"
#include "profile/progress/data_config.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/piggy.h"
#include "profile/progress/stamina.h"
#include "profile/shop/shops.h"
#include "profile_test.h"

namespace game {
namespace {

class Progress : public ProfileTest {
protected:
    // Offline, the server's time stays unknown until a test sets it, which the stamina test relies
    // on.
    void SetUp() override { Do("online off\nstart"); }
};

// 125 experience is a quarter of the first level, so level 2 takes 500. The sum of 4000 lands
// exactly on the start of level 3, hence a share of 0; the two levels gained pay 6 points.
TEST_F(Progress, ExperienceRaisesLevelsAndPaysSkillPoints) {
    Me().AddExp(125);
    EXPECT_EQ(Me().percentLevel(), 0.25f);
    EXPECT_EQ(Me().mFeatureLv, 0);

    Me().AddExp(3875);
    EXPECT_EQ(Me().mLevel, 3);
    EXPECT_EQ(Me().mPoint, 6);
    EXPECT_EQ(Me().mFeatureLv, 1);
    EXPECT_EQ(Me().percentLevel(), 0);
}

// The gold starts one below the top of an int and the experience at 100, so both rewards would
// overflow if they were simply added. The restart shows that the capped numbers are also accepted
// when read back, without a warning.
TEST_F(Progress, HugeSumsStopAtTheTopAndSurviveARestart) {
    Me().mGold = INT32_MAX - 1;
    Me().AddExp(100);
    RewardBundle().Add(RewardId::Gold, 5000).Add(RewardId::Experience, INT32_MAX).Grant();
    Do("restart");
    EXPECT_EQ(Me().mGold, INT32_MAX);
    EXPECT_EQ(Me().mLevel, 1466);
    EXPECT_EQ(driver.errors.Count("[Save]"), 0);
}

// A refused purchase must take nothing: the 99 rubies are still there for the second call, which
// spends down to exactly 0.
TEST_F(Progress, RubiesAreSpentOnlyWhenThereAreEnough) {
    Me().mRuby = 99;
    EXPECT_FALSE(Me().MinusRuby(100));
    Do("expect text \"Not enough Ruby\"");
    EXPECT_TRUE(Me().MinusRuby(99));
    EXPECT_EQ(Me().mRuby, 0);
}

TEST_F(Progress, OnlyTheSpendThatStartsRegenerationNeedsTheServerClock) {
    Stamina& stamina = *Me().mStamina;
    // 35 to 30 does not go below 30, and at 20 stamina is below it already, so neither spend
    // starts regeneration. 30 to 25 would start it, and without a known time there is no moment to
    // count from, so it is refused.
    const struct { int before, after; } offline[] = {{35, 30}, {20, 15}, {30, 30}};
    for (const auto& c : offline) {
        stamina.mCurrStamina = c.before;
        EXPECT_EQ(stamina.UsingStamina(5), c.after != c.before);
        EXPECT_EQ(stamina.mCurrStamina, c.after);
        EXPECT_EQ(stamina.mTimeRevival, 0);
    }
    Do("expect text \"Please connect\"");

    // The last row left the stamina at 30, so the same spend now works and stores the server's
    // time as the start of regeneration.
    Me().SetRealTime(1800000000);
    EXPECT_TRUE(stamina.UsingStamina(5));
    EXPECT_EQ(stamina.mCurrStamina, 25);
    EXPECT_EQ(stamina.mTimeRevival, 1800000000);
}

// The pass index counts maps from 1 across the chapters: chapter 0 has three, so map 1 of chapter
// 1 is the fifth. Maps up to and including the furthest are open. A chapter past the last one
// gives 22, the number of maps.
TEST_F(Progress, TheFurthestMapSetsTheLocksAndTheProgressFactor) {
    GameProgress& progress = *Me().mGamePrg;
    EXPECT_EQ(progress.GetIdxPass(), 1);
    progress.mMaxChapter = progress.mMaxMap = 1;
    EXPECT_EQ(progress.GetIdxPass(), 5);
    EXPECT_FALSE(progress.GetItem(0, 2)->IsLock());
    EXPECT_FALSE(progress.GetItem(1, 1)->IsLock());
    EXPECT_TRUE(progress.GetItem(1, 2)->IsLock());
    EXPECT_TRUE(progress.GetItem(2, 0)->IsLock());
    progress.mMaxChapter = 5;
    EXPECT_EQ(progress.GetIdxPass(), 22);
}

TEST_F(Progress, TheChestRowMovesOnButNeverPastAClaimableChest) {
    ChestChapter& chests = *Me().mChestChap;
    const struct {
        // With chest 4 claimed, a row of five moves on to start at 5, but a claimable chest 1
        // holds it at 0. After 14 it would start at 15, yet chest 7 pulls it back to 5. Near the
        // end it stops at 61, so that 65 is the last one shown.
        int lastClaimed, claimable, firstShown;
    } cases[] = {
        {-1, 7, 0}, {3, 4, 0}, {4, 5, 5}, {4, 1, 0}, {14, 7, 5}, {63, 64, 60}, {64, 65, 61}, {65, 60, 60},
    };
    for (const auto& c : cases) {
        chests.mIdxReceiver = c.lastClaimed;
        chests.mLsItem[c.claimable].mStatus = ClaimStatus::Claimable;
        EXPECT_EQ(chests.GetListChest().front().index, c.firstShown) << c.lastClaimed;
        // Locked again, or this chest would hold back the row in the cases that follow.
        chests.mLsItem[c.claimable].mStatus = ClaimStatus::Locked;
    }
}

TEST_F(Progress, AMapsChestsHoldGoldRubiesAndAKey) {
    for (const int index : {7, 8, 9})
        Me().mChestChap->mLsItem[index].GetReward();
    EXPECT_EQ(Me().mRuby, 100);
    EXPECT_EQ(Me().mShop->mKeyGold, 1);
    EXPECT_EQ(Me().mGold, 12000);
    EXPECT_NE(Reported().find("ruby_complete_mapPvE"), std::string::npos);
}

// Each pair is the number of maps cleared and the offer's index. An offer lasts for one cleared
// map: it shows after 3, is gone after 4, and the next comes after 5. Setting mActive to 0 there
// does not stop the one at 7, and after 15 there are no more.
TEST_F(Progress, ThePiggyBankShowsFromAThresholdToTheNextClearedMap) {
    Piggy& piggy = *Me().mPiggy;
    List<std::pair<int, int>> offers;
    for (int cleared = 1; cleared <= 22; ++cleared) {
        piggy.AddCompleteMap();
        if (piggy.IsShowButton()) offers.push_back({cleared, piggy.mIndex});
        if (cleared == 5) piggy.mActive = 0;
    }
    EXPECT_EQ(offers, (List<std::pair<int, int>>{{3, 0}, {5, 1}, {7, 2}, {10, 3}, {12, 4}, {15, 5}}));
}

// Neither 49 pieces of 102 nor 80 of 101 light the badge; the fiftieth of 102 does. Spending all
// 50 drops the entry from the text instead of leaving 102=0.
TEST_F(Progress, FiftyPiecesOfAMissingHeroLightTheBadge) {
    Bags& bag = *Me().mBag;
    bag.AddPiece(102, 49);
    bag.AddPiece(101, 80);
    EXPECT_FALSE(Me().mHeroes->IsNoti());
    bag.AddPiece(102, 1);
    EXPECT_TRUE(Me().mHeroes->IsNoti());
    bag.MinusPiece(102, 50);
    EXPECT_EQ(bag.Cv2String(), "101=80");
}

// The heroes screen shows its own table; the battle starts from the heroes' templates.
TEST_F(Progress, EachHeroesScreenStatsAreThoseItsBattleStartsWith) {
    for (const TypeCharacter hero : EnumValues<TypeCharacter>()) {
        const std::string name = EnumName(hero);
        const Data& stats = Content::Yaml("Prefabs/Heroes/" + name)[name]["dataCharacter"];
        Me().mHeroes->mIdUsing = ToInt(hero);
        EXPECT_EQ(Me().mHeroes->GetDataOriginal(),
                  (Heroes::StatTexts{stats["atk"].Text(), stats["def"].Text(), stats["hp"].Text()}))
            << name;
    }
}

TEST_F(Progress, ABundleIsGrantedWholeBeforeEachScreenHearsOfItOnce) {
    struct Screen : Object {
        int redraws = 0;
        size_t gearSeen = 0;
        void Redraw() {
            ++redraws;
            gearSeen = Me().mEquipment->mLsItem.size();
        }
    } screen;
    // Three events reach the same Redraw, so a count of 2 later shows that the resources and the
    // bag were announced once each, and that no hero pieces were, as the bundle has none.
    for (const EventKey key : {EventKey::OnResChanged, EventKey::OnUpdateBag, EventKey::OnUpdateFragHero}) {
        EventDispatcher::Instance()->AddListener(key, &screen, &Screen::Redraw);
    }

    RewardBundle bundle;
    // Gold of 0 is left out of the list of rewards, and gear is returned by Grant instead. That
    // leaves 8 entries: six kinds of design piece, rubies and stamina.
    bundle.Add(RewardId::Gold, 0).AddDesignPieces(300).Add(RewardId::Ruby, 5).AddGear(9, 4);
    bundle.Add(RewardId::Stamina, 10, ResourceSource{"Test", "a_package", "a_position"});
    EXPECT_EQ(bundle.Grant()[0]->cv2String(), "1-9-4-0-0");

    ASSERT_EQ(bundle.Rewards().Count(), 8);
    int pieces = 0;
    // The 300 pieces are spread over kinds 1 to 6, listed first and in order as reward ids 6 to
    // 11. How many each kind gets is not fixed, so the entry is compared with the bag, and the sum
    // with 300.
    for (int kind = 1; kind <= 6; ++kind) {
        EXPECT_EQ(bundle.Rewards()[kind - 1], (Reward{RewardId{kind + 5}, Me().mBag->GetNumberPiece(kind)}));
        pieces += Me().mBag->GetNumberPiece(kind);
    }
    EXPECT_EQ(pieces, 300);
    EXPECT_EQ(Me().mStamina->mCurrStamina, 40);
    EXPECT_EQ(screen.redraws, 2);
    // The gear was already in the equipment when the screen was told, so a redraw does not show
    // half a bundle.
    EXPECT_EQ(screen.gearSeen, 1u);
    EXPECT_NE(Reported().find("dunmarrow_stamina"), std::string::npos);
}

TEST_F(Progress, EverythingThePlayerCanOwnOrVisitHasItsArt) {
    for (const EquipConfig& gear : Me().mDataCfg->mListCfEquip) {
        EXPECT_TRUE(LoadAsset<DataGearsIcon>("Data/DataGearsIcon")->Icon(gear.mId)) << gear.mId;
    }
    for (const RewardId id : EnumValues<RewardId>()) {
        EXPECT_TRUE(LoadAsset<DataSlotReward>("Data/DataSlotReward")->Icon(id)) << EnumName(id);
        // PieceOf gives 0 for a reward that is no piece, and such a reward needs no picture in the
        // bag.
        if (const int piece = PieceOf(id)) {
            EXPECT_TRUE(LoadAsset<DataBagPiece>("Data/DataBagPiece")->Icon(piece)) << piece;
        }
    }
    EXPECT_EQ(LoadAsset<DataSlotChallenge>("Data/DataSlotChallenge")->slots.Count(), 6);
    for (const GameProgressItem& map : GameProgress::Campaign()) {
        const auto& chapter = LoadAsset<DataChapter>("Data/DataChapter")->chapters[map.mChapter];
        EXPECT_EQ(chapter.Name, GameProgress::GetNameChapter(map.mChapter));
        EXPECT_TRUE(chapter.childChapterSprs[map.mMap] && chapter.childChapterSprsStroke[map.mMap] &&
                    chapter.childChapterSprsBoss[map.mMap] && chapter.bossUiPrefap[map.mMap]);
    }
}

}  // namespace
}  // namespace game
