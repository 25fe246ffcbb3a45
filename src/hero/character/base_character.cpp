/*
 * Drives a character's life: its stats by level, hits, timed effects, animations and death. Each
 * update handles death first, then effects, and only then skills and movement, so either of the
 * first two can stop what follows. A hit merely lowers `hpCurr`; the next `DoUpdateCharacter`
 * notices that it has run out and starts a short wait, after which the character is marked for
 * removal. Effects carry their own step and end actions, and the end action is what undoes them.
 */
#include "hero/character/base_character.h"

#include "battle/core/core_game.h"
#include "battle/core/eff_text.h"
#include "engine/physics/physics.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "framework/core/game_helper.h"

namespace game {

namespace {

constexpr int kMaxLevel = 99999;
// What each level adds, as a share of the asset's value.
constexpr float kHpPerLevel = 0.05f;
constexpr float kAtkPerLevel = 0.03f;
constexpr float kDeathSeconds = 0.08f;

void ShowDamage(const BaseCharacter& victim, int loss) {
    CoreGame::Instance()->Take<EffText>()->SetText(GameHelper::CvInt2String(loss), victim.Position(),
                                                   victim.colorText);
}

}  // namespace

void StatusHero::Describe(Fields& fields) {
    OPTIONAL(atk, hp, def, moveSpeed, atkSpeed, atkrange, bulletSpeed, weight);
}

void BaseCharacter::Describe(Fields& fields) {
    EntityGame::Describe(fields);
    OPTIONAL(dataCharacter, body, sprite, colorText);
}

void BaseCharacter::OnUnActive() {
    EntityGame::OnUnActive();
    // This comes before the effects end: an end action that restores the color would otherwise
    // still find the character dead and leave it invisible.
    isDead = false;
    deathWait_.reset();
    EndEffects([](const EffCharacter&) { return true; });
    actionDeadDone.Clear();
    actionWaitAnimAtk.Clear();
}

void BaseCharacter::Initialze() {
    ReLoadData();
    if (!body) body = node->Get<Body>();
    PlayAnim(TypeAnim::Move);
    // Taken after the reload, so it records the hit points with which the character starts.
    hpInit = hpCurr;
    TintSprite(colors::kWhite);
}

void BaseCharacter::LoadLevelStats() {
    if (!dataCharacter) return;
    const StatusHero& stats = *dataCharacter;
    levelCurr = Clamp(levelCurr, 1, kMaxLevel);
    const int gained = levelCurr - 1;
    // The qualified call skips overrides, so this is the asset's value for the level without what
    // a subclass adds. The same goes for the speed.
    hpCurr = BaseCharacter::GetHpMax();
    // Growth is linear: 100 attack at level 11 gives 100 + 100 * 10 * 0.03 = 130.
    atkCurr = stats.atk + stats.atk * gained * kAtkPerLevel;
    // Defense is multiplied by the whole level instead, so 2 becomes 22 at level 11.
    defCurr = stats.def * levelCurr;
    speed = BaseCharacter::GetSpeed();
    atkSpeed = stats.atkSpeed;
    atkRange = stats.atkrange;
}

float BaseCharacter::GetHpMax() const {
    return dataCharacter->hp + dataCharacter->hp * (levelCurr - 1) * kHpPerLevel;
}

float BaseCharacter::GetSpeed() const {
    return dataCharacter->moveSpeed * kSpeedUnit;
}

void BaseCharacter::DoUpdateCharacter() {
    if (UpdateDeath()) return;
    if (hpCurr <= 0) {
        isDead = true;
        DoDead(kDeathSeconds);
    }
    // While an effect holds the character, it neither attacks, uses skills nor moves, but its
    // effects go on.
    if (UpdateEffects()) return;
    actionWaitAnimAtk();
    DoUpdateSkill();
    Move();
}

void BaseCharacter::Stop() {
    if (body) body->velocity = {0, 0};
}

void BaseCharacter::DoGetHit(float damage, const Action& reaction, bool ignoreArmor) {
    // A character whose hit points ran out in this frame is not dead yet, so further hits still
    // land and show their numbers.
    if (isDead) return;
    const int loss = HitHp(damage, ignoreArmor);
    // A given reaction replaces the usual flinch.
    reaction ? reaction() : AnimHit();
    ShowDamage(*this, loss);
}

void BaseCharacter::DoGetHitTrampling(float damage) {
    BaseCharacter::DoGetHit(damage, [this] { PlayAnim(TypeAnim::TrampLing); });
}

int BaseCharacter::HitHp(float damage, bool ignoreArmor) {
    // Armor never stops a hit entirely: 5 damage against 8 defense still takes 1.
    const float loss = ignoreArmor ? damage : std::max(damage - defCurr, 1.f);
    hpCurr -= loss;
    // Only the number shown is cut to a whole one: a loss of 7.9 shows as 7, yet 7.9 is taken.
    return static_cast<int>(std::abs(loss));
}

void BaseCharacter::DoDead(float timeWaitTodead) {
    TintSprite(colors::kClear);
    StartDying(timeWaitTodead);
}

void BaseCharacter::StartDying(float seconds) {
    isDead = true;
    deathWait_ = seconds;
    if (!body) return;
    // Out of the simulation, the body can't be touched or pushed while the death plays.
    body->SetSimulated(false);
    body->kinematic = true;
    body->velocity = {0, 0};
}

bool BaseCharacter::UpdateDeath() {
    // A character that is dead without a wait stays held here, and is never completed or marked
    // for removal.
    if (!deathWait_ && !isDead) return false;
    if (deathWait_ && *deathWait_ > 0) {
        *deathWait_ -= Time::Delta();
    } else if (deathWait_) {
        // Cleared first, so that the completion runs once. It comes in the update after the wait
        // ran out: 0.08 seconds with frames of 0.05 take two updates to count down, and the third
        // completes.
        deathWait_.reset();
        OnDeadComplete();
        isDestroy = true;
    }
    PlayAnim(TypeAnim::Dead);
    return true;
}

void BaseCharacter::TintSprite(Color color) const {
    // The dead stay hidden, whatever effect ends on them.
    if (sprite) sprite->color = isDead ? color.WithAlpha(0) : color;
}

void BaseCharacter::PlayAnim(TypeAnim anim, bool force) {
    // A flinch is not remembered as the current animation, so every hit can play it again. A later
    // request for the animation that it interrupted is ignored unless forced.
    if (anim != TypeAnim::Hit) {
        if (anim == animCurr && !force) return;
        animCurr = anim;
    }
    // In the order of `TypeAnim`.
    static constexpr void (BaseCharacter::*kPlay[])() = {
        &BaseCharacter::AnimIdle,   &BaseCharacter::AnimAtk,       &BaseCharacter::AnimMove,
        &BaseCharacter::AnimDead,   &BaseCharacter::AnimTrampLing, &BaseCharacter::AnimHit,
        &BaseCharacter::AnimSkill1, &BaseCharacter::AnimSkill2,    &BaseCharacter::AnimSkill3,
        &BaseCharacter::AnimSkill4,
    };
    (this->*kPlay[ToInt(anim)])();
}

// The test runs twice for each effect, so it must give the same answer both times. End actions run
// before the erasing: they still find their effect in the list, and must not add or remove effects
// themselves.
template <class Test>
void BaseCharacter::EndEffects(Test test) {
    for (const EffCharacter& effect : effHits_) {
        if (test(effect) && effect.onEnd) effect.onEnd();
    }
    std::erase_if(effHits_, test);
}

bool BaseCharacter::UpdateEffects() {
    if (effHits_.empty()) return false;
    bool held = false;
    for (EffCharacter& effect : effHits_) {
        effect.elapsed += Time::Delta();
        // An effect that runs out gets no last step and no longer holds. The share passed to
        // `onStep` thus stays below 1, and the final state is up to `onEnd`.
        if (effect.elapsed >= effect.seconds) continue;
        if (effect.onStep) effect.onStep(effect.elapsed / effect.seconds);
        held |= effect.holds;
    }
    // Ended after the walk, as erasing inside the loop would upset it.
    EndEffects([](const EffCharacter& effect) { return effect.elapsed >= effect.seconds; });
    return held;
}

void BaseCharacter::RemoveEff(TypeEffect type) {
    // Ends every effect of the type early, with its end action, so what it changed is still
    // undone.
    EndEffects([type](const EffCharacter& effect) { return effect.typeEff == type; });
}

bool BaseCharacter::IsContainEffHit(TypeEffect type) const {
    return std::ranges::find(effHits_, type, &EffCharacter::typeEff) != effHits_.end();
}

bool BaseCharacter::IsCrowdControl() const {
    return IsContainEffHit(TypeEffect::Stun) || IsContainEffHit(TypeEffect::KnockBack);
}

}  // namespace game
