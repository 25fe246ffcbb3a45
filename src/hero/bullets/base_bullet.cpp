/*
 * Runs a bullet along two paths: DoUpdate moves and ages it once a frame, while the trigger
 * callbacks filter contacts by layer and pass the character to hooks that subclasses override.
 * Both can end in DoDestroy, which by itself only raises isDestroy.
 */
#include "hero/bullets/base_bullet.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/character/base_character.h"

namespace game {

namespace {

// The spin that `DoUpdate` adds, in frames' worth a second.
constexpr float kSpinPerSecond = 55;

}  // namespace

REGISTER_COMPONENT(BaseBullet);

void BaseBullet::Describe(Fields& fields) {
    EntityGame::Describe(fields);
    OPTIONAL(layerMask, activeOneTime, activeAllways, timeLife, damage, speed, speedRotation, direct, body);
}

void BaseBullet::OnUnActive() {
    EntityGame::OnUnActive();
    // Actions left here would run for the bullet's next user. Damage, speed and timeLife are not
    // reset in this method.
    actionWaitBullet.Clear();
    timeLifeCurr = 0;
    ignoreArmor = false;
}

void BaseBullet::Initlize(Vec2 direction) {
    if (!body) body = node->Get<Body>();
    // Replaces any layer set earlier, so a shooter that aims at another layer must set it after
    // this call.
    layerMask = ConfigGame::LayerEnemy;
    direct = direction;
    SetActive(true);
}

void BaseBullet::Face(Vec2 direction) const {
    // Straight up is 90 degrees and gives rotation 0.
    node->SetRotation(AngleOf(direction) - 90);
}

void BaseBullet::DoUpdate() {
    actionWaitBullet();
    DoMove();
    // The age is compared before it grows: with a life of 1 and frames of 0.25, the fifth update
    // spends the bullet. Further updates would call DoDestroy again, so overrides must bear
    // repeated calls.
    if (timeLife > timeLifeCurr) {
        timeLifeCurr += Time::Delta();
    } else if (timeLife != 0) {
        DoDestroy();
    }
    if (speedRotation != 0) node->Rotate(speedRotation * Time::Delta() * kSpinPerSecond);
}

void BaseBullet::DoMove() {
    node->Translate(Normalized(direct) * speed);
    if (speedRotation != 0) node->Rotate(speedRotation);
}

void BaseBullet::DoActiveBullet(BaseCharacter& target) {
    Strike(target, damage, ignoreArmor);
}

void BaseBullet::Strike(BaseCharacter& target, float amount, bool pierceArmor) {
    // Spending comes first, so isDestroy is set and an override has run before the target reacts.
    if (!activeAllways) DoDestroy();
    target.DoGetHit(amount, {}, pierceArmor);
}

void BaseBullet::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::HitPerk);
}

void BaseBullet::OnTriggerEnter(Collider& other) {
    // The second layer counts only for contacts that begin; lasting and ending ones need layerMask
    // itself.
    if (other.node->layer != layerMask && other.node->layer != ConfigGame::LayerGetEff) return;
    if (BaseCharacter* target = TargetOf(other)) {
        DoActiveBullet(*target);
        PlaySound();
    }
}

void BaseBullet::OnTriggerStay(Collider& other) {
    if (!activeAllways || other.node->layer != layerMask) return;
    BaseCharacter* target = TargetOf(other);
    if (target && !IsVetoed()) DoActiveBulletStay(*target);
}

void BaseBullet::OnTriggerExit(Collider& other) {
    if (other.node->layer != layerMask) return;
    if (BaseCharacter* target = TargetOf(other)) DoActiveBulletExit(*target);
}

BaseCharacter* BaseBullet::TargetOf(const Collider& other) const {
    // When a spent bullet touches a second enemy in the same step, activeOneTime makes it miss;
    // without the flag that enemy is hit too.
    return activeOneTime && isDestroy ? nullptr : other.node->TryGet<BaseCharacter>();
}

bool BaseBullet::IsVetoed() {
    bool immune = false;
    CoreGame::doCheckImmuneWithBullet(immune, *this);
    return immune;
}

}  // namespace game
