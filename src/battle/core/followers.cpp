#include "battle/core/followers.h"

#include "battle/core/core_game.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(CameraFollowPlayer);
REGISTER_COMPONENT(FolloPlayer);
REGISTER_COMPONENT(Dark);
REGISTER_COMPONENT(FXRotation);
REGISTER_COMPONENT(EffWeaponLine);
REGISTER_COMPONENT(EffLine);

namespace {

constexpr float kStripWidth = 7.2f;
// Half of the ground that is drawn for a square map.
constexpr Vec2 kSquareExtent{10.75f, 8.95f};

Ref<PlayerCharacter> FindHero() {
    const auto core = CoreGame::Instance();
    return core ? core->PlayerCharacter : nullptr;
}

}  // namespace

void CameraFollowPlayer::LateUpdate() {
    const Ref<PlayerCharacter> hero = FindHero();
    if (!hero) return;
    Vec2 at = hero->Position();
    const Vec2 halfView = CoreGame::GetBoderSize(false);
    const TypeModeGamePlay map = CoreGame::Instance()->typeModeGamePlay;
    if (map == TypeModeGamePlay::Vertical) {
        const float slack = (kStripWidth - halfView.x) / 2;
        at.x = Clamp(at.x, -slack, slack);
    } else if (map == TypeModeGamePlay::Square) {
        const Vec2 slack = kSquareExtent - halfView;
        at = {Clamp(at.x, -slack.x, slack.x), Clamp(at.y, -slack.y, slack.y)};
    }
    SetPosition(at);
}

void FolloPlayer::LateUpdate() {
    if (const auto hero = FindHero()) SetPosition(Camera::Main()->WorldToScreen(hero->Position()));
}

void FXRotation::Describe(Fields& fields) {
    OPTIONAL(speed);
}

void EffWeaponLine::Describe(Fields& fields) {
    REQUIRED(lines);
}

void EffWeaponLine::DoUpdate() {
    node->Get<LineRenderer>()->points = {lines[0]->Position(), lines[1]->Position()};
}

}  // namespace game
