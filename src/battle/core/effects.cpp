/*
 * Places, times and resets the battle's pooled effects. After its setup an effect is driven by
 * `DoUpdate`, which keeps it where it belongs and, for the kinds with an end of their own, calls
 * `DoDestroy`. Instances are used again, so the `OnUnActive` overrides call their base and then
 * clear what the last use left behind.
 */
#include "battle/core/effects.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(EffBoss);
REGISTER_COMPONENT(EffBoss1);
REGISTER_COMPONENT(EffBossAtk);
REGISTER_COMPONENT(EffBossDead);
REGISTER_COMPONENT(EffCharacterDead);
REGISTER_COMPONENT(EffCharacterStart);
REGISTER_COMPONENT(EffCrack);
REGISTER_COMPONENT(EffExplosion);
REGISTER_COMPONENT(EffLevelUp);
REGISTER_COMPONENT(EffReborn);
REGISTER_COMPONENT(EffStepGround);
REGISTER_COMPONENT(EffUnltimate);
REGISTER_COMPONENT(EffSmoke);
REGISTER_COMPONENT(EffDead);
REGISTER_COMPONENT(EffShadown);
REGISTER_COMPONENT(EffShield);
REGISTER_COMPONENT(EffDirectBox);

namespace {
constexpr float kSmokeLingers = 3;
}

void EffMove::SetUp(BaseCharacter& character) {
    character_ = &character;
    SetPosition(character.Position());
}

// Without a character the effect stays where it was last put.
void EffMove::DoUpdate() {
    if (character_) SetPosition(character_->Position());
}

void EffMove::OnUnActive() {
    BaseEff::OnUnActive();
    character_ = nullptr;
}

void EffAutoDestroy::DoUpdate() {
    EffMove::DoUpdate();
    if (time > 0) {
        time -= Time::Delta();
    } else {
        DoDestroy();
    }
}

// The clock is refilled here because a used one has run down; left so, the next use would end in
// its first update.
void EffAutoDestroy::OnUnActive() {
    EffMove::OnUnActive();
    time = kLifetime;
}

// The clock stands still until `DestroySmoke` sets the flag; up to then the smoke only follows its
// character.
void EffSmoke::DoUpdate() {
    EffMove::DoUpdate();
    if (!unActive_) return;
    if (time_ > 0) {
        time_ -= Time::Delta();
    } else {
        DoDestroy();
    }
}

void EffSmoke::OnUnActive() {
    EffMove::OnUnActive();
    unActive_ = false;
    time_ = kSmokeLingers;
}

void EffDead::Describe(Fields& fields) {
    BaseEff::Describe(fields);
    REQUIRED(deads_);
    OPTIONAL(timeLife_);
}

// Must run before the first update: `time_` rests at 0 in the pool, and from there the first
// `DoUpdate` would end the puff.
void EffDead::Intialize() {
    time_ = timeLife_;
    Random::Pick(deads_)->SetActive(true);
}

void EffDead::DoUpdate() {
    time_ -= Time::Delta();
    if (time_ < 0) DoDestroy();
}

// The chosen look is not remembered, so all are hidden; otherwise a later use could show two at
// once.
void EffDead::OnUnActive() {
    BaseEff::OnUnActive();
    time_ = 0;
    for (const auto& look : deads_) {
        look->SetActive(false);
    }
}

void EffShadown::SetUp(Vec2 offset, Node& follow, Vec2 size) {
    follow_ = &follow;
    node->SetScale(size);
    node->Child(0).SetLocalPosition(offset);
    SetPosition(follow.Position());
}

// The shadow still moves in the update that ends it, as long as the node exists.
void EffShadown::DoUpdate() {
    if (!follow_ || !follow_->IsActive()) DoDestroy();
    if (follow_) SetPosition(follow_->Position());
}

void EffShield::DoUpdate() {
    SetPosition(CoreGame::Hero().Position());
}

void EffDirectBox::Describe(Fields& fields) {
    BaseEff::Describe(fields);
    REQUIRED(img);
}

void EffDirectBox::Intialize() {
    player_ = CoreGame::Instance()->PlayerCharacter;
}

// A target straight above the hero gives 90 - 90 = 0, the arrow as drawn. Only `img` is hidden
// while the target is on screen, so the effect stays alive and the arrow returns when the target
// leaves the view.
void EffDirectBox::DoUpdate() {
    if (!target) return;
    // The arrow's art points up.
    img->SetRotation(AngleOf(target->Position() - player_->Position()) - 90);
    SetPosition(CoreGame::ClampPosScreen(target->Position()));
    img->SetActive(!CoreGame::IsInsideScreen(target->Position()));
}

void EffDirectBox::OnUnActive() {
    BaseEff::OnUnActive();
    target = nullptr;
}

}  // namespace game
