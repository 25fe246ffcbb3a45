/*
 * Counts a skill's cooldown down, then plays its routine piece by piece. `ActiveSkill` wraps the
 * routine and hooks `Step` into the boss's `actionActiveSkill`, and `Proceed` carries it to its
 * next wait. Whichever way a run ends, it goes through `EndRun`, which unhooks it and runs its
 * clean-ups. What was given to `Linger` is kept apart from the run and has its own timer.
 */
#include "enemies/boss_skills/base_skill_enemy.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/warnings.h"
#include "engine/scene/routine_run.h"
#include "hero/character/player_character.h"

namespace game {

void BaseSkillEnemy::DoUpdateSkill() {
    const float distance = Distance(Origin(), HeroSpot());
    // Outside the band the cooldown pauses and keeps what is left of it.
    if (distance < rangeActiveSkill.x || distance > rangeActiveSkill.y) return;
    if (time < 0) {
        // `time` stays below zero during the run and is refilled only when that ends, so a further
        // call within the band would start the skill over.
        ActiveSkill();
    } else {
        time -= Time::Delta();
    }
}

void BaseSkillEnemy::ActiveSkill() {
    EndRun();
    ++uses_;
    run_ = std::make_shared<RoutineRun>(Run());
    // Hooked up before the first piece plays, because a routine that never waits ends inside
    // `Proceed`, and its reset must find the hook to remove it.
    step_ = enemy->actionActiveSkill.Add(this, [this] { Step(); });
    Proceed(&RoutineRun::Resume);
}

Routine BaseSkillEnemy::Run() {
    co_await Seconds(0.5f);
}

void BaseSkillEnemy::Step() {
    // An earlier step of this frame may have reset it.
    if (!run_) return;
    if (!IsAnimationReplaced()) return Proceed(&RoutineRun::Advance);
    // `ResetSkill` would play the walk over the animation that has just taken over, so only the
    // run is ended and the cooldown refilled.
    EndRun();
    time = timeDelaySkill;
}

void BaseSkillEnemy::Proceed(void (RoutineRun::*how)()) {
    // Held, as the routine may cause its own reset.
    const std::shared_ptr<RoutineRun> run = run_;
    ((*run).*how)();
    // Counted after the piece has played, so that an animation which the routine itself started is
    // not taken for somebody else's.
    animationRun_ = enemy->animSkeleton->RunCount();
    if (run != run_) {
        // It went on to its next wait, and may have left more to undo.
        EndRun();
    } else if (run->ended) {
        ResetSkill();
    }
}

void BaseSkillEnemy::ResetSkill() {
    EndRun();
    if (!enemy->isDead) enemy->PlayAnim(TypeAnim::Move);
    time = timeDelaySkill;
}

void BaseSkillEnemy::RemoveSkill() const {
    enemy->ResetSkill(keySkill);
}

void BaseSkillEnemy::Dismiss() {
    // The run goes first, as one of its clean-ups may call `Linger`, and that end must still be
    // called here.
    EndRun();
    EndLinger();
}

void BaseSkillEnemy::EndRun() {
    run_.reset();
    enemy->actionActiveSkill.Remove(step_);
    enemy->animSkeleton->onEvent.RemoveOwner(this);
    // A routine that is cut off inside `AnimEnd` never takes its own tie back, so the count is
    // cleared here.
    animationTies_ = 0;
    // The list is emptied before anything in it runs, so a clean-up that leads back here cannot
    // run the others twice.
    const std::vector<Action> cleanUps = std::exchange(cleanUps_, {});
    for (auto cleanUp = cleanUps.rbegin(); cleanUp != cleanUps.rend(); ++cleanUp) {
        (*cleanUp)();
    }
    if (!lingerEnd_) ShowSmoke(false);
}

void BaseSkillEnemy::Linger(float seconds, Action end) {
    enemy->actionExtraUpdate.Remove(lingerTimer_);
    // An end that was still waiting is replaced without being called.
    lingerEnd_ = std::move(end);
    lingerTimer_ = enemy->actionExtraUpdate.AddAfter(this, seconds, [this] { EndLinger(); });
}

void BaseSkillEnemy::EndLinger() {
    enemy->actionExtraUpdate.Remove(lingerTimer_);
    if (const Action end = std::exchange(lingerEnd_, nullptr)) end();
    ShowSmoke(false);
}

bool BaseSkillEnemy::IsAnimationReplaced() const {
    return animationTies_ > 0 && enemy->animSkeleton->RunCount() != animationRun_;
}

void BaseSkillEnemy::OnAnimEvent(std::function<void(const std::string&)> handler) {
    TieToAnimation();
    enemy->animSkeleton->onEvent.Add(
        this, [this, handler = std::move(handler)](const std::string&, const std::string& event) {
            // A new animation can raise events before `Step` notices the change; those must not
            // reach the handler.
            if (run_ && !IsAnimationReplaced()) handler(event);
        });
}

Routine BaseSkillEnemy::AnimEnd() {
    // Keeps the rounding of the track's time from costing a frame.
    constexpr float kSlack = 1e-4f;
    const Skeleton& skeleton = *enemy->animSkeleton;
    ++animationTies_;
    while (skeleton.TrackTime() + kSlack < skeleton.Duration(skeleton.Animation())) {
        co_await NextFrame();
    }
    --animationTies_;
}

Routine BaseSkillEnemy::EachFrameFor(float seconds, Action step) {
    // The step comes before the count: 0.25 seconds at 0.1 a frame give three steps, at 0.25, 0.15
    // and 0.05 left. With zero seconds there is neither a step nor a wait.
    for (; seconds > 0; seconds -= Time::Delta()) {
        step();
        co_await NextFrame();
    }
}

Routine BaseSkillEnemy::WalkFor(float seconds) {
    return EachFrameFor(seconds, [this] { enemy->DoUpdateCharacterManually(); });
}

Ref<EffWaring> BaseSkillEnemy::WaringToWard(Vec2 posTarget) {
    return GameEff::WaringToWard(posTarget);
}

void BaseSkillEnemy::WaringToWard(Vec2 posInit, Vec2 posTarget) {
    CoreGame::Instance()->Take<EffWaringMoveToWard>()->DoWaring(posInit, posTarget);
}

void BaseSkillEnemy::WaringLine(Vec2 pos1, Vec2 pos2, Vec2 pos3, Vec2 pos4) {
    GameEff::WaringLine(pos1, pos2, pos3, pos4);
}

void BaseSkillEnemy::ShowSmoke(bool active) {
    // Asking for smoke twice keeps the first cloud.
    if (active && !effSmoke_) {
        effSmoke_ = GameEff::ShowEff<EffSmoke>(*enemy);
    } else if (!active && effSmoke_) {
        effSmoke_->DestroySmoke();
        effSmoke_ = nullptr;
    }
}

PlayerCharacter& BaseSkillEnemy::mainPlayer() const {
    return enemy->Hero();
}

Vec2 BaseSkillEnemy::Origin() const {
    return enemy->Position();
}

Vec2 BaseSkillEnemy::HeroSpot() const {
    return mainPlayer().Position();
}

Vec2 BaseSkillEnemy::GetDirectWithPlayer() const {
    return enemy->DirectionToHero();
}

float BaseSkillEnemy::Attack() const {
    return enemy->GetAtk();
}

float BaseSkillEnemy::HeroHp() const {
    return mainPlayer().GetHp();
}

}  // namespace game
