#pragma once

#include "framework/ui/panel.h"

namespace game {

// Where gear is merged and broken down. Show it with `DissmissCurrent`; it always opens on the merge tab.
class ScreenBlacksmith : public Panel {
public:
    // Back to the character screen.
    void OnCloseClick() override;
};

}  // namespace game
