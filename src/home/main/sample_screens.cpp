/*
 * Demonstrates the moves of the panel stack: one screen opens a second one or a popup, and the
 * second hides itself to go back.
 */
#include "home/main/sample_screens.h"

#include "engine/scene/fields.h"
#include "framework/ui/menu.h"

namespace game {

REGISTER_COMPONENT(ScreenMain1);
REGISTER_COMPONENT(ScreenMain2);
REGISTER_COMPONENT(Popup1);

void ScreenMain1::Describe(Fields& fields) {
    Panel::Describe(fields);
    HANDLER(OnOpenScreenClick);
    HANDLER(OnOpenPopupClick);
}

void ScreenMain1::OnOpenScreenClick() {
    ScreenUI::Instance()->Show<ScreenMain2>(ShowType::PauseCurrent);
}

void ScreenMain1::OnOpenPopupClick() {
    PopupUI::Instance()->Show<Popup1>(ShowType::DissmissCurrent);
}

void ScreenMain2::Describe(Fields& fields) {
    Panel::Describe(fields);
    HANDLER(OnReturnClick);
}

void ScreenMain2::OnReturnClick() {
    // Hides by type, so it needs no reference to the screen that opened it.
    ScreenUI::Instance()->Hide<ScreenMain2>();
}

}  // namespace game
