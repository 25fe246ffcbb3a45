/*
 * Plays a whole battle from launch to result and measures it, and builds the lists of matches to
 * play. `Play` seeds the driver, goes to the battle by script commands, turns on the autoplayer
 * and lets an Observer look at the game between frames until a result popup is up. The seed and
 * the save must be in place before the game starts; the weapon is swapped after the home script,
 * but before the battle.
 */
#include "drive/playthrough.h"

#include <sstream>

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/perks/gacha_controller.h"
#include "drive/autoplay.h"
#include "drive/screen.h"
#include "drive/script.h"
#include "hero/character/player_character.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/gear/equipment.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace drive {

namespace {

constexpr float kLongestBattle = 1800;
// The first chapter has a profile for each map, since every reward still counts for much there.
constexpr const char* kProfileOfFirstMaps[] = {"", "map1_2", "map1_3"};
constexpr const char* kProfileOfLaterChapters[] = {"chapter2", "chapter3", "chapter4", "late"};
// A challenge grows with the player's progress, so each difficulty is played at another stage of it.
constexpr const char* kProfileOfDifficulty[] = {"map1_2", "chapter3", "late"};

constexpr const char* kFirstLaunch = R"(
start
until-reachable 60 VideoGame/btnPlay
wait 0.5
tap VideoGame/btnPlay
wait 0.5
tap PopUpPolicy/btnAccept
until 10 PopUpTutorial_1
)";

void Do(Driver& driver, const std::string& commands) {
    std::istringstream script(commands);
    RunScript(driver, script, "playthrough");
}

// The tutorial returns early and uses nothing else of the match: no profile, hero or weapon. Paths
// are relative, so the run must start in the folder that holds `tests`.
void Enter(Driver& driver, const Match& match) {
    if (match.mode == TypeChallenge::Tutorial) return Do(driver, kFirstLaunch);

    if (!match.profile.empty()) driver.UseSave(fmt::format("tests/saves/{}.dat", match.profile));
    Do(driver, "include tests/journeys/include/home.drive");
    User& user = *User::Instance();
    for (const GearPtr& item : user.mEquipment->GetListUsing()) {
        // A worn piece with a card perk counts as the weapon. It is marked as not worn, and its
        // star and level go to the new one.
        if (match.weapon && item->GetIdCardPerk() >= 0) {
            item->mUsing = 0;
            const GearPtr other = user.mEquipment->AddMaterial(ToInt(*match.weapon), item->mCurrStar);
            other->mCurrLevel = item->mCurrLevel;
            other->mUsing = 1;
        }
    }
    if (match.mode == TypeChallenge::DailyChallenage) {
        // The day's modifiers and powers stand as drawn.
        user.mDailyChalenge->InitData();
        user.mDailyChalenge->mFile = match.level;
    }
    Do(driver, fmt::format("battle {} {} {} {}", EnumName(match.mode), match.chapter, match.level,
                           EnumName(match.hero)));
}

// Takes the battle's measure, frame by frame.
class Observer {
public:
    void Look() {
        const CoreGame& core = *CoreGame::Instance();
        const LevelSpawnMng& director = *core.levelSpawnMng;
        if (core.statusGame != TypeStatusGame::Play) return;

        outcome_.seconds += Time::kStep;
        // 0 stands for no level-up yet; `seconds` has just grown, so the recorded time cannot be 0
        // itself.
        if (outcome_.firstLevelUp == 0 && core.levelUpMng->expCurr >= core.levelUpMng->UpGradeExp.front())
            outcome_.firstLevelUp = outcome_.seconds;
        outcome_.mostEnemies = std::max(outcome_.mostEnemies, director.CountEnemy());
        // The upper bound is the lowest share so far, so the value only falls: after 0.6, a share
        // of 0.8 leaves 0.6, and 0.3 becomes the new lowest.
        outcome_.lowestHp = Clamp(CoreGame::Hero().hpCurr / CoreGame::Hero().GetHp(), 0, outcome_.lowestHp);

        // The exchange stands first so that it runs on each look during play and `wave_` keeps up.
        // Two boss waves in a row thus count as two fights, and the step added below belongs to
        // the new one.
        if (director.indexWave != std::exchange(wave_, director.indexWave) || !director.isBossWave)
            EndFight();
        if (director.isBossWave) fightSeconds_ += Time::kStep;
    }

    Outcome Finish(bool isWon) {
        // The fight that won the battle may still be open, because looks count nothing once play
        // has stopped. A fight still open at a loss is dropped.
        if (isWon) EndFight();
        outcome_.isWon = isWon;
        if (!isWon) outcome_.lowestHp = 0;
        outcome_.kills = CoreGame::Instance()->countEmenyDead;
        outcome_.perks = GachaController::Instance()->unlockedPerks.Count();
        return outcome_;
    }

private:
    void EndFight() {
        // No time means no open fight, so the calls from ordinary waves do nothing.
        if (fightSeconds_ == 0) return;
        ++outcome_.bosses;
        outcome_.bossSeconds += std::exchange(fightSeconds_, 0);
    }

    Outcome outcome_;
    int wave_ = 0;
    float fightSeconds_ = 0;
};

}  // namespace

List<Match> EveryLevel() {
    using enum TypeChallenge;
    List<Match> matches;
    for (const GameProgressItem& map : GameProgress::Campaign()) {
        const int chapter = map.mChapter + 1;
        const int level = map.mMap + 1;
        // The campaign counts from 0: chapter 1 and map 2 there give `Map2_3` with the profile
        // `chapter2`. The two tables allow for 3 maps in the first chapter and for 5 chapters.
        matches.push_back(
            {fmt::format("Map{}_{}", chapter, level), Traditional, chapter, level,
             chapter == 1 ? kProfileOfFirstMaps[map.mMap] : kProfileOfLaterChapters[chapter - 2]});
    }
    for (const TypeChallenge mode : {Survior, SuperBig, Destroyer, GoldFarm, DailyChallenage}) {
        for (int file = 0; file < std::ssize(kProfileOfDifficulty); ++file) {
            // Files 0, 1 and 2 are played as chapters 1, 3 and 5.
            matches.push_back({fmt::format("{}{}", EnumName(mode), file), mode, 1 + 2 * file, file,
                               kProfileOfDifficulty[file]});
        }
    }
    return matches;
}

List<Match> EveryHeroAndWeapon(const Match& base) {
    using enum TypeGearAccessory;
    List<Match> matches;
    for (const TypeGearAccessory weapon : {Shuriken, IronSword, BoxingGloves, MagicScepter, SensuFan,
                                           LazerSword, DoubleRevolver, MjolnirHammer}) {
        Match match = base;
        // The count of matches made so far picks the hero, and starts over when there are more
        // weapons than heroes.
        match.hero = static_cast<TypeCharacter>(matches.Count() % Heroes::kCount);
        match.weapon = weapon;
        match.name = fmt::format("{}_{}", Replace(std::string(EnumName(match.hero)), "Character", ""),
                                 EnumName(weapon));
        matches.push_back(match);
    }
    return matches;
}

Outcome Play(Driver& driver, const Match& match, uint64_t seed) {
    driver.SetSeed(seed);
    Enter(driver, match);
    SetAutoplay(driver, match.standsStill ? Autoplay::Standing : Autoplay::On);
    Observer observer;
    const bool hasEnded = driver.WaitUntil(kLongestBattle, [&] {
        observer.Look();
        return screen::Shows("PopupVictory") || screen::Shows("PopupFail");
    });
    if (!hasEnded) throw Failure(fmt::format("{} came to no result with seed {}", match.name, seed));
    return observer.Finish(screen::Shows("PopupVictory"));
}

}  // namespace drive
