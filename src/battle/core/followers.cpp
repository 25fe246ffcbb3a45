#include "battle/core/followers.h"

#include "battle/core/core_game.h"
#include "battle/waves/level_spawn_mng.h"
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
// Lengths of the line's picture a frame.
constexpr float kLineScroll = 0.1f;
// What the view may show of a square map. There is more above than below, so that a hero at the top wall
// stays clear of the HUD.
constexpr Rect kSquareView{{-10.75f, -8.95f}, {10.75f, 10.75f}};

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
        at = Inside({kSquareView.min + halfView, kSquareView.max - halfView}, at);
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

void EffLine::Update() {
    DoUpdate();
    auto& line = *node->Get<LineRenderer>();
    line.textureOffset = std::fmod(line.textureOffset + kLineScroll, 1.f);
}

}  // namespace game
