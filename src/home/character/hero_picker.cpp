/*
 * Lets the player pick or unlock a hero, with the profile's roster as the record of which one is
 * in use. A tap on a cell ends in a selection, a toast or an unlock, depending on ownership and
 * pieces. A selection writes the roster first, then has the cells, the stand and the stats read it
 * back. An unlock redraws its own cell and announces itself through events.
 */
#include "home/character/hero_picker.h"

#include "engine/anim/tween.h"
#include "engine/render/effects.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "home/character/tab_bar.h"
#include "profile/events/achievement.h"
#include "profile/progress/bags.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kSlidePixels = 200;
constexpr float kSlideSeconds = 0.75f;

Heroes& Roster() {
    return *User::Instance()->mHeroes;
}

HeroItem& RosterEntry(int hero) {
    // The roster always lists every hero.
    return *std::ranges::find(Roster().mLsItem, hero, &HeroItem::mIdCfg);
}

void SlideIn(Node& card, float fromX) {
    // A quick second selection would otherwise leave two tweens moving the same card.
    Tween::KillAll(card);
    Tween::LocalMoveX(card, 0, kSlideSeconds).From(fromX);
}

}  // namespace

REGISTER_COMPONENT(HeroStand);

void HeroStand::Describe(Fields& fields) {
    REQUIRED(heroPre_);
}

void HeroStand::ShowHeroInUse() {
    // There is no model before the first call; later calls must remove the old one, or two would
    // stand together.
    if (model_) model_->Destroy();
    model_ = Instantiate(*heroPre_[Roster().mIdUsing], node);
    model_->SetSiblingIndex(0);
}

REGISTER_COMPONENT(HeroesShowInfo);

void HeroesShowInfo::Describe(Fields& fields) {
    REQUIRED(infoV_);
    HANDLER(Show);
    HANDLER(Hide);
}

REGISTER_COMPONENT(HeroesSlotElement);

void HeroesSlotElement::Describe(Fields& fields) {
    REQUIRED(heroIcon_, heroesSpr_, bg_, isGraySpr_, nonGraySpr_, secSpr_, lockIcon_, lockSpr_, unlockSpr_);
    REQUIRED(pieceHold_, pieceFill_, manhCountTxt_, sparks_);
    HANDLER(OnClickHero);
}

void HeroesSlotElement::SetData(int id, HeroesSlotController& controller) {
    id_ = id;
    controller_ = &controller;
    heroIcon_->sprite = heroesSpr_[id];
}

void HeroesSlotElement::Redraw() {
    const bool owned = RosterEntry(id_).IsOwned();
    // In use is tested before owned, since a hero in use would otherwise get the plain owned
    // background.
    bg_->sprite = id_ == Roster().mIdUsing ? secSpr_ : owned ? nonGraySpr_ : isGraySpr_;
    heroIcon_->grey = !owned;
    lockIcon_->SetActive(!owned);
    lockIcon_->sprite = Pieces() >= Heroes::kPiecesToUnlock ? unlockSpr_ : lockSpr_;
    pieceHold_->SetActive(!owned);
    // The cast keeps the division from truncating to 0 below the target. The bar stops at full,
    // while the text may show more pieces than the target.
    pieceFill_->fillAmount = std::min(1.f, static_cast<float>(Pieces()) / Heroes::kPiecesToUnlock);
    manhCountTxt_->text = fmt::format("{}/{}", Pieces(), Heroes::kPiecesToUnlock);
}

void HeroesSlotElement::OnClickHero() {
    if (RosterEntry(id_).IsOwned()) {
        controller_->SelectThis(id_);
    } else if (Pieces() < Heroes::kPiecesToUnlock) {
        DialogToast::Ins->ShowToast(TextUtils::BAG_NOTENOUGHPIECE);
    } else {
        Unlock();
    }
}

void HeroesSlotElement::Unlock() {
    User& user = *User::Instance();
    // Here 1 marks the hero as unlocked. This and the piece count change before Redraw, which
    // reads both. The hero is not put in use: that takes another tap.
    RosterEntry(id_).mLock = 1;
    user.mBag->MinusPiece(HeroPieceId(id_), Heroes::kPiecesToUnlock);
    Redraw();
    sparks_->Play();
    EventDispatcher::Instance()->Dispatch(EventKey::OnUpdateBag);
    user.SaveData();
    user.mAchiement->AddValue(Achievement::TypeAchiement::OwnHero, 1);
    GM_GlobalEvent::OnHeroes();
}

int HeroesSlotElement::Pieces() const {
    return User::Instance()->mBag->GetNumberPiece(HeroPieceId(id_));
}

REGISTER_COMPONENT(HeroesSlotController);

void HeroesSlotController::Describe(Fields& fields) {
    REQUIRED(heroesSlots_, weapnSpr_, ultiSpr_, heroHolder_, heroInfoTxt_, favoWeapon_, ultiImg_, chiSoHero_);
    REQUIRED(faveV_, ultiV_, infoV_);
}

void HeroesSlotController::OnEnable() {
    for (int hero = 0; hero < heroesSlots_.Count(); ++hero) {
        // Each cell needs its id and controller before SelectThis, which redraws them all.
        heroesSlots_[hero]->SetData(hero, *this);
    }
    SelectThis(Roster().mIdUsing);
}

void HeroesSlotController::SelectThis(int hero) {
    Roster().mIdUsing = hero;
    for (const auto& cell : heroesSlots_) {
        cell->Redraw();
    }
    heroHolder_->ShowHeroInUse();
    // The text names count heroes from 1: hero 0 takes HERO_1_ULTIMATE.
    heroInfoTxt_->text = TextUtils::getText(TextUtils::Named(fmt::format("HERO_{}_ULTIMATE", hero + 1)));
    favoWeapon_->sprite = weapnSpr_[hero];
    ultiImg_->sprite = ultiSpr_[hero];
    ShowStats(chiSoHero_, Roster().GetDataOriginal());
    infoV_->SetActive(false);
    Visualize();
}

void HeroesSlotController::Visualize() {
    SlideIn(*faveV_, -kSlidePixels);
    SlideIn(*ultiV_, kSlidePixels);
}

REGISTER_COMPONENT(ListHeroesUi);

void ListHeroesUi::Describe(Fields& fields) {
    REQUIRED(heroesIds_, heroesItemPrefaps_, heroesItemHolder_);
}

void ListHeroesUi::Start() {
    // Only the number of ids matters here; their values are not read.
    for (int i = 0; i < heroesIds_.Count(); ++i) {
        Instantiate(*heroesItemPrefaps_, heroesItemHolder_.Get());
    }
}

}  // namespace game
