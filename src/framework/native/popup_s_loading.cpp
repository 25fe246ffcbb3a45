/*
 * Registers the store's wait popup as a component; it adds no behaviour to Panel.
 */
#include "framework/native/popup_s_loading.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(PopupSLoading);

}  // namespace game
