#pragma once

#include "framework/ui/panel.h"

namespace game {

// Covers the screen while the store works. Only the store's answer closes it.
class PopupSLoading : public Panel {};

}  // namespace game
