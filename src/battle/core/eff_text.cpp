#include "battle/core/eff_text.h"

#include "battle/core/core_game.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(EffText);

namespace {
constexpr float kLifetime = 0.35f;
// The camera's half height at which a text has its own size.
constexpr float kUnzoomedHalfHeight = 6;
constexpr float kCritScale = 1.4f;
constexpr int kMaxTilt = 30;

// A dark number would drown in a dark outline.
Color OutlineFor(Color color) {
    const bool isDark = std::max({color.r, color.g, color.b}) < 0.5f;
    return Color::Hex(isDark ? 0xfff4dc : 0x2b1d3a);
}
}  // namespace

void EffText::Describe(Fields& fields) {
    BaseEff::Describe(fields);
    REQUIRED(txt_, Crit_, trackAnim_);
}

void EffText::SetText(std::string text, Vec2 position, Color color, TypeText typeText, bool tilt,
                      bool followPlayer, float speed) {
    const Ref<Camera> camera = Camera::Main();
    const bool isCrit = typeText == TypeText::Crit;
    node->SetScale(isCrit ? kCritScale : kUnzoomedHalfHeight / camera->halfHeight);
    node->SetLocalRotation(tilt ? Random::Int(-kMaxTilt, kMaxTilt) : 0);
    SetPosition(camera->WorldToScreen(position));
    txt_->text = std::move(text);
    txt_->color = isCrit ? colors::kRed : color;
    txt_->outlineColor = OutlineFor(txt_->color);
    Crit_->SetActive(isCrit);
    position_ = position;
    followPlayer_ = followPlayer;

    // A full pool hands out its oldest live text, which then begins anew.
    age_ = 0;
    isDestroy = false;
    trackAnim_->speed = speed;
    trackAnim_->Play(trackAnim_->start);
    CoreGame::Instance()->Enlist(*this);
}

void EffText::DoUpdate() {
    SetPosition(Camera::Main()->WorldToScreen(followPlayer_ ? CoreGame::Hero().Position() : position_));
    if (age_ >= kLifetime) DoDestroy();
    age_ += Time::Delta();
}

}  // namespace game
