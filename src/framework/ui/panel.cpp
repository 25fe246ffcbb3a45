/*
 * Shows, hides and closes a single panel, leaving the order of panels to the menu that made it.
 * Closing goes through that menu's stack, which in turn calls `Hide`.
 */
#include "framework/ui/panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/pointer.h"
#include "framework/ui/menu.h"

namespace game {

namespace {

// Apart from the panel because a listener stops the pointer, which a panel such as the home bars must not.
class OuterTap : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& event) override {
        const Panel& panel = *node->Get<Panel>();
        // Checked at each press, so clearing `tapToHide` works at once; without an `mBG` no press
        // counts as outside.
        if (panel.tapToHide && panel.mBG &&
            !Panel::GetScreenPositionFromRect(*panel.mBG).Contains(event.position))
            panel.OnOuterClick();
    }
};

}  // namespace

REGISTER_COMPONENT(Panel);

void Panel::Describe(Fields& fields) {
    OPTIONAL(keyTutorial, isAwayShow, tapToHide, mBG, OnOuterClick, physicBackEnable);
    HANDLER(OnCloseClick);
    HANDLER(Close);
}

void Panel::Show() {
    // Showing happens repeatedly, and one listener is enough.
    if (tapToHide && !node->Get<OuterTap>()) node->Add<OuterTap>();
    node->SetAsLastSibling();
    SetActive(true);
}

void Panel::Hide() {
    if (duplicated_) {
        node->Destroy();
    } else {
        SetActive(false);
    }
}

void Panel::OnCloseClick() {
    Close();
}

void Panel::Close() {
    // Needs the layer that `Menu::Copy` sets.
    layer_->Remove(*this);
}

bool Panel::IsOnTop() const {
    return layer_ && layer_->Top() == this;
}

void Panel::AdapterScriptTutorial(const List<std::string>& keys) {
    // Appends to the steps, where `AddScriptTutorial` replaces them.
    keyTutorial.insert(keyTutorial.end(), keys.begin(), keys.end());
}

}  // namespace game
