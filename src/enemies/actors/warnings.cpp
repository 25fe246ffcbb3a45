/*
 * Each mark is put in place, counts its own time down in `DoUpdate` and then destroys itself. The
 * circle and the lines refill their time when they are switched off, ready for the next showing,
 * whereas the arrow gets its time anew in `DoWaring`.
 */
#include "enemies/actors/warnings.h"

#include "battle/core/core_game.h"
#include "engine/render/effects.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kShowSeconds = 1;
constexpr float kArrowSpeed = 10;
constexpr float kArrowArrived = 0.01f;
constexpr float kArrowRest = 0.2f;

}  // namespace

REGISTER_COMPONENT(EffWaring);
REGISTER_COMPONENT(EffWaringLine);
REGISTER_COMPONENT(EffWaringMoveToWard);

void EffWaring::DoWaring(Vec2 position) {
    SetPosition(position);
    CoreGame::Instance()->Enlist(*this);
}

void EffWaring::DoUpdate() {
    if (delay > 0) {
        delay -= Time::Delta();
    } else {
        DoDestroy();
    }
}

void EffWaring::OnUnActive() {
    BaseEff::OnUnActive();
    // `DoWaring` does not set the delay, so without this a reused circle would begin with its time
    // used up.
    delay = kShowSeconds;
    node->SetScale(1);
}

void EffWaringLine::DrawLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Needs at least two line renderers below the node; their order decides which one gets which
    // pair of points.
    const auto lines = node->GetAllInChildren<LineRenderer>();
    lines[0]->points = {p1, p2};
    lines[1]->points = {p3, p4};
}

void EffWaringLine::DoUpdate() {
    time_ -= Time::Delta();
    if (time_ < 0) DoDestroy();
}

void EffWaringLine::OnUnActive() {
    BaseEff::OnUnActive();
    time_ = kShowSeconds;
}

void EffWaringMoveToWard::DoWaring(Vec2 start, Vec2 target) {
    SetPosition(start);
    node->SetRotation(AngleOf(target - start));
    target_ = target;
    restLeft_ = kArrowRest;
    CoreGame::Instance()->Enlist(*this);
}

void EffWaringMoveToWard::DoUpdate() {
    // At 10 units per second, an arrow with 5 units to go runs for about half a second and then
    // rests for 0.2.
    SetPosition(MoveTowards(Position(), target_, kArrowSpeed * Time::Delta()));
    if (Distance(Position(), target_) >= kArrowArrived) return;
    restLeft_ -= Time::Delta();
    if (restLeft_ <= 0) DoDestroy();
}

}  // namespace game
