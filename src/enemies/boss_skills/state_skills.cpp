/*
 * Switches a boss into a temporary state, or heals it. The shield, sprint and visibility skills
 * turn their state on, leave the undoing to Linger and end their own run. The lava skill instead
 * holds its run through melting, chasing and rising, about 5.7 seconds in all, and resets its
 * speed through AtEnd. During those phases it calls Seep each frame, and a countdown there spaces
 * out the puddles.
 */
#include "enemies/boss_skills/state_skills.h"

#include "battle/core/eff_text.h"
#include "enemies/actors/shooting.h"
#include "enemies/bosses/cave_bosses.h"
#include "enemies/bosses/rogue_bosses.h"
#include "enemies/bosses/volcano_bosses.h"

namespace game {

namespace {

constexpr float kStateSeconds = 5;
constexpr float kSprintBonus = 3;
// Of the hero's full health: what the molten lava boss, and each of its puddles, costs.
constexpr float kLavaDamageShare = 0.1f;

}  // namespace

void ShieldSkill::RaiseShield(bool& isUp, Node& picture) {
    const auto show = [&isUp, &picture](bool up) {
        isUp = up;
        picture.SetActive(up);
    };
    show(true);
    // The callback keeps references to the flag and the picture after this call has returned, so
    // both must belong to the boss and never be locals.
    Linger(kStateSeconds, [show] { show(false); });
}

Routine EnemySkillShield::Run() {
    auto& elephant = Boss<EnemyBossElephan>();
    RaiseShield(elephant.shiled, *elephant.effShield);
    co_return;
}

Routine SkillShieldDamage::Run() {
    auto& goblin = Boss<EnemyBossGolbin>();
    RaiseShield(goblin.shieldDamage, *goblin.effDecreDamage);
    co_return;
}

Routine SkillBossLizardFastMove::Run() {
    ShowSmoke(true);
    // Set outright, not added, so a second sprint during the first still gives 3 and not 6.
    enemy->speedIncre = kSprintBonus;
    Linger(kStateSeconds, [this] { enemy->speedIncre = 0; });
    co_return;
}

Routine SkillBossVisiable::Run() {
    auto& lizard = Boss<EnemyBossLizard>();
    lizard.UnVisiable();
    co_await NextFrame();
    Linger(kStateSeconds, [&lizard] {
        // The lizard may have died while the state lasted, and a dead one is left as it is.
        if (!lizard.isDead) lizard.Visiable();
    });
}

Routine SKillAutoHeal::Run() {
    constexpr float kHealedShare = 0.25f;
    // Taken from the maximum, whatever has been lost: 400 gives 100.
    const float amount = kHealedShare * enemy->hpInit;
    enemy->AddHealth(amount);
    CoreGame::Instance()->Take<EffText>()->SetText("+" + ToText(amount), Origin(), colors::kRed);
    co_return;
}

Routine SkillBossLava1::Run() {
    constexpr float kMeltSeconds = 0.7f;
    constexpr float kChaseSeconds = 4;
    constexpr float kRiseSeconds = 1;

    enemy->PlayAnim(TypeAnim::Skill1);
    HideFromTargeting();
    enemy->speedIncre = kSprintBonus;
    AtEnd([this] { enemy->speedIncre = 0; });
    ScaleContactDamage(kLavaDamageShare);
    // The countdown is a member and would otherwise carry over from the run before.
    puddleDelay_ = 0;
    co_await NextFrame();

    co_await EachFrameFor(kMeltSeconds, [this] { Seep(); });
    enemy->PlayAnim(TypeAnim::Move);
    co_await EachFrameFor(kChaseSeconds, [this] {
        Seep();
        enemy->Move();
    });
    enemy->PlayAnim(TypeAnim::Skill2);
    co_await EachFrameFor(kRiseSeconds, [this] { Seep(); });
}

void SkillBossLava1::Seep() {
    constexpr float kPuddleInterval = 1;
    constexpr float kPuddleSeconds = 10;

    // Zero still counts as waiting: the first call only takes the delay below zero, and a later
    // one drops the puddle.
    if (puddleDelay_ >= 0) {
        puddleDelay_ -= Time::Delta();
        return;
    }
    puddleDelay_ = kPuddleInterval;
    InforSkillEnemy::SpawnChemical2(Origin(), kLavaDamageShare * HeroHp(), kPuddleSeconds);
}

}  // namespace game
