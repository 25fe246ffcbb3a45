/*
 * Fills the bag tab by destroying its cells and making one for each stack in the profile's bag.
 * The same rebuild runs at the start and on both events it listens to, so no cell has to follow a
 * stack that changes or goes away.
 */
#include "home/character/bag.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_assets.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kDesignPictureSize = 110;

}  // namespace

REGISTER_COMPONENT(PieceBagElement);

void PieceBagElement::Describe(Fields& fields) {
    REQUIRED(icon_, pieceCount_, bg_, spr_, manh_);
}

void PieceBagElement::SetData(const BagItem& bagItem, Sprite picture) {
    const bool ofHero = IsHeroPiece(bagItem.mIdCfg);
    icon_->sprite = picture;
    icon_->SetNativeSize();
    // Only design pictures are forced to one size, 110; hero pictures keep the native size set
    // just before.
    if (!ofHero) icon_->node->SetSize(Vec2(kDesignPictureSize));
    pieceCount_->text = "x" + std::to_string(bagItem.mNumber);
    bg_->sprite = spr_[ofHero ? 1 : 0];
    manh_->SetActive(ofHero);
}

REGISTER_COMPONENT(BagController);

void BagController::Describe(Fields& fields) {
    REQUIRED(DATA_BAGS_, prefap_, pieceHolder_);
}

void BagController::Start() {
    ReloadingBag();
    for (const EventKey key : {EventKey::OnFusedGear, EventKey::OnUpdateBag}) {
        EventDispatcher::Instance()->AddListener(key, this, &BagController::ReloadingBag);
    }
}

void BagController::ReloadingBag() {
    pieceHolder_->DestroyChildren();
    for (const BagItem& stack : User::Instance()->mBag->mLsItem) {
        Instantiate(*prefap_, pieceHolder_.Get())->SetData(stack, DATA_BAGS_->Icon(stack.mIdCfg));
    }
}

}  // namespace game
