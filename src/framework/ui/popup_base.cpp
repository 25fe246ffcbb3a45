#include "framework/ui/popup_base.h"

#include "engine/anim/tween.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace game {

namespace {

constexpr float kTapDelay = 1;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(PopupBase);

void PopupBase::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(mainFrame);
}

void PopupBase::OnEnable() {
    tapDelay_ = kTapDelay;
    if (!closing_) return;
    Tween::KillAll(*mainFrame);
    mainFrame->SetScale(1);
    SetClosing(false);
}

void PopupBase::Show() {
    Panel::Show();
    frontSinceFrame_ = Time::Frame();
}

void PopupBase::Update() {
    tapDelay_ -= Time::Delta();
    if (closeOn_ != CloseOn::Tap || closing_ || tapDelay_ > 0 || !Input::Pressed()) return;
    // A press that is meant for a popup above, or that has just closed one, is not for this one.
    if (IsOnTop() && frontSinceFrame_ != Time::Frame()) OnCloseClick();
}

void PopupBase::OnCloseClick() {
    Bounce([this] { Close(); });
}

void PopupBase::Bounce(Action atEnd) {
    if (closing_) return;
    SetClosing(true);
    // The entrance may still be running, and its completion would end the bounce.
    Tween::KillAll(*mainFrame);
    Tween::Scale(*mainFrame, kSwellScale, kSwellSeconds).OnComplete(this, [this, atEnd = std::move(atEnd)] {
        Tween::Scale(*mainFrame, 0, kShrinkSeconds).OnComplete(this, atEnd);
    });
}

void PopupBase::SetClosing(bool closing) {
    closing_ = closing;
    if (!node->Get<CanvasGroup>()) node->Add<CanvasGroup>();
    node->Get<CanvasGroup>()->interactable = !closing;
}

}  // namespace game
