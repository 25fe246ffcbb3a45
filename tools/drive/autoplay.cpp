/*
 * Plays the game by feeding touches from hooks on the driver. While a battle is in play, the one
 * shared Autoplayer steers with a held finger and taps the ultimate; at other times it lifts the
 * finger and, if there is a battle, answers popups. Both paths share the knowledge of whether the
 * finger is down, so each tap lets go of the stick first.
 */
#include "drive/autoplay.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/card_perk_element.h"
#include "battle_screens/perks/gacha_controller.h"
#include "drive/screen.h"
#include "drive/steering.h"
#include "engine/io/input.h"
#include "hero/character/player_character.h"

namespace drive {

namespace {

// A person's reactions: frames between two looks at the battlefield, and between two taps on a popup.
constexpr int kLookEvery = 6;
// Keep this a multiple of kLookEvery. Fight runs on look frames and tries the ultimate on those
// that are tap frames too; with 32 instead of 30 that would be every 96 frames.
constexpr int kTapEvery = 30;
constexpr int kCrowd = 12;
constexpr Vec2 kThumb{540, 520};
constexpr float kThumbTravel = 110;
// The stick takes the finger to be this far below and left of where it is.
constexpr Vec2 kStickShift{20, 20};

// The first of these that a finger can reach is tapped.
constexpr std::string_view kDismissals[] = {
    "Tutorial/btnPointer",    "PopupRevive/btnNo",           "PopupGetSpin/btnClose",
    "PopupLuckySpin/btnSpin", "PopupRandomBoxPerk/btnClose", "PopupBoxRandomEquipment/btnClose",
};

// The card with the highest figure is taken. A weapon at level 2 gives 60 + 3 * 2 = 66 and so
// beats healing, which is worth 45 below half health and 1 above it.
int Appeal(int id) {
    const GachaController& perks = *GachaController::Instance();
    const PlayerCharacter& hero = CoreGame::Hero();
    if (id == Perk::kHp) return hero.hpCurr < hero.GetHp() / 2 ? 45 : 1;
    if (id == Perk::kGold) return 0;
    if (Perk::IsSpecial(id)) return 100;
    const int level = perks.GetLevelOfPerk(id);
    if (perks.IsActivePerk(id)) return (Perk::IsWeapon(id) ? 60 : 40) + 3 * level;
    const auto isOwned = [&](int active) { return perks.GetLevelOfPerk(active) > 0; };
    // A perk not yet owned gets 44 instead of 20 if EvoForIds ties it to one that the hero has.
    return level == 0 && std::ranges::any_of(perks.EvoForIds(id), isOwned) ? 44 : 20 + level;
}

class Autoplayer : public Object {
public:
    bool walks = true;

    void Frame() {
        const Ref<CoreGame> core = CoreGame::Instance();
        if (core && core->IsSetUp() && core->statusGame == TypeStatusGame::Play) {
            if (Time::Frame() % kLookEvery == 0) Fight();
            return;
        }
        LetGo();
        if (core && Time::Frame() % kTapEvery == 0) AnswerPopups();
    }

    void LetGo() {
        // The flag is cleared as it is read, so a second call feeds no second release.
        if (std::exchange(isSteering_, false)) Input::FeedRelease(Input::Position());
    }

private:
    void Fight() {
        // The direction holds until the next look, so it is chosen for the time of six frames.
        const Vec2 direction = steering_.Choose(kLookEvery * Time::kStep);
        const bool isUltimateDue = CoreGame::Hero().timeUntimate <= 0 && steering_.Pressure() >= kCrowd;
        // If the button cannot be reached, the hero goes on steering in this same look.
        if (isUltimateDue && Time::Frame() % kTapEvery == 0 &&
            Tap(screen::FindNode("ScreenGameplay/btnUltimate")))
            return;
        if (!walks || direction == Vec2{0, 0}) {
            LetGo();
            return;
        }
        if (!std::exchange(isSteering_, true)) Input::FeedPress(kThumb);
        // The shift makes up for the stick's offset: for direction (1, 0) the finger goes to (670,
        // 540).
        Input::FeedMove(kThumb + kStickShift + direction * kThumbTravel);
    }

    void AnswerPopups() {
        if (screen::Shows("PopupVictory") || screen::Shows("PopupFail")) return;
        if (screen::Shows("PopUpTutorial_1") || screen::Shows("PopupRewardMain")) {
            TapAt(kThumb);
            return;
        }
        // With no free card the node is null, Tap gives false, and the dismissals get their turn.
        if (Tap(BestFreeCard())) return;
        for (const std::string_view name : kDismissals) {
            if (Tap(screen::FindNode(name))) return;
        }
    }

    static Ref<Node> BestFreeCard() {
        List<Ref<CardPerkElement>> cards = FindAll<CardPerkElement>();
        // Cards that show the ad icon are not free and drop out before the choice.
        cards.RemoveIf([](const auto& card) { return card->iconAds && card->iconAds->IsActive(); });
        if (cards.empty()) return nullptr;
        return (*std::ranges::max_element(cards, {}, [](const auto& card) { return Appeal(card->Id()); }))
            ->node;
    }

    bool Tap(const Ref<Node>& node) {
        const std::optional<Vec2> point = node ? screen::Reach(*node) : std::nullopt;
        if (point) TapAt(*point);
        return point.has_value();
    }

    void TapAt(Vec2 point) {
        LetGo();
        Input::FeedPress(point);
        Input::FeedRelease(point);
    }

    Steering steering_;
    bool isSteering_ = false;
};

}  // namespace

void SetAutoplay(Driver& driver, Autoplay manner) {
    if (!driver.IsStarted()) throw Failure("the game is not started");
    Autoplayer& player = Service<Autoplayer>();
    // The old hooks go first, whatever the new manner, so a repeated call cannot make the player
    // act twice in a frame.
    player.LetGo();
    driver.beforeFrame.RemoveOwner(&player);
    driver.beforeTouch.RemoveOwner(&player);
    if (manner == Autoplay::Off) return;
    player.walks = manner == Autoplay::On;
    driver.beforeFrame.Add(&player, [&player] { player.Frame(); });
    // A touch from elsewhere finds the stick's finger lifted; the next look that walks presses it
    // again.
    driver.beforeTouch.Add(&player, [&player] { player.LetGo(); });
}

}  // namespace drive
