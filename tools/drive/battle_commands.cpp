/*
 * Gives drive scripts their commands for starting and shaping a battle, and sums up the running
 * one as JSON. The handlers read their arguments by position and mostly change the game's objects
 * directly, while autoplay is passed on to SetAutoplay. Commands that need a battle throw Failure
 * without one; the summary is null instead.
 */
#include "drive/battle_commands.h"

#include <nlohmann/json.hpp>

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/perks/gacha_controller.h"
#include "drive/autoplay.h"
#include "enemies/actors/base_enemy.h"
#include "framework/ui/popup_loading.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/user.h"

namespace drive {

namespace {

constexpr float kLongestLoad = 20;

Ref<CoreGame> FindBattle() {
    const Ref<CoreGame> core = CoreGame::Instance();
    // A battle that exists but is not yet set up counts as none, so no command touches it half
    // made.
    return core && core->IsSetUp() ? core : nullptr;
}

CoreGame& RequireBattle() {
    if (!FindBattle()) throw Failure("no battle is running");
    return *FindBattle();
}

void Battle(Driver& driver, const Arguments& arguments) {
    const auto mode = arguments.Enumerator<TypeChallenge>(0);
    const int chapter = arguments.Int(1);
    const int level = arguments.Int(2);
    const auto hero = arguments.Enumerator<TypeCharacter>(3);

    // Straight after `start` the game is still choosing its first scene, and would overrule this one.
    driver.Frame();
    // The day's draw is otherwise made by the screen that offers the battle.
    if (mode == TypeChallenge::DailyChallenage) User::Instance()->mDailyChalenge->InitData();
    const Ref<PopUpLoading> loading = PopUpLoading::Instance();
    const Ref<CoreGame> previous = FindBattle();
    // Captured by copy, since the call may come while the wait below runs its frames.
    loading->LoadScence(kBattleScene, [=] { CoreGame::Instance()->Intialize(chapter, level, hero, mode); });
    if (!driver.WaitUntil(kLongestLoad, [&] { return !previous && FindBattle() && !loading->IsActive(); }))
        throw Failure("the battle did not start");
}

void Spawn(Driver&, const Arguments& arguments) {
    const auto kind = arguments.Enumerator<TypeEnemy>(0);
    LevelSpawnMng& director = *RequireBattle().levelSpawnMng;
    director.CreatePool(kind);
    for (int i = 0; i < arguments.Int(1); ++i) {
        director.GetEmemy(kind);
    }
}

// Another weapon takes the place of the hero's own.
void RaisePerk(Driver&, const Arguments& arguments) {
    const int id = arguments.Int(0);
    PlayerCharacter& hero = *RequireBattle().PlayerCharacter;
    GachaController& model = *GachaController::Instance();
    const auto* card = model.DATA_CARD_PERK->FindCard(id);
    // Checked before anything is changed, so a wrong number leaves the hero as it was.
    if (!card && !model.DATA_CARD_PERK->FindSpecial(id))
        throw Failure(fmt::format("there is no perk {}", id));
    // The weapon that the hero already holds skips this and is only raised.
    if (Perk::IsWeapon(id) && id != model.idDefault) {
        hero.TakeUpWeapon(static_cast<TypeWeapon>(id));
        model.unlockedPerks.RemoveIf([](const UnlockedPerk& perk) { return Perk::IsWeapon(perk.id); });
        model.InitDefaultData(id);
    }
    // Ordinary cards stop at their top level; a special perk has no card here and so no such
    // limit. From level 2, a wish for 6 with a top of 5 makes three calls, and a wish below the
    // present level makes none.
    const int wanted = card ? std::min(arguments.Int(1), card->TopLevel()) : arguments.Int(1);
    // The level is counted here and not read again, so the loop ends even if an unlocking changes
    // nothing.
    for (int level = model.GetLevelOfPerk(id); level < wanted; ++level) {
        model.TryUnlockingPerk(id);
    }
}

// The hero is still hit, and whatever reacts to that still does; but it has every hit point back as each hit
// returns, before anything can find it dead, and is whole from the moment it is made immortal.
void Immortal(Driver&, const Arguments& arguments) {
    // An empty type of its own, whose one shared object serves as the owner by which the hook is
    // found and removed.
    struct Blessing : Object {};
    const Blessing& owner = Service<Blessing>();
    PlayerCharacter& hero = *RequireBattle().PlayerCharacter;
    // Comes before the check for "off", so "off" is just the removal, and a second "on" replaces
    // the hook instead of adding another.
    hero.actionHitOver.RemoveOwner(&owner);
    if (!arguments.IsOn(0)) return;
    const auto heal = [&hero] { hero.hpCurr = hero.GetHp(); };
    // A hero already dead is not given hit points.
    if (!hero.isDead) heal();
    hero.actionHitOver.Add(&owner, heal);
}

double Hundredths(float value) {
    return std::round(value * 100.0) / 100;
}

// A row holds the word, the form of its arguments and the handler. Autoplay::Standing cannot be
// asked for from here, as the word takes on or off.
constexpr Command kCommands[] = {
    {"battle", "MODE I I HERO", Battle},
    {"autoplay", "on|off",
     [](Driver& driver, const Arguments& in) {
         SetAutoplay(driver, in.IsOn(0) ? Autoplay::On : Autoplay::Off);
     }},
    {"spawn", "KIND I", Spawn},
    {"perk", "I I", RaisePerk},
    {"immortal", "on|off", Immortal},
};

}  // namespace

// The span points at the static table, so it stays valid as long as the program runs.
std::span<const Command> BattleCommands() {
    return kCommands;
}

nlohmann::ordered_json BattleState() {
    const Ref<CoreGame> core = FindBattle();
    if (!core) return nullptr;
    // Pairs that begin with a string make a JSON object, and the ordered kind keeps them in this
    // order when printed.
    return {
        {"status", EnumName(core->statusGame)},
        {"time", Hundredths(core->levelSpawnMng->timeUpdate)},
        {"kills", core->countEmenyDead},
        {"level", core->levelUpMng->level},
        {"hp", Hundredths(core->PlayerCharacter->hpCurr)},
        {"enemies", core->levelSpawnMng->CountEnemy()},
        {"bullets", core->allBullet.Count()},
        {"pickups", core->allItem.Count()},
        {"damage", std::llround(CoreGame::PerkDamakgeInfo.Total())},
    };
}

}  // namespace drive
