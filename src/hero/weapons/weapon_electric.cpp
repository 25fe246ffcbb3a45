/*
 * Keeps a fixed set of lightning bolts tied to different enemies around the ball. Initilize takes
 * the bolts from CoreGame, Fire frees those whose enemy can no longer be held, hands them new ones
 * and updates them all, and ReturnBolts gives them back to the pool. The bolts' Target fields are
 * the only record of which enemy is taken.
 */
#include "hero/weapons/weapon_electric.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "hero/bullets/lightning_bullets.h"

namespace game {

REGISTER_COMPONENT(WeaponElectric);

void WeaponElectric::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(upgrade1_, upgrade2_);
}

void WeaponElectric::OnUnActive() {
    BaseWeapon::OnUnActive();
    ReturnBolts();
}

void WeaponElectric::Initilize() {
    BaseWeapon::Initilize();
    // Returns the bolts of an earlier call first, so building again replaces the set instead of
    // adding to it.
    ReturnBolts();
    for (int i = 0; i < countBullet; ++i) {
        const auto bolt = CoreGame::Instance()->Take<BulletElectric>();
        bolt->node->SetParent(node);
        bolt->node->SetLocalPosition({0, 0});
        // Copied once, when the bolt is built; Fire does not renew it.
        bolt->bulletCollider->damage = atk;
        bolt->Initlize();
        bulletElectrics_.push_back(bolt);
    }
}

// Tells only the bolts that exist at the time, so it belongs after Initilize.
void WeaponElectric::OpenUpdate(bool isAwake) {
    upgrade1_->SetActive(!isAwake);
    upgrade2_->SetActive(isAwake);
    for (const auto& bolt : bulletElectrics_) {
        bolt->OpenUpdate(isAwake);
    }
}

void WeaponElectric::Fire() {
    for (const auto& bolt : bulletElectrics_) {
        // Done before the search, because IsVailTarget reads the same Target fields.
        if (bolt->Target && !CanHold(*bolt->Target)) bolt->Target = nullptr;
    }
    // The free enemies in reach, nearest to the hero first, taken before any bolt strikes. No bolt ties
    // more than one, so the search ends once it has found one for each.
    List<Ref<BaseEnemy>> untied;
    const Vec2 center = Position();
    for (const auto& enemy : CoreGame::Instance()->allEnemys) {
        if (untied.Count() == bulletElectrics_.Count()) break;
        if (Distance(enemy->Position(), center) <= radiusFire && IsVailTarget(*enemy))
            untied.push_back(enemy);
    }
    // Each free bolt takes the next enemy in the list, so no two get the same one. With three
    // bolts, one still holding, the first two enemies found are used. A bolt left without an enemy
    // is updated all the same.
    int next = 0;
    for (const auto& bolt : bulletElectrics_) {
        if (!bolt->Target && next < untied.Count()) bolt->Target = untied[next++];
        bolt->DoUpdate();
    }
}

bool WeaponElectric::IsVailTarget(const BaseEnemy& enemy) const {
    return std::ranges::none_of(bulletElectrics_,
                                [&](const auto& bolt) { return bolt->Target.Get() == &enemy; });
}

bool WeaponElectric::CanHold(const BaseEnemy& enemy) const {
    return !enemy.isDead && !enemy.isDestroy && enemy.canTarget &&
           Distance(enemy.Position(), Position()) < radiusFire;
}

void WeaponElectric::ReturnBolts() {
    // The member is emptied before the first bolt goes back, so a second call finds nothing to
    // return.
    for (const auto& bolt : std::exchange(bulletElectrics_, {})) {
        CoreGame::Instance()->myPool->UnActive(*bolt);
    }
}

}  // namespace game
