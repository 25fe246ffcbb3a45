/*
 * Keeps its node across scene changes, then creates the tutorial from its template and starts it.
 */
#include "battle_screens/tutorial/my_game.h"

#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(MyGame);

void MyGame::Awake() {
    node->KeepAcrossScenes();
    Instantiate(*LoadTemplate<TutorialCtrl>("Preb/Tutorial"))->Intialize();
}

}  // namespace game
