/*
 * Carries a boss from its entrance through the chase and its skills to its death. `Initialze`
 * resets the look and lifts it above the landing spot, and the first `DoUpdateCharacter` starts
 * the fall. After the intro, each frame handles death, then effects, and then either the cooldowns
 * and the walk or the steps of the running skill, with `actionActiveSkill` as the switch. Hits
 * come in through the `DoGetHit...` methods, which tint or freeze the skeleton and leave it to the
 * effect's `onEnd` to undo that.
 */
#include "enemies/actors/enemy_mini_boss.h"

#include "battle/core/game_eff.h"
#include "battle/waves/level_spawn_mng.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kIntroSeconds = 1.5f;
constexpr Vec2 kLandingFromHero{0, 3};
constexpr Vec2 kFallFrom{0, 10};
constexpr float kFallSeconds = 1.5f;

constexpr float kHitFlashSeconds = 0.2f;
constexpr float kDeathSeconds = 0.5f;
constexpr Vec2 kDeathEffectOffset{0, -0.3f};
// The blast is drawn for a body of this radius; a hatchling's must not cover the field.
constexpr float kFullBlastRadius = 0.85f;

}  // namespace

REGISTER_COMPONENT(EnemyMiniBoss);

EnemyMiniBoss::EnemyMiniBoss() : EnemyMiniBoss(Clips{}) {}

void EnemyMiniBoss::OnCreate() {
    // `Initialze` reads this flag, so whoever wants no entrance must clear it after creation and
    // before the set-up.
    onEff = true;
    BaseEnemy::OnCreate();
}

void EnemyMiniBoss::OnUnActive() {
    // The list owns the skills, so they are dismissed while they still exist; `clear` destroys
    // them.
    DismissSkills();
    allskills.clear();
    BaseEnemy::OnUnActive();
    // `Initialze` does not renew the intro, so the next life gets its 1.5 seconds here, as long as
    // the fall takes.
    time = kIntroSeconds;
    speedIncre = 0;
    animCurr = TypeAnim::Idle;
}

void EnemyMiniBoss::Initialze() {
    // Subclasses add their skills after this call, so a set-up that kept the old list would double
    // them.
    DismissSkills();
    allskills.clear();
    animSkeleton = transLayer->Get<Skeleton>();
    // The last life may have ended in a stun, with a yellow tint and time standing still.
    animSkeleton->ClearTrack(1);
    animSkeleton->SetTint(colors::kWhite);
    animSkeleton->timeScale = 1;
    BaseEnemy::Initialze();

    body->kinematic = true;
    // Recorded once only. A life that ended in mid-fall leaves the look too high, and taking that
    // as its rest would raise it further.
    if (!lookRest_) lookRest_ = transLayer->LocalPosition();
    transLayer->SetLocalPosition(*lookRest_);
    // The fall waits for the first update, so that the warning appears where the boss stands by
    // then.
    entranceDue_ = onEff;
    if (onEff) PrepareEntrance();
}

void EnemyMiniBoss::PrepareEntrance() {
    const TypeModeGamePlay map = CoreGame::Instance()->typeModeGamePlay;
    // With the hero at (2, 5) the spot is (2, 8), or (0, 8) on the strip, before it is clamped to
    // the map. The square map ignores the hero and uses the origin.
    Vec2 landing = Hero().Position() + kLandingFromHero;
    if (map == TypeModeGamePlay::Vertical) landing.x = 0;
    SetPosition(map == TypeModeGamePlay::Square ? Vec2{0, 0} : CoreGame::ClampPos(landing));
    // Only the look goes up; the enemy itself is already at the landing spot.
    transLayer->SetLocalPosition(*lookRest_ + kFallFrom);
}

void EnemyMiniBoss::StartEntrance() {
    GameEff::WaringToWard(Position());
    // The look lands when the tween completes, and only then do the blast, the shake and the push
    // follow.
    Tween::LocalMove(*transLayer, *lookRest_, kFallSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        GameEff::ShowEff<EffBoss1>(Position());
        GameEff::ShakeScreen();
        CoreGame::Instance()->DoPushAway(*this);
    });
}

void EnemyMiniBoss::DoUpdateCharacter() {
    if (std::exchange(entranceDue_, false)) StartEntrance();
    // This return comes before the checks for death and effects, so both wait for the intro to
    // end. The frame that uses up the time still returns.
    if (time > 0) {
        time -= Time::Delta();
        return;
    }

    // Renewed before `Move`, where a `Pulsing` boss adds its change.
    mPercentSpeed = 1;
    DoUpdateLayer();
    if (UpdateDeath()) return;
    if (hpCurr <= 0) {
        isDead = true;
        return DoDead(kDeathSeconds);
    }
    // When this answers true the frame ends here, so cooldowns, walk and skill steps all stand
    // still.
    if (UpdateEffects()) return;

    if (!actionActiveSkill) {
        DoUpdateSkill();
        Move();
        // A skill that has just started does not stop this frame's walk; its steps take over from
        // the next frame.
        actionExtraUpdate();
    } else if (!IsCrowdControl()) {
        actionActiveSkill();
        Flip();
    }
}

void EnemyMiniBoss::DoUpdateSkill() {
    for (const auto& skill : allskills) {
        skill->DoUpdateSkill();
    }
}

// It neither renews the speed factor nor looks at death or cooldowns. `Move` is virtual, so a
// subclass's trail or shot timer runs on as well.
void EnemyMiniBoss::DoUpdateCharacterManually() {
    DoUpdateLayer();
    if (UpdateEffects() || IsCrowdControl()) return;
    Flip();
    Move();
}

float EnemyMiniBoss::GetSpeed() const {
    // A `speedIncre` of 0.5 turns a base speed of 2 into 3.
    return BaseEnemy::GetSpeed() * (1 + speedIncre);
}

void EnemyMiniBoss::Stop() {
    BaseEnemy::Stop();
    animSkeleton->timeScale = 0;
}

void EnemyMiniBoss::Resume() {
    BaseEnemy::Resume();
    // A stun also holds the time scale at 0, and its own end sets it going again.
    if (!IsContainEffHit(TypeEffect::Stun)) animSkeleton->timeScale = 1;
}

BaseSkillEnemy& EnemyMiniBoss::AddSkill(std::unique_ptr<BaseSkillEnemy> skill, std::string key,
                                        float cooldown, Vec2 band) {
    skill->enemy = this;
    skill->keySkill = std::move(key);
    // Both start at the full cooldown, so a new skill is not ready at once.
    skill->time = skill->timeDelaySkill = cooldown;
    skill->rangeActiveSkill = band;
    // The reference outlives later additions, because the list holds pointers, but not a `clear`.
    return *allskills.emplace_back(std::move(skill));
}

BaseSkillEnemy* EnemyMiniBoss::GetSkill(const std::string& key) const {
    for (const auto& skill : allskills) {
        if (skill->keySkill == key) return skill.get();
    }
    Log::Debug("{} None SKill {}", ConfigGame::Notice, key);
    return nullptr;
}

void EnemyMiniBoss::ResetSkill(const std::string& key) const {
    if (BaseSkillEnemy* skill = GetSkill(key)) skill->ResetSkill();
}

void EnemyMiniBoss::ResetAllSkills() {
    if (!actionActiveSkill) return;
    for (const auto& skill : allskills) {
        skill->ResetSkill();
    }
}

void EnemyMiniBoss::DismissSkills() {
    for (const auto& skill : allskills) {
        skill->Dismiss();
    }
}

// Seconds and force are dropped: a boss takes the damage and is not pushed.
void EnemyMiniBoss::DoGetHitKnockBack(float, float, float damage) {
    DoGetHit(damage);
}

void EnemyMiniBoss::DoGetHitStun(float seconds, float damage) {
    // A new stun replaces the old one instead of adding to it.
    RemoveEff(TypeEffect::Stun);
    if (IsImmuneToControl()) return DoGetHit(damage);
    // This callback refers to the parameters of this call, so it must run before `DoGetHit`
    // returns. The `onEnd` inside outlives the call and holds only `this`.
    DoGetHit(damage, [&] {
        animSkeleton->SetTint(colors::kYellow);
        animSkeleton->timeScale = 0;
        AddEff({.typeEff = TypeEffect::Stun, .seconds = seconds, .holds = true, .onEnd = [this] {
                    animSkeleton->SetTint(colors::kWhite);
                    animSkeleton->timeScale = 1;
                }});
    });
}

// A boss's speed factor is renewed every frame, so a slow only tints it and plants its feet.
void EnemyMiniBoss::DoGetHitSlow(float seconds, float percentSlow, float damage) {
    RemoveEff(TypeEffect::Slow);
    // The share is what remains of the speed, so 1 or more is no slow at all.
    if (percentSlow >= 1 || IsImmuneToControl()) return DoGetHit(damage);
    DoGetHit(damage, [&] {
        animSkeleton->SetTint(colors::kBlue);
        // The earlier state is kept because not every boss is kinematic: `EnemyMiniBossScorpion2`
        // must get its false back.
        const bool wasKinematic = std::exchange(body->kinematic, true);
        AddEff({.typeEff = TypeEffect::Slow, .seconds = seconds, .onEnd = [this, wasKinematic] {
                    animSkeleton->SetTint(colors::kWhite);
                    body->kinematic = wasKinematic;
                }});
    });
}

void EnemyMiniBoss::DoDead(float timeWaitTodead) {
    isDead = true;
    DismissSkills();
    // The dead run no effects, and these would tint or freeze the death.
    for (const TypeEffect effect : {TypeEffect::Stun, TypeEffect::Slow, TypeEffect::Hit}) {
        RemoveEff(effect);
    }
    BaseEnemy::DoDead(timeWaitTodead);
    SpawnItem();
    ++CoreGame::Instance()->countEmenyDeadBoss;
    // A body of radius 0.425 gets a blast at half scale.
    const float blast = node->Get<CircleCollider>()->radius / kFullBlastRadius;
    GameEff::ShowEff<EffBossDead>(Position() + kDeathEffectOffset)->node->SetScale(blast);
}

void EnemyMiniBoss::SpawnItem() {
    if (CoreGame::typeChallenge == TypeChallenge::Destroyer) return;
    Drop(TypeItem::ItemMaget, kMagnetOffset);
    Drop(TypeItem::ItemHealth, kHeartOffset);
    Drop(TypeItem::ItemBox);
}

void EnemyMiniBoss::DropBossLoot(bool onlyHeart) {
    CoreGame& core = *CoreGame::Instance();
    // Comes before the return, so these pieces fall even in the `Destroyer` challenge and at the
    // end of a wave.
    core.SpawnFrag(*this);
    if (CoreGame::typeChallenge == TypeChallenge::Destroyer || core.levelSpawnMng->isEndWave) return;
    if (!onlyHeart) {
        Drop(TypeItem::ItemMaget, kMagnetOffset);
        Drop(TypeItem::ItemBox);
        core.SpawnFragRandomFragmentAndEquip(*this);
    }
    Drop(TypeItem::ItemHealth, kHeartOffset);
}

void EnemyMiniBoss::Drop(TypeItem kind, Vec2 offset) const {
    CoreGame::Instance()->levelSpawnMng->DropItem(kind, Position() + offset);
}

void EnemyMiniBoss::Play(const Clip& clip) const {
    // A clip without a name leaves the current animation running.
    if (clip.name) animSkeleton->SetAnimation(clip.track, clip.name, clip.loop);
}

void EnemyMiniBoss::AnimDead() {
    // Whatever plays on track 1 would otherwise go on over the death on track 0.
    animSkeleton->ClearTrack(1);
    Play({"die"});
}

void EnemyMiniBoss::AnimHit() {
    RemoveEff(TypeEffect::Hit);
    animSkeleton->SetTint(colors::kRed);
    AddEff({.typeEff = TypeEffect::Hit, .seconds = kHitFlashSeconds, .onEnd = [this] {
                animSkeleton->SetTint(colors::kWhite);
            }});
}

}  // namespace game
