/*
 * Keeps a stack of scene frames and scales them in and out. Show pushes a frame, and Turn carries
 * out each change and reports its end to the frame's Listener, the stack. A frame popped by the
 * user thus stays on the stack until OnDismissed removes it and resumes the one below. DropCurrent
 * goes another way: it removes the frame at once and silences its report.
 */
#include "framework/ui/stack_ui.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(Frame);
REGISTER_COMPONENT(Popup);

void Frame::Describe(Fields& fields) {
    OPTIONAL(Dismissable, IsTopFrame);
}

void Frame::Show(std::any value, bool animated) {
    data = std::move(value);
    node->SetAsLastSibling();
    Turn(true, animated, &StackUI::OnShown);
}

void Frame::Dismiss(bool animated) {
    Turn(false, animated, &StackUI::OnDismissed);
}

void Frame::Pause(bool animated) {
    Turn(false, animated, &StackUI::OnPaused);
}

void Frame::Resume(bool animated) {
    Turn(true, animated, &StackUI::OnResumed);
}

void Frame::Turn(bool visible, bool animated, void (StackUI::*report)(Frame&)) {
    const float scale = visible ? 1 : 0;
    // The report comes last, when scale and activity are already final; without animation it
    // arrives before Turn returns.
    const auto finish = [this, visible, scale, report] {
        node->SetScale(scale);
        SetActive(visible);
        if (Listener) (*Listener.*report)(*this);
    };
    Tween::KillAll(*node);
    if (!animated) return finish();
    // A hidden frame grows from nothing, while one caught in mid-turn goes on from its present
    // scale.
    if (!IsActive()) node->SetScale(0);
    if (visible) SetActive(true);
    Tween::Scale(*node, scale, kTurnSeconds).OnComplete(this, finish);
}

void StackUI::Show(Frame& frame, bool animated, std::any data, bool dismissCurrent, bool pauseCurrent) {
    // This also refuses a frame that is still shrinking after Pop, as it has not left the stack.
    if (stack_.Contains(&frame)) return Log::Error("Frame already shown-{}", frame.node->name);
    const Ref<Frame> current = Current();
    if (current && current->IsTopFrame) return Log::Info("Cannot push on top frame");

    // Until the frame has arrived, its lists hold still.
    for (const auto& view : frame.node->GetAllInChildren<ScrollView>()) {
        view->SetEnabled(false);
        view->SetNormalizedPosition({view->NormalizedPosition().x, 1});
    }
    // With both flags set, a current frame that is not Dismissable is paused instead.
    if (current && dismissCurrent && current->Dismissable) {
        DropCurrent(true);
    } else if (current && pauseCurrent) {
        current->Pause(true);
    }
    stack_.push_back(&frame);
    // Set before the frame is shown, because an unanimated Show reports at once and OnShown has to
    // switch the scroll views back on.
    frame.Listener = this;
    frame.Show(std::move(data), animated);
}

void StackUI::Pop() {
    const Ref<Frame> current = Current();
    if (current && current->Dismissable) current->Dismiss(true);
}

void StackUI::DismissAllFrames() {
    while (!stack_.empty()) {
        DropCurrent(false);
    }
}

// Needs a stack that is not empty. The listener is cleared before Dismiss, so OnDismissed does not
// run and no lower frame is resumed.
void StackUI::DropCurrent(bool animated) {
    const Ref<Frame> frame = Current();
    stack_.pop_back();
    frame->Listener = nullptr;
    frame->Dismiss(animated);
}

void StackUI::OnShown(Frame& frame) {
    for (const auto& view : frame.node->GetAllInChildren<ScrollView>()) {
        view->SetEnabled(true);
    }
}

void StackUI::OnDismissed(Frame& frame) {
    frame.Listener = nullptr;
    // Removed by identity, since another frame may have been pushed above it while it shrank.
    stack_.Remove(&frame);
    if (const Ref<Frame> current = Current()) current->Resume(true);
}

}  // namespace game
