#include "battle_screens/perks/perk_popups.h"
#include "engine/ui/button.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_box.h"
#include "support/arena_test.h"

namespace game {
namespace {

using drive::screen::Shows;

// Seconds that the driver's fair player may take over a popup once it can be answered: a person's moment.
constexpr float kPrompt = 1.5f;

// The fair player meets each popup that stops a battle, and answers it as the battle opens it.
class FairPlayer : public ArenaTest {
protected:
    void SetUp() override {
        EnterArena();
        Do("autoplay on");
    }

    bool IsPlaying() const { return core->statusGame == TypeStatusGame::Play; }

    // As the battle opens the timed box's popup.
    template <class Box>
    static void OpenBox(CoreGame& battle) {
        battle.AddQueue([&battle] {
            battle.PauseGame();
            PopupUI::Instance()->Show<Box>(ShowType::DissmissCurrent);
        });
    }
};

TEST_F(FairPlayer, TakesACardAndClosesEachBox) {
    const struct {
        std::string_view panel;
        std::function<void(CoreGame&)> open;
    } popups[] = {
        {"PopupPerkGacha", [](CoreGame& battle) { battle.LevelUp(); }},
        {"PopupRandomBoxPerk", OpenBox<PopupRandomBoxPerk>},
        {"PopupBoxRandomEquipment", OpenBox<PopupBoxRandomEquipment>},
        // The second perk box of a battle costs a video; the player closes it.
        {"PopupRandomBoxPerk", OpenBox<PopupRandomBoxPerk>},
    };
    for (const auto& [panel, open] : popups) {
        SCOPED_TRACE(panel);
        open(*core);
        ASSERT_TRUE(driver.WaitUntil(1, [&] { return Shows(panel); }));
        EXPECT_TRUE(driver.WaitUntil(kPrompt, [this] { return IsPlaying(); }));
    }
}

// It spins at once, claims as soon as the button lets it, and closes the prizes.
TEST_F(FairPlayer, AnswersEveryStepOfTheLuckySpin) {
    for (const bool firstBox : {true, false}) {
        SCOPED_TRACE(firstBox ? "gold only" : "perks");
        core->LuckySpin(firstBox);
        ASSERT_TRUE(driver.WaitUntil(1, [] { return Shows("PopupLuckySpin"); }));
        EXPECT_TRUE(driver.WaitUntil(kPrompt, [] { return drive::screen::ShowsText("CLAIM"); }));
        const Ref<Button> claim = drive::screen::FindNode("PopupLuckySpin/btnSpin")->Get<Button>();
        ASSERT_TRUE(driver.WaitUntil(4, [&] { return claim->AcceptsTaps(); }));
        EXPECT_TRUE(driver.WaitUntil(kPrompt, [] { return Shows("PopupGetSpin"); }))
            << "the claim is left unanswered";
        EXPECT_TRUE(driver.WaitUntil(kPrompt, [this] { return IsPlaying(); })) << "the prizes are left open";
    }
}

TEST_F(FairPlayer, DeclinesTheRevive) {
    hero->isDestroy = true;
    ASSERT_TRUE(driver.WaitUntil(3, [] { return Shows("PopupRevive"); }));
    EXPECT_TRUE(driver.WaitUntil(kPrompt, [] { return Shows("PopupFail"); }));
}

}  // namespace
}  // namespace game
