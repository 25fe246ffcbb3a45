#pragma once

#include "engine/anim/tween.h"
#include "framework/game.h"

// The motions that the reward popup and the opened chest share.
namespace game {

// Pops the slots in one after another, each with a chime. They wait at scale 0.
Routine Visualzie(List<Ref<Node>> slots);
// Fades the "tap to close" caption out and in until the tween is killed.
Tween BlinkCaption(Label& caption);

}  // namespace game
