/*
 * Gives each kind of pickup its own effect on the battle. For most, `BaseItem` handles the way to
 * the hero and `DoActive` then pays out experience, gold, health or a spin, after calling its
 * base. Some kinds skip the pickup and act from `DoUpdate`, and the crate breaks open and drops
 * another item. Items are pooled, so state from one use is reset in `Initlize` or `OnUnActive`.
 */
#include "battle/core/items.h"

#include "battle/core/ctrl_level_up.h"
#include "battle/core/game_eff.h"
#include "battle/waves/level_spawn_mng.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(ItemExpSmall);
REGISTER_COMPONENT(ItemExpNormal);
REGISTER_COMPONENT(ItemExpLarge);
REGISTER_COMPONENT(ItemExpHuge);
REGISTER_COMPONENT(ItemGold);
REGISTER_COMPONENT(ItemHealth);
REGISTER_COMPONENT(ItemMaget);
REGISTER_COMPONENT(ItemFrag);
REGISTER_COMPONENT(ItemBox);
REGISTER_COMPONENT(ItemBoxIAP);
REGISTER_COMPONENT(ItemLevelUpLevel);
REGISTER_COMPONENT(ItemRandomBoss);
REGISTER_COMPONENT(ItemRandom);
REGISTER_COMPONENT(ItemExp1Level);

namespace {

constexpr float kGiftDistance = 2;
constexpr float kGiftLanding = 2;
// Seconds of the landing that are left when the gift hits the ground; its clip is timed to this.
constexpr float kGiftImpact = 0.8f;
constexpr float kGiftPushForce = 3;

constexpr float kCrateReach = 1;
constexpr float kCrateBreaks = 0.3f;

struct CrateDrop {
    float chance;
    TypeItem item;
};
// The chances add up to 1, and `GetRandomItem` walks them in order with a running sum. A roll of
// 0.55 passes 0.35 and 0.50 and stops at 0.62, which gives `CrystalsLarget`.
constexpr CrateDrop kCrateDrops[] = {
    {0.35f, TypeItem::CrystalsHuge},   {0.15f, TypeItem::None},          {0.12f, TypeItem::CrystalsLarget},
    {0.10f, TypeItem::CrystalsNormal}, {0.10f, TypeItem::ItemMaget},     {0.10f, TypeItem::ItemHealth},
    {0.04f, TypeItem::ItemMiniBoss},   {0.04f, TypeItem::ItemExp1Level},
};

}  // namespace

void HoppingItem::Initlize() {
    BaseItem::Initlize();
    StartAnim(Position());
}

void ItemExp::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    REQUIRED(exp);
}

void ItemExp::DoActive() {
    BaseItem::DoActive();
    CoreGame::Instance()->AddExp(exp);
}

void ItemExp::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Exp);
}

void ItemGold::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    REQUIRED(gold);
}

// Clearing the flag lets a reused coin hop again in its first update.
void ItemGold::Initlize() {
    BaseItem::Initlize();
    hasHopped_ = false;
}

void ItemGold::DoUpdate() {
    // The hop begins before the collect test: a flight begun first would snap back from the hop's end.
    if (!std::exchange(hasHopped_, true)) StartAnim(Position());
    BaseItem::DoUpdate();
}

void ItemGold::DoActive() {
    BaseItem::DoActive();
    CoreGame::Instance()->AddGold(gold);
}

void ItemHealth::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    REQUIRED(percentHealth);
}

// `percentHealth` is a fraction here, not divided by 100 as the heal on a level-up is: 0.2 would
// restore a fifth of `GetHp()`.
void ItemHealth::DoActive() {
    BaseItem::DoActive();
    hero_->AddHealth(hero_->GetHp() * percentHealth);
}

void ItemHealth::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Health);
}

void ItemMaget::DoActive() {
    BaseItem::DoActive();
    for (const auto& item : CoreGame::Instance()->allItem) {
        if (item->IsPulledByMagnet()) item->DoMoveDirect();
    }
}

// Collects itself from its first update on, however far away the hero is.
void ItemFrag::DoUpdate() {
    if (!isCollect) Collect();
    BaseItem::DoUpdate();
}

void ItemFrag::DoActive() {
    BaseItem::DoActive();
    CoreGame& core = *CoreGame::Instance();
    core.resourceGame.fragments.push_back(frag);
    core.ShowText("+Fragment", colors::kGreen);
}

void ItemBox::DoActive() {
    BaseItem::DoActive();
    CoreGame::Instance()->LuckySpin(firstBox);
}

void ItemBox::OnUnActive() {
    BaseItem::OnUnActive();
    firstBox = false;
}

// The place it was spawned at is overridden: it lands 2 units from the hero in a random direction,
// clamped by `ClampPos`.
void ItemBoxIAP::Initlize() {
    BaseItem::Initlize();
    SetPosition(CoreGame::ClampPos(hero_->Position() + CoreGame::RandomDirection() * kGiftDistance));
    landingLeft_ = kGiftLanding;
    hasHitGround_ = false;
}

// During the 2 seconds of landing the base update is skipped, and with it the collecting. The
// impact comes once 0.8 seconds are left, about 1.2 after the start, and the flag keeps the push
// and the shake to a single time.
void ItemBoxIAP::DoUpdate() {
    if (landingLeft_ <= 0) return BaseItem::DoUpdate();
    landingLeft_ -= Time::Delta();
    if (landingLeft_ < kGiftImpact && !std::exchange(hasHitGround_, true)) {
        CoreGame::Instance()->DoPushAway(*this, kGiftPushForce);
        GameEff::ShakeScreen();
    }
}

// Calls `BaseItem` and not `ItemBox`, so that this box runs its `action` instead of opening the
// lucky spin.
void ItemBoxIAP::DoActive() {
    BaseItem::DoActive();
    Log::Debug("Box Active");
    if (action) action();
}

// Dropping `action` releases what it captured and keeps it from running for the next gift.
void ItemBoxIAP::OnUnActive() {
    ItemBox::OnUnActive();
    action = nullptr;
}

void ItemLevelUpLevel::DoUpdate() {
    Destroy();
    CoreGame::Instance()->levelUpMng->LevelUp();
}

// Acts in its first update without being picked up. `Destroy` only marks the item for the frame
// loop, so its position can still be read afterwards.
void ItemRandomBoss::DoUpdate() {
    Destroy();
    CoreGame::Instance()->levelSpawnMng->SpawnRandomMiniBoss(Position());
}

void ItemExp1Level::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    OPTIONAL(level);
}

void ItemRandom::Describe(Fields& fields) {
    BaseItem::Describe(fields);
    REQUIRED(animator_);
}

// An empty `breaking_` means the crate is whole and waits for the hero to come within 1 unit. Once
// set, it counts down 0.3 seconds for the animation before the drop. The base update is never
// called, so a crate is not collected like other items.
void ItemRandom::DoUpdate() {
    if (!breaking_) {
        if (DistanceToHero() < kCrateReach) Broken();
        return;
    }
    *breaking_ -= Time::Delta();
    if (*breaking_ > 0) return;
    Destroy();
    CoreGame::Instance()->levelSpawnMng->DropItem(GetRandomItem(), Position());
}

// `isCollect` serves as the mark of a hit here: further bullets are ignored and cannot restart the
// countdown.
void ItemRandom::OnTriggerEnter(Collider& other) {
    if (other.node->layer != ConfigGame::LayerBulletPlayer || isCollect) return;
    isCollect = true;
    Broken();
}

void ItemRandom::Broken() {
    animator_->SetTrigger("broke");
    breaking_ = kCrateBreaks;
}

TypeItem ItemRandom::GetRandomItem() {
    const float roll = Random::Value();
    float sum = 0;
    for (const CrateDrop& drop : kCrateDrops) {
        sum += drop.chance;
        if (roll < sum) return drop.item;
    }
    // Reached only if rounding leaves the sum of the chances at or below the roll.
    return TypeItem::None;
}

// With `breaking_` still set, a reused crate would skip its waiting phase and drop its item at
// once.
void ItemRandom::OnUnActive() {
    BaseItem::OnUnActive();
    breaking_.reset();
    effDirectBox = nullptr;
}

}  // namespace game
