/*
 * Runs an enemy from its set-up to its return to the pool: it chases the hero, strikes on contact,
 * takes damage and status effects, and drops its item. Initialze has to come first, as it stores
 * hero_ and the template scales that the other methods read. Slow and stun pass their effect to
 * DoGetHit as a reaction, so a hit that the shield swallows does not apply it. Slow, stun, squash
 * and the pause between strikes are timed effects whose onEnd undoes what they set. The chase, the
 * straight run and knock-backs share the body's mass and `direct`.
 */
#include "enemies/actors/base_enemy.h"

#include "battle/core/eff_text.h"
#include "battle/core/game_eff.h"
#include "battle/core/graph.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/enemy_shield.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "framework/core/game_helper.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kMass = 0.5f;
constexpr float kStraightRunMass = 100;
constexpr float kStraightRunSeconds = 10;
// Nearer to the hero than this, an enemy keeps its facing instead of flickering.
constexpr float kFlipDistance = 0.3f;

constexpr float kContactSeconds = 0.5f;
constexpr float kAttackPoseSeconds = 0.3f;
constexpr float kHitSquashSeconds = 10 * Time::kStep;
constexpr float kTrampledSeconds = 100 * Time::kStep;
// Every slow leaves a plain enemy this share of its speed.
constexpr float kSlowedSpeed = 0.2f;

}  // namespace

REGISTER_COMPONENT(BaseEnemy);

void BaseEnemy::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    REQUIRED(transLayer);
    OPTIONAL(anim);
}

void BaseEnemy::OnUnActive() {
    BaseCharacter::OnUnActive();
    Tween::KillAll(*node);
    Tween::KillAll(*transLayer);
    // Zero hit points make the next Initialze load the stats again.
    hpCurr = 0;
    typeItem = TypeItem::None;
    timeLife = 0;
    bonusSpeed = 0;
    specialMove_.reset();
    actionExtraUpdate.Clear();

    // A push or stun may be cut short by the return to the pool, so the body's state is restored
    // here rather than left to their endings.
    if (!body) body = node->Get<Body>();
    body->SetSimulated(true);
    body->kinematic = false;
    body->mass = kMass;
}

void BaseEnemy::Initialze() {
    // Measured only at the first set-up. A reused enemy may come back mirrored or squashed, and
    // measuring it again would make that its normal size.
    if (!mLocalScale_) {
        mLocalScale_ = std::abs(node->Scale().x);
        initSize = transLayer->Scale();
    }
    hero_ = &CoreGame::Hero();
    mPercentSpeed = 1;
    canAtk = true;
    canTarget = true;
    node->layer = ConfigGame::LayerEnemy;
    BaseCharacter::Initialze();

    transLayer->SetScale(initSize);
    SetAnimSpeed(1);
    if (hpCurr <= 0) {
        levelCurr = 1;
        ReloadData2();
    }
    // Read after any reload, so that GetHpMax reports the full health of this life.
    hpInit = hpCurr;
    // Targeting and culling read the distance before the first update.
    DoUpdateLayer();

    countIgnoreDamage = Hero().BonusConfigCharacter.countIgnoreDamage;
    // The test of shield_ keeps a repeated set-up from adding a second shield on top of the first.
    if (countIgnoreDamage > 0 && !shield_) {
        shield_ = GameEff::ShowEff<EffEnemyShield>(Position());
        shield_->Active(*this);
    }
}

void BaseEnemy::DoUpdateCharacter() {
    timeLife += Time::Delta();
    BaseCharacter::DoUpdateCharacter();
    DoUpdateLayer();
    actionExtraUpdate();
}

// The depth goes on the root, which the update has just read, and not on the look: a crowd's looks lie
// elsewhere in memory. Every part of the enemy sorts by it, as the look does.
void BaseEnemy::DoUpdateLayer() {
    const Vec2 position = Position();
    disWithCharacter = Distance(position, Hero().Position());
    node->z = position.y * kDepthPerUnit;
}

PlayerCharacter& BaseEnemy::Hero() const {
    return *hero_;
}

Vec2 BaseEnemy::DirectionToHero() const {
    return Normalized(Hero().Position() - Position());
}

float BaseEnemy::GetSpeed() const {
    return BaseCharacter::GetSpeed() * ModeSpeedFactor();
}

float BaseEnemy::ModeSpeedFactor() const {
    // A factor of zero or less counts as no modifier, so it cannot stop or reverse the enemy.
    const float factor = Hero().BonusConfigCharacter.bonusSpeedEnemy;
    return factor > 0 ? factor : 1;
}

void BaseEnemy::Move() {
    // The straight run returns before the UpdateMove test, so it goes on while the chase is
    // halted. Unlike the chase, it is not clamped to the map.
    if (specialMove_) return RunStraight();
    if (CoreGame::UpdateMove) {
        speed = mPercentSpeed * GetSpeed();
        direct = DirectionToHero();
        body->MovePosition(CoreGame::ClampPos(Position() + direct * (speed * Time::kStep)));
    }
    Flip();
}

void BaseEnemy::Flip() {
    if (disWithCharacter > kFlipDistance) FaceTowards(direct.x);
}

void BaseEnemy::DoFlip() {
    direct = DirectionToHero();
    Flip();
}

void BaseEnemy::FaceTowards(float x) {
    const float size = mLocalScale_.value_or(1);
    // Mirroring is a negative x scale: with size 1.2, a leftward heading gives (-1.2, 1.2). A
    // heading of exactly zero faces right.
    const Vec2 scale{x < 0 ? -size : size, size};
    if (node->Scale() != scale) node->SetScale(scale);
}

void BaseEnemy::DoActiveSpecialMove(Vec2 direction) {
    body->mass = kStraightRunMass;
    direct = direction;
    FaceTowards(direct.x);
    // Having a value, whatever the number, is what marks the run; Move and PushTo test only that.
    specialMove_ = kStraightRunSeconds;
}

void BaseEnemy::RunStraight() {
    body->MovePosition(Position() + direct * (speedSpecialMove * ModeSpeedFactor() * Time::kStep));
    *specialMove_ -= Time::Delta();
    // The value stays set after it runs out, so the enemy does not fall back to the chase before
    // it is removed.
    if (*specialMove_ <= 0) Kill();
}

bool BaseEnemy::MayStrike(const Collider& other) const {
    return canAtk && other.node->layer == ConfigGame::LayerHero;
}

void BaseEnemy::OnCollisionEnter(Collider& other) {
    // First contact only starts the pose. The damage comes from OnCollisionStay, which strikes
    // again each time canAtk returns, half a second after the last hit.
    if (MayStrike(other)) PlayAnim(TypeAnim::Atk);
}

void BaseEnemy::OnCollisionStay(Collider& other) {
    if (!MayStrike(other)) return;
    PlayAnim(TypeAnim::Atk);
    DoEngagePlayer(Hero());
}

void BaseEnemy::DoEngagePlayer(BaseCharacter& target) {
    if (isDead) return;
    canAtk = false;
    AddEff({.typeEff = TypeEffect::WaitAtk, .seconds = kContactSeconds, .onEnd = [this] { canAtk = true; }});
    // The two shares are added before they apply: an attack of 50 with shares of 0.2 and 0.1
    // passes on 35.
    const float reduction = Hero().decreDamage + Hero().BonusConfigCharacter.decreDamagEngageEnemy;
    target.DoGetHit(atkCurr - atkCurr * reduction);
}

void BaseEnemy::DoGetHit(float damage, const Action& reaction, bool ignoreArmor) {
    if (isDead) return;
    // A swallowed hit ends here, before the hooks, the reaction and the damage number.
    if (countIgnoreDamage > 0) {
        --countIgnoreDamage;
        return;
    }

    std::string note;
    std::string critNote;
    CoreGame::SkillPointdoSomethingWhenDamageEnemy(*this, damage, note);
    CoreGame::doCritDamage(*this, damage, critNote);
    // The crit is recognised by the text left in critNote, which is kept apart from `note` so that
    // a skill's text cannot be taken for it. The low-health bonus is tried only when there was no
    // crit.
    const bool isCrit = critNote == kCritNote;
    if (!isCrit) CoreGame::doSomethingCritDamageWhenLowHp(*this, damage, note);

    const int loss = HitHp(damage, ignoreArmor);
    CoreGame::doSomethingWithHPEnemy(*this);
    // A reaction replaces the usual squash instead of joining it. AnimHit reads hpCurr, so it has
    // to come after HitHp.
    reaction ? reaction() : AnimHit();
    // A hit without damage has still run its reaction, so a pure slow or stun works, but it steals
    // no health and shows no number.
    if (damage <= 0) return;

    CoreGame::doSomethingStealHealth(*this, damage, note);
    PoolMananger& pools = *CoreGame::Instance()->myPool;
    if (!pools.IsOutText()) return;
    pools.GetPooler<EffText>()->SetText(GameHelper::CvInt2String(loss), Position(), colorText,
                                        isCrit ? TypeText::Crit : TypeText::None, /*tilt=*/true);
}

bool BaseEnemy::IsImmuneToControl() const {
    return Hero().BonusConfigCharacter.canEffectCC;
}

void BaseEnemy::DoGetHitSlow(float seconds, float percentSlow, float damage) {
    RemoveEff(TypeEffect::Slow);
    // percentSlow only decides whether the slow takes hold: 0.3 and 0.9 both leave a fifth of the
    // speed, while 1 or more is a plain hit.
    if (percentSlow >= 1 || IsImmuneToControl()) return DoGetHit(damage);
    // Capturing by reference works because DoGetHit runs the reaction before it returns. onEnd
    // runs later, when these parameters are gone, so it captures only `this`.
    DoGetHit(damage, [&] {
        mPercentSpeed = kSlowedSpeed;
        ShowStatus(colors::kBlue, 0.5f);
        AddEff({.typeEff = TypeEffect::Slow,
                .seconds = seconds * Hero().BonusConfigCharacter.bonusEffCC,
                .onEnd = [this] {
                    mPercentSpeed = 1;
                    ShowStatus(colors::kWhite, 1);
                }});
    });
}

void BaseEnemy::DoGetHitStun(float seconds, float damage) {
    RemoveEff(TypeEffect::Stun);
    if (IsImmuneToControl()) return DoGetHit(damage);
    DoGetHit(damage, [&] {
        body->kinematic = true;
        ShowStatus(colors::kYellow, 0);
        AddEff({.typeEff = TypeEffect::Stun,
                .seconds = seconds * Hero().BonusConfigCharacter.bonusEffCC,
                .holds = true,
                .onEnd = [this] {
                    body->kinematic = false;
                    ShowStatus(colors::kWhite, 1);
                }});
    });
}

void BaseEnemy::DoGetHitKnockBack(float seconds, float force, float damage) {
    // Weight counts between 0.1 and 1. Force 2 with a bonus of 1.5 pushes 1.5 units at weight 0.5,
    // and still 0.3 at weight 0.
    const float distance =
        force * Hero().BonusConfigCharacter.bonusEffCC * Clamp(dataCharacter->weight, 0.1f, 1);
    // The push starts before the hit is judged, so a hit that the shield swallows still moves the
    // enemy.
    PushTo(Position() - direct * distance, seconds);
    DoGetHit(damage);
}

void BaseEnemy::DoGetHitKnockBackNoMass(float seconds, float force, float damage) {
    DoGetHitKnockBackNoMass(seconds, force, damage, direct);
}

void BaseEnemy::DoGetHitKnockBackNoMass(float seconds, float force, float damage, Vec2 axis) {
    PushTo(CoreGame::ClampPos(Position() - axis * force), seconds);
    DoGetHit(damage);
}

// The body carries the enemy back, as heavy as on a straight run, so that it shoves the crowd aside instead
// of landing inside it. A body that meets nothing, as while dying, is simply set along the way.
void BaseEnemy::PushTo(Vec2 target, float seconds) {
    if (IsImmuneToControl()) return;
    // Only one push may steer the body; an older one left running would pull it towards its own
    // target.
    push_.Kill();
    // A straight run already has this mass and must keep it, so neither the start nor the end of a
    // push touches it then. `land` tests again because a run may begin during the push.
    if (!specialMove_) body->mass = kStraightRunMass;
    const Vec2 from = Position();
    const auto carry = [this, from, target](float t) {
        const Vec2 to = Lerp(from, target, t);
        body->IsSimulated() ? body->MovePosition(to) : SetPosition(to);
    };
    const auto land = [this] {
        if (!specialMove_) body->mass = kMass;
    };
    push_ = Tween::Value(*node, 0, 1, seconds, carry).OnComplete(this, land);
    AddEff({.typeEff = TypeEffect::KnockBack, .seconds = seconds, .holds = true});
}

void BaseEnemy::DoDead(float timeWaitTodead) {
    BaseCharacter::DoDead(timeWaitTodead);
    CoreGame::doSomethingWithDeadEnemy(*this);
    // The puff needs spent hit points and isExplosion off, while the drop below depends on
    // typeItem alone.
    if (hpCurr <= 0 && !isExplosion) GameEff::ShowEff<EffDead>(Position());
    if (typeItem != TypeItem::None) CoreGame::Instance()->levelSpawnMng->DropItem(typeItem, Position());
}

void BaseEnemy::DoWaitAtk() {
    if (anim) anim->SetBool("Atk", true);
    // Drops the pending end of an earlier strike, which would otherwise cut the new pose short.
    actionWaitAnimAtk.Clear();
    actionWaitAnimAtk.AddAfter(kAttackPoseSeconds, [this] {
        if (anim) anim->SetBool("Atk", false);
        PlayAnim(TypeAnim::Move);
    });
}

void BaseEnemy::AnimHit() {
    // A squash in progress is not restarted, so rapid hits do not hold the look at the start of
    // its curve.
    if (hpCurr <= 0 || IsContainEffHit(TypeEffect::Hit) || IsContainEffHit(TypeEffect::Trampling)) return;
    AddEff({.typeEff = TypeEffect::Hit,
            .seconds = kHitSquashSeconds,
            .onStep = [this](float progress) { Squash(Graph::Instance()->animMove.Evaluate(progress)); },
            .onEnd = [this] { Squash(1); }});
}

void BaseEnemy::AnimTrampLing() {
    // Both effects write the look's scale through Squash, so the hit's must go before the
    // trampling takes over.
    RemoveEff(TypeEffect::Hit);
    if (IsContainEffHit(TypeEffect::Trampling)) return;
    SetAnimSpeed(0);
    AddEff({.typeEff = TypeEffect::Trampling,
            .seconds = kTrampledSeconds,
            .holds = true,
            .onStep = [this](float progress) { Squash(Graph::Instance()->animTrampling.Evaluate(progress)); },
            .onEnd =
                [this] {
                    SetAnimSpeed(1);
                    Squash(1);
                }});
}

void BaseEnemy::Squash(float height) const {
    // Scaling from initSize keeps the steps from compounding: with a y of 2, a height of 0.6 gives
    // 1.2, and a height of 1 restores the look.
    transLayer->SetScale({initSize.x, initSize.y * height});
}

void BaseEnemy::ShowStatus(Color tint, float animSpeed) const {
    TintSprite(tint);
    SetAnimSpeed(animSpeed);
}

void BaseEnemy::SetAnimSpeed(float animSpeed) const {
    if (anim) anim->speed = animSpeed;
}

}  // namespace game
