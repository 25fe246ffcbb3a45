/*
 * Plays through the pause popup and the revive popup, mostly by scripted taps on their buttons.
 * The pause tests set the loot or the perk list first and then inspect the nodes the popup shows.
 * The revive tests first kill the hero and wait for the game over state, then answer the popup or
 * hand it an advert's result directly. The short waits after a popup opens come before the taps on
 * its buttons.
 */
#include "battle_screens/perks/gacha_controller.h"
#include "battle_screens/perks/perk_slots.h"
#include "battle_screens/popups/popup_revive.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/menu.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

class PauseAndRevive : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    void KillHero() {
        hero->DoGetHit(100000);
        // A failed ASSERT returns only from this helper, so the calling test still runs its next
        // lines.
        ASSERT_TRUE(driver.WaitUntil(3, [this] { return core->statusGame == TypeStatusGame::Gameover; }));
    }
};

TEST_F(PauseAndRevive, EachSoundSwitchShowsAndChangesItsOwnSetting) {
    const SoundManager& sound = *SoundManager::Instance();
    // Go by the settings and not by the node names: btnSound switches the background music, and
    // btnMusic the sound effects.
    Do("tap ScreenGameplay/btnPause\n wait 0.6\n tap PopupPause/btnSound");
    EXPECT_FALSE(sound.BackgroundMusicEnable());
    EXPECT_TRUE(sound.SoundEffectEnable());
    // One switch is now off and the other on, so both looks are present; after the second tap no
    // "on" look may remain.
    Do("expect node PopupPause/lookOff\n expect node PopupPause/lookOn");

    Do("tap PopupPause/btnMusic\n expect no-node PopupPause/lookOn");
    EXPECT_FALSE(sound.SoundEffectEnable());
}

TEST_F(PauseAndRevive, ThePauseShowsTheLootAndLeavingSettlesNothing) {
    const int gold = User::Instance()->mGold;
    core->resourceGame = {37, {TypeFragment::HunterHat, TypeFragment::BootsDesign, TypeFragment::HunterHat}};
    Do("tap ScreenGameplay/btnPause\n wait 0.6\n tap PopupPause/btnResume");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);

    Do("tap ScreenGameplay/btnPause\n wait 0.6\n expect no-node PopupPause/noLoot");
    Do("tap PopupPause/btnDamage\n until 1 PopupTotalDamage\n wait 1.2\n touch 540 1850\n wait 0.6");
    // The popup has been opened twice and covered by the damage popup once, so entries left from
    // the first opening would raise this count.
    EXPECT_EQ(drive::screen::FindNode("PopupPause/itemHolder")->ChildCount(), 4);
    Do("tap PopupPause/btnHome\n wait 5\n expect no-panel ScreenGameplay");
    // Leaving for home must not pay the battle's 37 gold into the profile.
    EXPECT_EQ(User::Instance()->mGold, gold);
}

TEST_F(PauseAndRevive, ThePauseShowsEachPerkByItsStarsOrItsUltimateFrame) {
    // The scam expert evolved with its telescope, which has three stars.
    GachaController::Instance()->unlockedPerks = {{105, 1}, {3, 6}, {19, 3}};
    Do("tap ScreenGameplay/btnPause\n wait 0.6");
    const List<Ref<Node>> slots = drive::screen::FindNode("PopupPause/actives")->Children();
    const Ref<Node> telescope = drive::screen::FindNode("PopupPause/passives")->Children()[0];
    const auto litStars = [](const Node& slot) {
        int lit = 0;
        for (const Ref<Node>& star : slot.Find("stars/lit")->Children()) {
            lit += star->Get<Image>()->color == colors::kWhite;
        }
        // Hidden stars give -1, which keeps an evolved perk apart from one whose stars are shown
        // but unlit.
        return slot.Find("stars")->IsActive() ? lit : -1;
    };
    // The slots follow the order of the perk list: the weapon 105 is first and the evolved perk 3
    // second.
    EXPECT_EQ(slots[1]->Get<Image>()->sprite.Path(), "Art/UI/Slot5");
    EXPECT_EQ(litStars(*slots[1]), -1);
    EXPECT_EQ(litStars(*slots[0]), 1);
    EXPECT_EQ(litStars(*telescope), 3);

    // The fourth slot holds no perk, as only two actives are owned; locking must still mark it as
    // filled.
    const Ref<PauseSlotActive> locked = slots[3]->Get<PauseSlotActive>();
    locked->LockSlot();
    EXPECT_TRUE(locked->filled);
    EXPECT_EQ(slots[3]->Find("icon")->Get<Image>()->sprite.Path(), "Art/UI/SlotLock");
}

// Each star as large as a small label, and a slot's stars clear of its neighbours' and of the row below.
TEST_F(PauseAndRevive, ThePauseStarsReadAtAGlanceAndKeepToTheirSlots) {
    // Five actives and two passives, so both rows have neighbouring slots with stars to compare.
    GachaController::Instance()->unlockedPerks = {{105, 5}, {0, 4}, {1, 3}, {2, 2}, {4, 1}, {14, 5}, {17, 4}};
    Do("tap ScreenGameplay/btnPause\n wait 0.6");
    const float passivesTop = drive::screen::FindNode("PopupPause/passives")->Child(0).WorldRect().max.y;
    const auto starsOf = [](const Node& slot) {
        // Starts from the first star's rectangle and grows over the rest; starting from an empty
        // one would pull the origin into the bounds.
        Rect all = slot.Find("stars/lit")->Child(0).WorldRect();
        for (const Ref<Node>& star : slot.Find("stars/lit")->Children()) {
            const Rect rect = star->WorldRect();
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), 40) << slot.Path();
            all.min = {std::min(all.min.x, rect.min.x), std::min(all.min.y, rect.min.y)};
            all.max = {std::max(all.max.x, rect.max.x), std::max(all.max.y, rect.max.y)};
        }
        return all;
    };
    for (const char* row : {"PopupPause/actives", "PopupPause/passives"}) {
        const List<Ref<Node>> slots = drive::screen::FindNode(row)->Children();
        // Compares each slot with the next, hence the stop one short of the end; the last slot is
        // measured as a right-hand neighbour.
        for (int i = 0; i + 1 < slots.Count(); ++i) {
            EXPECT_FALSE(starsOf(*slots[i]).Overlaps(starsOf(*slots[i + 1]))) << row << " " << i;
            if (std::string_view(row) == "PopupPause/actives") {
                // The y axis points up, so min.y is the lower edge: the stars hang out below their
                // active slot but must end above the top of the passive row.
                EXPECT_LT(starsOf(*slots[i]).min.y, slots[i]->WorldRect().min.y) << "below its slot";
                EXPECT_GT(starsOf(*slots[i]).min.y, passivesTop) << i;
            }
        }
    }
}

TEST_F(PauseAndRevive, ABattleThatHasEndedCannotBePaused) {
    KillHero();
    Do("tap ScreenGameplay/btnPause\n expect no-panel PopupPause");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Gameover);
}

TEST_F(PauseAndRevive, AVideoRevivesTheHeroOnceABattle) {
    KillHero();
    Do("until 3 PopupRevive\n wait 0.6\n tap PopupRevive/btnYes\n wait 4\n expect no-panel PopupRevive");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    EXPECT_EQ(hero->hpCurr, 250);

    KillHero();
    // The second death goes straight to the fail popup, since the battle's one revive is spent.
    Do("until 3 PopupFail\n expect no-panel PopupRevive");
}

TEST_F(PauseAndRevive, AVideoThatEndsAfterTheRefusalRevivesNobody) {
    KillHero();
    // The refusal follows the acceptance with no wait, so the video's result arrives only after
    // the popup has been answered with no.
    Do("until 3 PopupRevive\n wait 0.6\n tap PopupRevive/btnYes\n tap PopupRevive/btnNo\n wait 3");
    Do("expect panel PopupFail");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Gameover);
}

// The rows share one popup, so the order matters: each refused result must leave it open for the
// next, and the only row that revives and closes it comes last. A null toast means that the text
// is not checked.
TEST_F(PauseAndRevive, OnlyAWholeVideoOfTheRevivesOwnPlacementRevives) {
    const struct {
        int state;
        int placement;
        bool revives;
        const char* toast;
    } kResults[]{
        {AdsManager::ADS_S_NOT_COM_C, 20, false, "You must watch full video"},
        {AdsManager::ADS_S_COM_C, AdsManager::kNoPlacement, false, nullptr},
        {AdsManager::ADS_S_COM_C, 3, false, nullptr},
        {3, 20, false, nullptr},
        {AdsManager::ADS_S_COM_C, 20, true, nullptr},
    };
    KillHero();
    Do("until 3 PopupRevive\n wait 0.6");
    const Ref<PopupRevive> popup = PopupUI::Instance()->Top().As<PopupRevive>();
    ASSERT_TRUE(popup);
    for (const auto& [state, placement, revives, toast] : kResults) {
        SCOPED_TRACE(fmt::format("state {}, placement {}", state, placement));
        popup->OnCallBackShowGift(state, 0, placement);
        Do("wait 0.5");
        EXPECT_EQ(core->statusGame, revives ? TypeStatusGame::Play : TypeStatusGame::Gameover);
        Do(revives ? "expect no-panel PopupRevive" : "expect panel PopupRevive");
        if (toast) Do(fmt::format("expect text \"{}\"", toast));
    }
}

}  // namespace
}  // namespace game
