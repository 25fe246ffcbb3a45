/*
 * Turns one modifier of the daily challenge into changes to the running battle. Some cases of
 * `AddType` set a value once, while others register a callback on
 * `CoreGame::doSomethingUpdatePlayer` that goes on acting as the hero updates. The battle and the
 * hero must exist before the call, since both are used straight away. Periodic effects go through
 * `Repeat`, which counts frame time; the mini-boss pairs watch the clock of `levelSpawnMng`
 * instead.
 */
#include "profile/challenges/config_game_daily_challenge.h"

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle/core/followers.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/enemy_shield.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

constexpr int kFullRevival = 100;
constexpr float kHarderLevels = 1.25f;

constexpr float kIdleCheckSeconds = 0.2f;
// Moving less than this between two checks counts as standing still.
constexpr float kIdleDistance = 0.01f;
constexpr float kIdleDamage = 1;

constexpr float kSecondsBetweenMiniBosses = 30;
// On the wave clock.
constexpr std::array kMiniBossPairTimes{60.f, 120.f, 240.f};

// The hero's stats are fixed in this mode, so a share of the attack is a share of that fixed value.
void RaiseAttack(PlayerCharacter& hero, float share) {
    // The bonus is set, not added to, so callbacks can call this on each update without piling it
    // up, and a share of 0 takes it away again.
    ConfigCharacter& config = hero.BonusConfigCharacter;
    config.bonusAtk = static_cast<float>(config.atk) * share;
    // The weapon keeps a copy.
    hero.mainWeapon->atk = hero.GetAtk();
}

// One per cent of attack for every two per cent of hit points lost.
void RageWithWounds(PlayerCharacter& hero) {
    // With 150 of 200 hit points left, 25 per cent are lost; half of that, rounded down, is 12, so
    // the attack rises by 0.12. The clamp keeps hit points above the maximum from giving a
    // negative bonus.
    const float percentLost = Clamp((hero.GetHp() - hero.hpCurr) * 100 / hero.GetHp(), 0, 100);
    RaiseAttack(hero, std::floor(percentLost / 2) / 100);
}

// Above half of the hit points the hero gets 30 per cent more attack, and at exactly half or below
// 0.3 of bonus speed instead. Both fields are written each time, so crossing the line in either
// direction removes the other bonus.
void FightOrFlee(PlayerCharacter& hero) {
    const bool healthy = hero.hpCurr / hero.GetHp() > 0.5f;
    RaiseAttack(hero, healthy ? 0.3f : 0);
    hero.BonusConfigCharacter.bonusSpeed = healthy ? 0 : 0.3f;
}

// Runs `action` with the hero after `first` seconds of its updates, and then again every `interval`.
void Repeat(float first, float interval, std::function<void(PlayerCharacter&)> action) {
    // The countdown lives inside the callback, so each call of `Repeat` keeps its own time.
    CoreGame::doSomethingUpdatePlayer.Add(
        [countdown = first, interval, action = std::move(action)](PlayerCharacter& hero) mutable {
            // The update that takes the countdown below zero still returns; the action runs on the
            // next one. Even a `first` of 0 therefore waits for one update.
            if (countdown >= 0) {
                countdown -= Time::Delta();
                return;
            }
            action(hero);
            // The overshoot is dropped, so the real period is slightly longer than `interval`.
            countdown = interval;
        });
}

void PunishIdling() {
    Repeat(0, kIdleCheckSeconds, [last = Vec2{0, 0}](PlayerCharacter& hero) mutable {
        // Position is compared only from check to check, so a hero who moves and comes back to the
        // same spot within the 0.2 seconds is hit as well.
        if (Distance(hero.Position(), last) < kIdleDistance) hero.DoGetHit(kIdleDamage);
        last = hero.Position();
    });
}

void CallMiniBoss() {
    CoreGame::Instance()->levelSpawnMng->SpawnRandomMiniBoss();
}

void CallMiniBossPairs() {
    for (const float second : kMiniBossPairTimes) {
        // One callback for each time, with its own copy of `second`. Returning true ends it, so
        // each time brings a single pair.
        CoreGame::doSomethingUpdatePlayer.AddUntil([second](PlayerCharacter&) {
            if (CoreGame::Instance()->levelSpawnMng->timeUpdate <= second) return false;
            CallMiniBoss();
            CallMiniBoss();
            return true;
        });
    }
}

}  // namespace

void ConfigGameDailyChallenge::AddType(TypeDailyChallenge modifier) {
    using Modifier = TypeDailyChallenge;
    CoreGame& core = *CoreGame::Instance();
    PlayerCharacter& hero = CoreGame::Hero();
    ConfigCharacter& config = hero.BonusConfigCharacter;

    switch (modifier) {
        case Modifier::PerRandom: hero.LevelUpRandomPerk(ConfigGame::LevelAwakePower); break;
        // Only the first level-up of the battle gives the second pick, whatever the screen says.
        case Modifier::PerkLevelUp2Perk: core.levelUpMng->countIncrePerk = 2; break;
        case Modifier::BonusExp: config.bonusExp = 0.2f; break;
        case Modifier::BonusSpeed: config.bonusSpeed = 0.3f; break;
        // This case and the next both overwrite `bonusAtk` on each update, so they cannot work
        // together. The daily draw picks only one modifier from the hero's side.
        case Modifier::Olaf: CoreGame::doSomethingUpdatePlayer.Add(RageWithWounds); break;
        case Modifier::FixStatusCharacter: CoreGame::doSomethingUpdatePlayer.Add(FightOrFlee); break;
        case Modifier::Revival: hero.countRevival.push_back(kFullRevival); break;
        case Modifier::BonusRadius:
            config.bonusRadiusItem = 0.2f;
            hero.AdapterPasstive();
            break;
        case Modifier::BonusCCEff: config.bonusEffCC = 2; break;
        case Modifier::DecreAllDamageBullet: config.decreDamageBullet = 0.3f; break;
        case Modifier::DecreDamageEngage: config.decreDamagEngageEnemy = 0.5f; break;
        case Modifier::IncreDamagExtra:
            config.bonusCrit = 10;
            config.bonusDamageCrit = 0.5f;
            break;
        case Modifier::ShieldBlockDamage:
            core.myPool->CreatePool<EffEnemyShield>(30);
            config.countIgnoreDamage = 1;
            break;
        case Modifier::PerkX2HpMonster: config.bonusHpEnemy = 1; break;
        case Modifier::PerkX2SpeedMonster: config.bonusSpeedEnemy = 2; break;
        case Modifier::Dark: FindFirst<Dark>()->Show(); break;
        case Modifier::NotIdle: PunishIdling(); break;
        case Modifier::MoreExpToLevelUp:
            for (int& threshold : core.levelUpMng->UpGradeExp) {
                // Rounded down: a threshold of 5 becomes 6. The table is changed in place, so
                // applying this twice would compound the increase.
                threshold = static_cast<int>(static_cast<float>(threshold) * kHarderLevels);
            }
            break;
        case Modifier::SpawnMiniBoss:
            Repeat(kSecondsBetweenMiniBosses, kSecondsBetweenMiniBosses,
                   [](PlayerCharacter&) { CallMiniBoss(); });
            break;
        case Modifier::ImmuneEnemyCC: config.canEffectCC = true; break;
        case Modifier::FastTime: core.levelSpawnMng->speed = 2; break;
        case Modifier::SpawnMiniBoss124: CallMiniBossPairs(); break;
        case Modifier::NotAutoHP: config.canAutoHealthHp = true; break;
    }
}

}  // namespace game
