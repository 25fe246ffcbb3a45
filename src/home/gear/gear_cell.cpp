/*
 * Draws a gear item or a plain picture in one cell. An item goes through ShowPicture first, which
 * wipes what a reused cell showed before, and then adds its level, stars and super-set sign. The
 * marks that belong to the lists are not touched here.
 */
#include "home/gear/gear_cell.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/gear/equip_item.h"
#include "profile/progress/data_assets.h"

namespace game {

namespace {

constexpr float kStarSpacing = 36;

}  // namespace

REGISTER_COMPONENT(GearCell);

std::string GearCell::LevelText(const EquipItem& item) {
    return fmt::format("L.v <size=30>{}</size>", item.mCurrLevel + 1);
}

void GearCell::Describe(Fields& fields) {
    REQUIRED(icon, bg, lvtxt, dirCanUpgrade, lockImg, tickImg, txtEquipedHolder);
    REQUIRED(dataGears_, stars_, iconS_, amount_);
}

void GearCell::ShowItem(GearPtr shown, std::string amount) {
    ShowPicture(dataGears_->Icon(shown->mIdCfg), std::move(amount), shown->GetIdxRarity());
    // Must follow ShowPicture, which sets item to null; the move also has to wait until shown has
    // been read.
    item = std::move(shown);
    lvtxt->text = LevelText(*item);
    iconS_->SetActive(item->mIsSuperSet);
    ShowStars(item->GetStarOfRarity());
}

void GearCell::ShowPicture(Sprite picture, std::string amount, int band) {
    item = nullptr;
    icon->sprite = picture;
    bg->sprite = dataGears_->frames[band];
    lvtxt->text.clear();
    iconS_->SetActive(false);
    ShowStars(0);
    amount_->SetActive(!amount.empty());
    amount_->text = std::move(amount);
}

// Centred here: a layout in each of several hundred cells would be run every frame.
void GearCell::ShowStars(int count) {
    for (int i = 0; i < stars_.Count(); ++i) {
        stars_[i]->SetActive(i < count);
        // Three stars stand at -36, 0 and 36; two stand at -18 and 18.
        stars_[i]->SetAnchoredPosition({(i - (count - 1) / 2.f) * kStarSpacing, 0});
    }
}

}  // namespace game
