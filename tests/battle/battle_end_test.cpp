/*
 * Ends battles by death, by victory or by leaving, and checks what the game does next: revives,
 * result popups, the payout, a replay and the way home. The fixture enters the arena; the tests
 * then change the state of `core` and the hero directly and let frames or script commands carry
 * the game on. `core` stands for the battle entered first, so a test that starts another must
 * fetch the instance again. Some waits come in pairs around a limit, such as 1.9 s and 0.2 s
 * around two seconds.
 */
#include "battle/core/ui_process.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "enemies/actors/plain_enemies.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "home/main/bottom_bar.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

class BattleEnd : public ArenaTest {
protected:
    void SetUp() override {
        EnterArena();
        // No level-up may interrupt.
        hero->raidusCollect = 0;
    }

    // Sets the health to zero and lets the battle find the death itself, within 3 s. The extra
    // frame lets the outcome follow, which the tests read at once.
    void KillHero() {
        hero->hpCurr = 0;
        ASSERT_TRUE(driver.WaitUntil(3, [this] { return hero->isDestroy; }));
        driver.Frame();
    }
};

TEST_F(BattleEnd, ChargesReviveAtOnceAndThenComesTheOffer) {
    hero->countRevival = {60, 100};
    const auto enemy = PlaceDummy<EnemySnake>({2, 0});
    enemy->DoFlip();
    // The charges are spent from the end of the list: 100 brings back full health, then 60 gives
    // 0.6 of it. The third death finds none left.
    for (const float share : {1.f, 0.6f}) {
        KillHero();
        EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
        EXPECT_FLOAT_EQ(hero->hpCurr, hero->GetHp() * share);
        EXPECT_FALSE(hero->body->kinematic);
        driver.Wait(1.9f);
        EXPECT_TRUE(hero->immuneDamge);
        // The revive pushes the enemy from x 2 to 7; in the second round it stands there already.
        EXPECT_NEAR(enemy->Position().x, 7, 0.05);
        driver.Wait(0.2f);
        EXPECT_FALSE(hero->immuneDamge);
        hero->pauseWeapon = true;
    }

    KillHero();
    EXPECT_EQ(core->statusGame, TypeStatusGame::Gameover);
    driver.Wait(1.9f);
    EXPECT_FALSE(core->adsRevie);
    driver.Wait(0.2f);
    EXPECT_TRUE(core->adsRevie);
    core->Revive();
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    EXPECT_FLOAT_EQ(hero->hpCurr, hero->GetHp() / 2);

    driver.Wait(2.1f);
    KillHero();
    Do("until 2.1 PopupFail");
}

TEST_F(BattleEnd, AWonBattleStaysWonThroughADeathAndAPauseAndIsPaidOnce) {
    const int goldBefore = User::Instance()->mGold;
    core->AddGold(70);
    core->levelSpawnMng->isEndWave = true;
    core->levelSpawnMng->pause = false;
    driver.Frame();
    ASSERT_EQ(core->statusGame, TypeStatusGame::WaitToCompleteGame);

    KillHero();
    core->PauseGame();
    // The three seconds of pause must not use up the delay: 1.9 s after the resume the battle
    // still waits, and 0.3 s later it is over.
    driver.Wait(3);
    core->ResumeGame();
    driver.Wait(1.9f);
    EXPECT_EQ(core->statusGame, TypeStatusGame::WaitToCompleteGame);
    driver.Wait(0.3f);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Gameover);

    core->WinGame();
    Do("wait 5\nexpect panel PopupVictory\nexpect no-panel PopupRevive");
    EXPECT_EQ(User::Instance()->mGold - goldBefore, 70);
}

TEST_F(BattleEnd, TheClocksOfTheHudAndTheResultDropWholeHours) {
    // 61 minutes read 01:00 on the HUD, and 75 and a half read 15'30s in the result: minutes are
    // taken modulo 60.
    core->levelSpawnMng->timeUpdate = 61 * 60;
    Do("wait 0.1\nexpect text 01:00");
    core->levelSpawnMng->timeUpdate = 75 * 60 + 30;
    core->WinGame();
    Do("until 3 PopupVictory\nuntil-reachable 5 PopupVictory/btnHome\nexpect text 15'30s");
}

TEST_F(BattleEnd, TheWinKeyIsDeadWithoutDebugKeys) {
    Do("key W\nwait 0.1");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
}

TEST_F(BattleEnd, PlayingAgainKeepsNothingOfTheLastBattle) {
    int calls = 0;
    // The listeners and the damage totals are reached through the class, not through one battle,
    // so they would outlive it unless they are cleared for the replay.
    CoreGame::doUpgradePerSkill.Add([&](int) { ++calls; });
    CoreGame::PerkDamakgeInfo.SkillBomb = 99;
    core->AddGold(50);
    const int bossMarks = ScreenGameplay::uiGamePlay->UIProcess->listImage.Count();
    ASSERT_GT(bossMarks, 0);
    core->PauseGame();
    core->PlayAgain();
    ASSERT_TRUE(driver.WaitUntil(10, [this] { return !core && CoreGame::Instance()->IsSetUp(); }));
    driver.Wait(0.5f);

    core = CoreGame::Instance();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.Total(), 0);
    EXPECT_EQ(core->resourceGame.gold, 0);
    EXPECT_EQ(ScreenGameplay::uiGamePlay->UIProcess->listImage.Count(), bossMarks);
    const Vec2 before = core->allCharacter[0]->Position();
    driver.Wait(0.5f);
    EXPECT_NE(core->allCharacter[0]->Position(), before) << "the pause had stopped the physics";

    core->BackToHome();
    EXPECT_TRUE(driver.WaitUntil(10, [] { return SceneManager::ActiveScene() == "MainScene"; }));
}

TEST_F(BattleEnd, TheHomeReopensOnThePageFromWhichTheBattleWasStarted) {
    const std::pair<TypeChallenge, std::string> cases[] = {
        {TypeChallenge::Survior, "Challenge"},
        {TypeChallenge::DailyChallenage, "Battle"},
        {TypeChallenge::GoldFarm, "Challenge"},
        {TypeChallenge::Traditional, "Battle"},
    };
    for (const auto& [mode, page] : cases) {
        SCOPED_TRACE(EnumName(mode));
        Do(fmt::format("battle {} 1 1 CharacterFighter", EnumName(mode)));
        CoreGame::Instance()->BackToHome();
        Do("until 10 PopupTopBotBar\nwait 0.5");
        // Only the selected tab shows its label.
        std::string shown;
        // The labels are joined, so a second tab showing its own would spoil the comparison, as in
        // ChallengeBattle.
        for (const auto& tab : FindAll<BottomTabElement>()) {
            if (tab->node->Child(1).IsActive()) shown += tab->node->Child(1).Get<Label>()->text;
        }
        EXPECT_EQ(shown, page);
    }
}

TEST_F(BattleEnd, TheHomeMusicComesBackAfterABattleThatNeverChangedTheTrack) {
    SoundManager::Instance()->PlayMusicMainMenu(SoundManager::kHomeMusic);
    const auto music = SoundManager::Instance()->node->Find("backgroundMusic")->Get<AudioSource>();
    core->BackToHome();
    EXPECT_FALSE(music->IsPlaying());
    driver.Wait(5);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace game
