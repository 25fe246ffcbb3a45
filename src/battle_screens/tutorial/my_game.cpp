#include "battle_screens/tutorial/my_game.h"

#include "engine/scene/fields.h"
#include "framework/ui/popup_loading.h"

namespace game {

REGISTER_COMPONENT(MyGame);

void MyGame::Awake() {
    node->KeepAcrossScenes();
    // JOIN(TutorialCtrl): copy "Preb/Tutorial" and Intialize it
}

void MyGame::Start() {
    // JOIN(VideoGame): the intro and the tutorial choose the first scene; this hook then goes
    PopUpLoading::Instance()->LoadScence(kHomeScene);
}

}  // namespace game
