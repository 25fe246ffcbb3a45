/*
 * Holds a single lasting ball near the hero and ties it to the hero with a line. Dragging the
 * stick only moves a stored target; DoActiveAllway then carries the ball towards it and updates
 * the line. Level changes resize and rearm the same ball instead of spawning another.
 */
#include "hero/skills/skill_line_weapon.h"

#include "battle/core/core_game.h"
#include "battle/core/followers.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "engine/scene/fields.h"
#include "hero/bullets/area_bullets.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kReach = 3;
// Units a second.
constexpr float kBallSpeed = 6;

}  // namespace

REGISTER_COMPONENT(SkillLineWeapon);

void CfgLineWeapon::Describe(Fields& fields) {
    REQUIRED(size, bounusDamage);
}

void SkillLineWeapon::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgLineWeapon_, bullet_, line_);
}

void SkillLineWeapon::Intialize() {
    BaseSkill::Intialize();
    const Ref<UIMoveJoystick> stick = UIMoveJoystick::Instance();
    stick->actionDrag.Add(this, [this, stick] { Aim(stick->Offset()); });

    const PlayerCharacter& hero = CoreGame::Hero();
    bullet_->SetPosition(hero.Position());
    bullet_->FeedTotal(&PerkDamakgeInfo::SkillLineWeapon);
    bullet_->Initlize();
    line_->lines = {hero.node, bullet_->node};
    // Gives the ball a target before the first drag. Without it the ball would head for the
    // world's origin, where target_ starts.
    Aim(CoreGame::GetDirectWithPlayer());
}

void SkillLineWeapon::ReadLevel() {
    atkBounus = cfgLineWeapon_->bounusDamage[level];
}

void SkillLineWeapon::AdapterPassivePlayer() {
    BaseSkill::AdapterPassivePlayer();
    // No passive changes its size.
    bullet_->node->SetScale(cfgLineWeapon_->size[level]);
    // Follows the new scale, so that the ball's size is refreshed from it.
    bullet_->UpdateSize();
    bullet_->OpenUpdate(IsAwakeSkill());
    bullet_->damage = GetAtk();
}

void SkillLineWeapon::Aim(Vec2 direction) {
    bullet_->Face(direction);
    // Only the direction counts, not how far the stick is pushed: from a hero at (1, 1), an offset
    // of (0, 2) gives (1, 4) before clamping.
    target_ = CoreGame::ClampPos(CoreGame::Hero().Position() + Normalized(direction) * kReach);
}

void SkillLineWeapon::DoActiveAllway() {
    bullet_->SetPosition(MoveTowards(bullet_->Position(), target_, kBallSpeed * Time::Delta()));
    bullet_->DoUpdate();
    // Comes after the ball has moved, so the line meets it at this frame's position.
    line_->DoUpdate();
}

}  // namespace game
