/*
 * Gives each contact bullet its own way to hit, and reports the hit with CountDamage. BulletSaw
 * works through others: SpawnSaw takes saws from the pool, DoMove places and updates them around
 * the ring, and ClearRing hands them back.
 */
#include "hero/bullets/contact_bullets.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(BulletGun);
REGISTER_COMPONENT(BulletGunAuto);
REGISTER_COMPONENT(BulletFollowDirect);
REGISTER_COMPONENT(BulletFanHand);
REGISTER_COMPONENT(BulletSuperThunder);
REGISTER_COMPONENT(BulletSword);
REGISTER_COMPONENT(BulletThrowDirect);
REGISTER_COMPONENT(BulletAllwaysActive);
REGISTER_COMPONENT(BulletBallReflect);
REGISTER_COMPONENT(BulletThrow);
REGISTER_COMPONENT(BulletCard);
REGISTER_COMPONENT(BulletKnockBack);
REGISTER_COMPONENT(BulletSaw);
REGISTER_COMPONENT(BulletTakeHit);

void BulletSword::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    OPTIONAL(force, timeForce);
}

void BulletSword::DoActiveBullet(BaseCharacter& target) {
    CountDamage();
    // A push bypasses Strike, so it neither spends the bullet nor passes ignoreArmor on.
    if (force > 0) {
        target.DoGetHitKnockBack(timeForce, force, damage);
    } else {
        Strike(target, damage, ignoreArmor);
    }
}

void BulletThrowDirect::OnUnActive() {
    HeroBullet::OnUnActive();
    // Keeps a scale set for one throw from carrying over to the next user.
    node->SetScale(1);
}

void BulletCard::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(cards_);
}

void BulletCard::OpenUpdate(bool isAwake) {
    const int last = cards_.Count() - 1;
    // The last card belongs to the awakened weapon: with five cards it shows index 4.
    const int shown = isAwake ? last : Random::Int(0, last);
    for (int i = 0; i <= last; ++i) {
        cards_[i]->SetActive(i == shown);
    }
}

void BulletCard::DoActiveBullet(BaseCharacter& target) {
    // hitPercentMaxHp is a fraction: 0.05 against 200 maximum health adds 10 to the damage.
    Strike(target, damage + target.GetHpMax() * hitPercentMaxHp, false);
    CountDamage();
}

void BulletKnockBack::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    OPTIONAL(delayKnockBack, force);
}

void BulletKnockBack::Awake() {
    // The node's name decides, so renaming it cuts the link to this total.
    if (node->name == "eff") FeedTotal(&PerkDamakgeInfo::mainWeapon);
}

void BulletKnockBack::DoActiveBullet(BaseCharacter& target) {
    target.DoGetHitKnockBack(delayKnockBack, force, damage);
    CountDamage();
}

void BulletSaw::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    OPTIONAL(speedMove);
}

void BulletSaw::OnUnActive() {
    BaseBullet::OnUnActive();
    // The saws are pooled one by one, so the ring must return them when it goes.
    ClearRing();
}

void BulletSaw::SpawnSaw() {
    // Spawning again replaces the ring, which then opens from radius 0.
    ClearRing();
    for (int i = 0; i < countBullet; ++i) {
        const auto saw = CoreGame::Instance()->Take<BulletKnockBack>();
        saw->node->SetParent(node);
        saw->node->SetLocalPosition({0, 0});
        saw->node->SetScale(sizeBullet);
        saw->OpenUpdate(isAwake);
        saw->damage = damage;
        saw->Initlize();
        skillSaws_.push_back(saw);
    }
}

void BulletSaw::DoMove() {
    // With a radiusSaw of 2 and a speedMove of 4 the ring is open in half a second. The base move
    // is left out, so only the spin in DoUpdate turns the ring.
    radius_ = MoveTowards(radius_, radiusSaw, speedMove * Time::Delta());
    for (int i = 0; i < skillSaws_.Count(); ++i) {
        // Integer division drops the remainder: seven saws stand 51 degrees apart, and the last
        // gap is 54.
        const int wholeDegrees = 360 / skillSaws_.Count() * i;
        const Vec2 outwards = CoreGame::DirFromAngle(node->Rotation() + wholeDegrees);
        skillSaws_[i]->SetPosition(Position() + outwards * radius_);
        skillSaws_[i]->DoUpdate();
    }
}

void BulletSaw::ClearRing() {
    for (const auto& saw : skillSaws_) {
        CoreGame::Instance()->myPool->UnActive(*saw);
    }
    skillSaws_.clear();
    radius_ = 0;
    node->SetRotation(0);
}

void BulletTakeHit::DoMove() {
    // The base move still adds its spin; any shift it makes is overwritten by the hero's place.
    BaseBullet::DoMove();
    SetPosition(CoreGame::Hero().Position());
}

}  // namespace game
