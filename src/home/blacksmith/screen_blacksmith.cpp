#include "home/blacksmith/screen_blacksmith.h"

#include "engine/scene/fields.h"
#include "framework/ui/menu.h"
#include "home/character/screen_character.h"

namespace game {

REGISTER_COMPONENT(ScreenBlacksmith);

void ScreenBlacksmith::OnCloseClick() {
    ScreenUI::Instance()->Show<ScreenCharacter>(ShowType::DissmissCurrent);
}

}  // namespace game
