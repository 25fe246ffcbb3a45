/*
 * Lifts or slides a boss onto a spot where the hero stood, and marks that spot first. The spot is
 * read once before each descent and not corrected on the way, so a hero who keeps moving can get
 * clear. The low leaps share Leap and add their own damage or fire around it, while the two high
 * ones rise first and aim again from above.
 */
#include "enemies/boss_skills/leap_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/shooting.h"
#include "enemies/actors/warnings.h"

namespace game {

Routine LeapSkill::Leap() const {
    constexpr float kCrouchSeconds = 0.3f;
    constexpr float kSpeed = 8;

    // Taken before the crouch. From 4 units away the hero has 0.3 seconds of crouch and 0.5 of
    // flight to get off the mark.
    const Vec2 target = HeroSpot();
    WaringToWard(target);
    co_await WindUp(kCrouchSeconds);
    co_await SlideTo(target, kSpeed);
    GameEff::ShakeScreen();
}

Routine SKillOpOp::Run() {
    constexpr float kDamageShare = 0.3f;
    enemy->PlayAnim(TypeAnim::Skill1);
    // Must come before the leap, so that the landing already carries the changed damage. The
    // boss's own attack returns when the run ends.
    ScaleContactDamage(kDamageShare);
    co_await Leap();
}

Routine SKillLizard::Run() {
    enemy->PlayAnim(TypeAnim::Skill3);
    co_await Leap();
    Fire();
}

void SKillLizard::Fire() const {
    constexpr int kScatterDegrees = 45;
    constexpr float kDamageShare = 0.1f;

    InforSkillEnemy::EffScaleInOut(*enemy);
    GameEff::ShowEff<EffStepGround>(*enemy);
    // Each flame gets its own quarter turn and strays at most 45 degrees into it, so neighbours
    // stay at least 45 degrees apart. A way of 90 with a roll of 30 flies at 120 degrees.
    for (const int way : {0, 90, -180, -90}) {
        const auto angle = static_cast<float>(way + Random::Int(0, kScatterDegrees));
        const auto flame =
            InforSkillEnemy::ShootBullet<BulletEnemyFreeFire>({.posStart = Origin(),
                                                               .direct = CoreGame::DirFromAngle(angle),
                                                               .size = 2,
                                                               .speed = 0.1f,
                                                               .timeLife = 10,
                                                               .damage = kDamageShare * HeroHp()});
        flame->ignoreArmor = true;
        flame->immumne = true;
    }
}

Routine SkillBossJump::Run() {
    constexpr Vec2 kRise{0, 20};
    constexpr float kCrouchSeconds = 0.7f;
    constexpr float kHangSeconds = 1;
    constexpr float kLandingSeconds = 0.8f;

    enemy->PlayAnim(TypeAnim::Skill1);
    const Vec2 up = Origin() + kRise;
    Stomp();
    co_await WindUp(kCrouchSeconds);
    co_await FlyTo(up);
    co_await Seconds(kHangSeconds);

    const Vec2 target = HeroSpot();
    // Takes over the hero's x but keeps the height, so the boss comes down vertically onto the
    // target.
    enemy->SetPosition({target.x, Origin().y});
    // The mark may be gone before the run ends, hence the test. Tying it to the end also removes
    // it when the fall is interrupted.
    AtEnd([mark = UseRef<EffWaring>(WaringToWard(target))] {
        if (mark) mark->Destroy();
    });
    co_await FlyTo(target);

    enemy->PlayAnim(TypeAnim::Skill2);
    Stomp();
    co_await Seconds(kLandingSeconds);
}

Routine SkillBossJump::FlyTo(Vec2 target) const {
    constexpr float kUnitsPerFrame = 1;
    while (!IsAt(target)) {
        // Goes by frames and not by seconds: the rise of 20 units takes 20 frames, whatever their
        // length.
        enemy->SetPosition(MoveTowards(Origin(), target, kUnitsPerFrame));
        co_await NextFrame();
    }
}

void SkillBossJump::Stomp() const {
    constexpr Vec2 kDustOffset{0, -0.1f};
    GameEff::ShowEff<EffBoss>(Origin() + kDustOffset);
    GameEff::ShakeScreen();
}

Routine SkillEnemyUmboo1::Run() {
    constexpr int kLeaps = 5;
    constexpr float kWalkSeconds = 2;
    constexpr float kCrouchSeconds = 1;
    constexpr Vec2 kAboveHero{0, 15};
    constexpr float kRiseSpeed = 20;
    constexpr float kHangSeconds = 0.3f;
    constexpr float kFallSpeed = 30;

    Crouch();
    co_await NextFrame();
    for (int done = 0; done < kLeaps; ++done) {
        // Only the first walk is cut to one step, so five leaps have four walks of 2 seconds
        // between them.
        co_await WalkFor(done == 0 ? Time::kStep : kWalkSeconds);
        Crouch();
        co_await WindUp(kCrouchSeconds);
        co_await SlideTo(HeroSpot() + kAboveHero, kRiseSpeed);

        // Read again at the top, because the hero may have moved during the rise. If it has not,
        // the fall of 15 units at 30 a second takes 0.5 seconds, which with the hang gives 0.8
        // seconds of warning.
        const Vec2 target = HeroSpot();
        WaringToWard(target);
        co_await WindUp(kHangSeconds);
        co_await SlideTo(target, kFallSpeed);
        enemy->PlayAnim(TypeAnim::Move);
        ShowSmoke(false);
        GameEff::ShakeScreen();
    }
}

void SkillEnemyUmboo1::Crouch() {
    enemy->PlayAnim(TypeAnim::Skill1);
    ShowSmoke(true);
}

}  // namespace game
