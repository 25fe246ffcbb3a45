// The battle's set-up and its error guard.
#include "battle/core/core_game.h"

#include "battle/core/ctrl_level_up.h"
#include "battle/core/data_game.h"
#include "battle/core/items.h"
#include "battle/core/map_spawn.h"
#include "battle/core/ui_process.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "battle_screens/perks/perk_popups.h"
#include "enemies/actors/base_enemy.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/battle_support/preb_mananger.h"
#include "framework/core/config.h"
#include "framework/native/analytics.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "hero/character/player_character.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "home/gear/gear_box.h"
#include "profile/progress/game_progress.h"
#include "profile/shop/box_in_game.h"
#include "profile/user.h"

namespace game {

REGISTER_COMPONENT(CoreGame);
REGISTER_COMPONENT(DataGame);

void CoreGame::Describe(Fields& fields) {
    REQUIRED(myPool, levelSpawnMng, levelUpMng, mapSpawn, transText, allSkillActive, allSkillPasstive);
}

// There is a hero only once `SetUp` has made one, so nothing that runs earlier may call this.
PlayerCharacter& CoreGame::Hero() {
    return *Instance()->PlayerCharacter;
}

void CoreGame::Start() {
    // The scene was opened by itself, so nobody else will set it up.
    if (!User::Instance()) Intialize(1, 0, TypeCharacter::CharacterFighter, TypeChallenge::Survior);
}

// Physics is switched on again for whatever follows, whatever state the battle left it in.
void CoreGame::OnDestroy() {
    Physics::SetRunning(true);
}

// The action fires when focus comes back, not when it goes, so a battle in play is paused on the
// player's return.
void CoreGame::OnApplicationFocus(bool focused) {
    if (focused) actionLoseFocusGame();
}

// An exception in any step is reported here and goes no further. The steps after it are skipped,
// so `isSetUp_` is set only when everything before it succeeded.
void CoreGame::Intialize(int chapter, int level, TypeCharacter typeCharacter, TypeChallenge mode) {
    try {
        SetUp(chapter, level, typeCharacter, mode);
    } catch (const std::exception& error) {
        ReportError("QVERRSTART", "", error);
    }
}

void CoreGame::SetUp(int chapter, int level, TypeCharacter typeCharacter, TypeChallenge mode) {
    typeChallenge = mode;
    chapterGame = chapter;
    levelGame = level;
    PerkDamakgeInfo = {};
    BaseEnemy::isExplosion = false;
    // Must come before the hero, the skills and the map are set up: a handler that they add would
    // be lost if the hooks were cleared later.
    ClearHooks();
    ConfigGame::SetLayerRules();
    if (const auto user = User::Instance()) {
        user->mBoxInGame->InitData();
        // The index counts from 0 where the pass counts from 1: pass 3 gives index 2. Without a
        // user it keeps its value.
        indexMap = user->mGamePrg->GetIdxPass() - 1;
    }

    UIMoveJoystick::Instance()->Intialize();
    resourceGame = {};
    PlayerCharacter = PrebMananger::GetPrebByHeroees(typeCharacter);
    PlayerCharacter->SetPosition({0, 0});
    ShowHud(typeCharacter);
    AddLifecycleHandlers();

    myPool->Intialize();
    allCharacter = FindAll<BaseCharacter>();
    // `FindAll` also finds the hero, who is initialised separately below; left in the list, he
    // would be initialised twice and count among the others.
    allCharacter.Remove(PlayerCharacter);
    allItem = FindAll<BaseItem>();
    levelSpawnMng->Intialize();
    levelUpMng->Intialize();
    PlayerCharacter->Initialze();
    ScreenGameplay::uiGamePlay->UIProcess->Load(*levelSpawnMng);
    SortEnemy();
    for (const auto& character : allCharacter) {
        character->Initialze();
    }
    for (const auto& item : allItem) {
        item->Initlize();
    }
    mapSpawn->Intialize();

    isSetUp_ = true;
    // The logic runs at a fixed 60 frames a second whatever the display does; only the screen is asked.
    if (const auto& keepAwake = Engine::GetHost().keepAwake) keepAwake(true);
    // Handlers run once, with the battle complete, and are then dropped so that a later set-up
    // does not run them again.
    actionAfterSetUp();
    actionAfterSetUp.Clear();
}

void CoreGame::ShowHud(TypeCharacter typeCharacter) {
    // The action is static, so a handler from an earlier battle, with its old screen, would still
    // be in it.
    ScreenGameplay::actionUpdateUI.Clear();
    const Ref<ScreenGameplay> hud = ScreenUI::Instance()->Show<ScreenGameplay>(ShowType::DissmissCurrent);
    hud->Intialize(typeCharacter);
    ScreenGameplay::actionUpdateUI.Add(this, [this, hud] {
        const int seconds = static_cast<int>(levelSpawnMng->timeUpdate);
        // Part seconds are cut off and minutes wrap at the hour: 125.9 shows as 02:05, and 3600 as
        // 00:00.
        hud->txtTime->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
        hud->txtKill->text = std::to_string(countEmenyDead);
        hud->txtGold->text = std::to_string(resourceGame.gold);
    });
}

void CoreGame::AddLifecycleHandlers() {
    actionLoseFocusGame.Set([this] {
        // A battle in any other status is left as it is, and the tutorial is not paused by a
        // change of focus.
        if (statusGame == TypeStatusGame::Play && typeChallenge != TypeChallenge::Tutorial) PauseGame();
    });
    actionPauseGame.Add([this] { OnPause(); });
    actionResume.Add([this] { OnResume(); });
    actionLevelUpSkillStart.Add([this] { OnLevelUp(); });
    actionLuckySpin.Add([this](bool firstBox) { OnLuckySpin(firstBox); });
    actionGameOver.Add([this] { OnHeroDeath(); });
    actionWinGame.Add([this] { Win(); });
    if (typeChallenge == TypeChallenge::Traditional) actionUpdateGame.Add([this] { OfferTimedBox(); });
}

// Runs with every `actionUpdateGame` of a `Traditional` battle, and ends early while no box is due
// or there is no user.
void CoreGame::OfferTimedBox() {
    const auto user = User::Instance();
    if (!user) return;
    const auto kind = user->mBoxInGame->GetTypeBox(static_cast<int>(levelSpawnMng->timeUpdate));
    if (kind == BoxInGame::TypeBox::None) return;

    const Ref<ItemBoxIAP> box = Spawn<ItemBoxIAP>();
    box->Initlize();
    box->action = [this, kind] {
        // The pause and the popup wait in the queue instead of happening inside the box's own
        // action. `kind` is copied, so the popup matches the box that was offered even if another
        // kind would be due by then. The next box's time is drawn only when this step runs, not
        // when the box appears.
        AddQueue([this, kind] {
            PauseGame();
            User::Instance()->mBoxInGame->GenNextTimeShow();
            if (kind == BoxInGame::TypeBox::Perk) {
                PopupUI::Instance()->Show<PopupRandomBoxPerk>(ShowType::DissmissCurrent);
            } else {
                PopupUI::Instance()->Show<PopupBoxRandomEquipment>(ShowType::DissmissCurrent);
            }
        });
    };
}

void CoreGame::ReportError(const std::string& key, const std::string& when, const std::exception& error) {
    // `when` follows the mode with no separator, so a caller that passes one must include its own.
    // From `Intialize` it is empty: chapter 1, level 0 in `Survior` gives "Map: 1-0-Survior." and
    // then the error's text.
    const std::string report = fmt::format("Map: {}-{}-{}{}.{}", chapterGame, levelGame,
                                           EnumName(typeChallenge), when, error.what());
    Log::Error("{} {}", key, report);
    // A video build stops in the error status and shows the bare error text on screen; other
    // builds send the full report on and leave the status alone.
    if (Config::BUILD_VIDEO) {
        statusGame = TypeStatusGame::ErrorGame;
        PopupUI::Instance()->Show<PopUpError>(ShowType::DissmissCurrent)->txt->text = error.what();
    } else {
        GameHelper::LogError(key, report);
    }
}

}  // namespace game
