/*
 * Takes a pickup from the ground to the hero: an optional hop, a wait until the hero is near, then
 * a flight or a magnet's pull that ends in `DoActive`. `DoUpdate` advances at most one of these a
 * frame, and `OnUnActive` clears them for the next use of the pooled object.
 */
#include "battle/core/base_item.h"

#include "battle/core/core_game.h"
#include "battle/core/graph.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kTouchDistance = 0.8f;
constexpr float kHopHeight = 0.8f;
constexpr float kHopsPerSecond = 1.2f;
constexpr float kPullSpeed = 15;
constexpr float kPullArrives = 0.01f;
// The pickup's width over the seconds of its flight.
const Curve kFlightSquash{{{0, 1}, {0.1f, 0.8f}, {0.2f, 1.6f}, {0.3f, 1}}};

}  // namespace

void BaseItem::Describe(Fields& fields) {
    EntityGame::Describe(fields);
    OPTIONAL(typeMoveItem, speed);
}

void BaseItem::Initlize() {
    hero_ = &CoreGame::Hero();
    node->SetScale(1);
}

// The order is the priority: a hop holds off every kind of collection, a `Collider` pickup ignores
// flight and pull, and a pull overrides a flight already begun.
void BaseItem::DoUpdate() {
    if (hop_) {
        UpdateHop();
    } else if (typeMoveItem == TypeMoveItem::Collider) {
        if (DistanceToHero() < kTouchDistance) DoActive();
    } else if (isPulled_) {
        UpdatePull();
    } else if (flight_) {
        UpdateFlight();
    } else if (DistanceToHero() < hero_->raidusCollect) {
        Collect();
    }
}

void BaseItem::DoActive() {
    isDestroy = true;
    PlaySound();
}

void BaseItem::OnUnActive() {
    EntityGame::OnUnActive();
    hop_.reset();
    flight_.reset();
    isPulled_ = false;
    isCollect = false;
}

float BaseItem::DistanceToHero() const {
    return Distance(Position(), hero_->Position());
}

void BaseItem::StartAnim(Vec2 position) {
    hop_ = Hop{position, std::nullopt};
}

void BaseItem::UpdateHop() {
    Hop& hop = *hop_;
    if (!hop.to) hop.to = CoreGame::ClampPos(hop.from + Vec2{Random::Int(-1, 2), 0});
    const float height = kHopHeight * Clamp01(Graph::Instance()->animMoveHeight.Evaluate(hop.progress));
    SetPosition(Lerp(hop.from, *hop.to, hop.progress) + Vec2{0, height});
    // At 1.2 hops a second, one hop lasts about 0.83 seconds.
    hop.progress += Time::Delta() * kHopsPerSecond;
    if (hop.progress >= 1) hop_.reset();
}

void BaseItem::Collect() {
    if (isDestroy) return;
    isCollect = true;
    flight_ = Flight{Position()};
}

void BaseItem::UpdateFlight() {
    flight_->seconds += Time::Delta();
    // At a speed of 3 this passes 1 after a third of a second, however far away the hero is or
    // moves.
    const float progress = flight_->seconds * speed;
    SetPosition(Lerp(flight_->from, hero_->Position(), progress));
    node->SetScale({kFlightSquash.Evaluate(flight_->seconds), 1});
    if (progress > 1) DoActive();
}

void BaseItem::DoMoveDirect() {
    if (isDestroy) return;
    isCollect = true;
    isPulled_ = true;
    // A pull may interrupt a flight, whose squash would otherwise stay on the pickup.
    node->SetScale(1);
}

void BaseItem::UpdatePull() {
    SetPosition(MoveTowards(Position(), hero_->Position(), kPullSpeed * Time::Delta()));
    if (DistanceToHero() < kPullArrives) DoActive();
}

}  // namespace game
