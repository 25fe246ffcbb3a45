#pragma once

#include "framework/ui/panel.h"

// The smallest panels that use the stack, to start a new one from. Nothing in the game opens them.
namespace game {

class ScreenMain1 : public Panel {
public:
    void Describe(Fields& fields) override;

    // This screen waits, hidden, under the second.
    void OnOpenScreenClick();
    void OnOpenPopupClick();
};

class ScreenMain2 : public Panel {
public:
    void Describe(Fields& fields) override;

    void OnReturnClick();
};

class Popup1 : public Panel {};

}  // namespace game
