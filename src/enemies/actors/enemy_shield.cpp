#include "enemies/actors/enemy_shield.h"

#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

// A spawner may still move the enemy after its set-up.
constexpr float kHiddenSeconds = 0.1f;
// The bubble is drawn for a body of this radius.
constexpr float kBodyRadius = 0.27f;

}  // namespace

REGISTER_COMPONENT(EffEnemyShield);

void EffEnemyShield::Describe(Fields& fields) {
    BaseEff::Describe(fields);
    REQUIRED(transLayer_);
}

void EffEnemyShield::Active(BaseEnemy& enemy) {
    enemy_ = &enemy;
    age_ = 0;
    SetPosition(enemy.Position());
    transLayer_->SetActive(false);
    const Ref<CircleCollider> body = enemy.node->Get<CircleCollider>();
    transLayer_->SetScale(body ? body->radius / kBodyRadius : 1);
    transLayer_->SetLocalPosition({0, body ? body->offset.y : 0});
}

void EffEnemyShield::DoUpdate() {
    if (!enemy_ || !enemy_->IsActive() || enemy_->isDestroy || enemy_->countIgnoreDamage <= 0) {
        transLayer_->SetActive(false);
        DoDestroy();
        return;
    }
    if (age_ > kHiddenSeconds) transLayer_->SetActive(true);
    age_ += Time::Delta();
    SetPosition(enemy_->Position());
    transLayer_->z = enemy_->node->z;
}

}  // namespace game
