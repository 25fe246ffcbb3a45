/*
 * Fits canvases, edge-bound nodes and a backdrop sprite to the screen. The canvas and the safe
 * area are handled once, at Awake and Start, while ResizeScreen follows the camera each frame.
 */
#include "framework/ui/screen_fit.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "framework/native/device_services.h"

namespace game {

REGISTER_COMPONENT(CanvasController);
REGISTER_COMPONENT(SafeAreaUI);
REGISTER_COMPONENT(ResizeScreen);

// A screen relatively narrower than the layout gives 0, a wider one or an equal shape gives 1.
float CanvasController::MatchFor(Vec2 screen) {
    return screen.x / kScreenWidth < screen.y / kScreenHeight ? 0 : 1;
}

void CanvasController::Awake() {
    node->Get<Canvas>()->match = MatchFor();
}

void SafeAreaUI::Describe(Fields& fields) {
    OPTIONAL(isChangeWithHigh, isTop, isTwoSide);
}

void SafeAreaUI::Start() {
    const float top = GameHelper::GetUpSafeArea();
    const float bottom = GameHelper::GetBottomSafeArea();
    float rise = 0;
    float growth = 0;
    if (isTwoSide) {
        // The shift depends on the pivot. With top 80, bottom 40 and a centred pivot, the node
        // moves by -20 and shrinks by 120, so each edge clears its own inset.
        rise = Lerp(bottom, -top, node->Pivot().y);
        growth = -(top + bottom);
    } else {
        (isChangeWithHigh ? growth : rise) = isTop ? -top : bottom;
    }
    // Both values are added to the present layout, so running this twice would shift the node
    // twice.
    node->SetSizeDelta(node->SizeDelta() + Vec2{0, growth});
    node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{0, rise});
}

void ResizeScreen::Start() {
    renderer_ = node->Get<SpriteRenderer>();
}

void ResizeScreen::Update() {
    Resize();
}

void ResizeScreen::Resize() {
    // Width and height scale separately: a 10 by 20 view over a 5 by 4 sprite gives 2 and 5.
    // Without a camera or sprite the old scale stays.
    const Ref<Camera> camera = Camera::Main();
    if (camera && renderer_ && renderer_->sprite)
        node->SetScale(camera->View().Size() / renderer_->sprite.WorldSize());
}

}  // namespace game
