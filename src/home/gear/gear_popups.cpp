/*
 * Shows a single gear item and offers what fits the occasion: wearing and levelling an owned item,
 * confirming a purchase, or just looking at the result of a merge. The card popups store their
 * item in `currrent_` first and then call SetGradeSkill, which reads everything it draws from
 * there. Wearing and levelling are carried out by `manager` and buying by a callback, so the
 * popups themselves mostly redraw and play effects. Closing a card and tapping a merge result away
 * both dispatch OnFusedGear.
 */
#include "home/gear/gear_popups.h"

#include "engine/io/input.h"
#include "engine/render/effects.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "home/gear/gear_equip_manager.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/gear/rarity_names.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_config.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kPunchSeconds = 0.25f;
constexpr float kPunchSwings = 3;
constexpr float kLabelPunch = 0.25f;
constexpr float kIconPunch = 0.15f;
constexpr float kShineSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.6f;

// Both counts short, with the decimal.
std::string ShortOwnedOfNeeded(int owned, int needed) {
    // The comparison uses the raw counts, because two different counts may look alike once
    // shortened. Owning exactly the needed amount is enough.
    return OwnedOfNeeded(GameHelper::CvInt2StringF(owned), GameHelper::CvInt2StringF(needed), owned >= needed,
                         "white");
}

// Swings the node's scale about 1, ever less.
Tween Punch(Node& target, float strength) {
    // Stops a punch still running on the node, so that two of them never write its scale in turn.
    Tween::KillAll(target);
    const auto swing = [&target, strength](float t) {
        // Three half waves that fade out. At strength 0.25 the scale is about 1.21 at t = 1/6 and
        // 0.875 at t = 1/2, and it ends on exactly 1, so repeated punches leave no residue.
        target.SetScale(1 + strength * std::sin(t * kPunchSwings * kPi) * (1 - t));
    };
    return Tween::Value(target, 0, 1, kPunchSeconds, swing).SetEase(Ease::Linear);
}

}  // namespace

REGISTER_COMPONENT(GearCardPopup);

void GearCardPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(cell_, chiso_, lvlTxt_, nameGear_, typeType_, rays_, rarityColors_, iconParam_, statIcons_);
    REQUIRED(skillLst_, bgLst_, lockColor_, unlockColor_);
}

void GearCardPopup::OnCloseClick() {
    Bounce([this] {
        EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
        Close();
    });
}

void GearCardPopup::SetGradeSkill() {
    const EquipItem& item = *currrent_;
    const int band = item.GetIdxRarity();
    cell_->ShowItem(currrent_);
    nameGear_->text = Equipment::GetName(item.mIdCfg);
    typeType_->text = TextUtils::getText(kRarityNames.at(band));
    typeType_->color = rays_->tint = rarityColors_[band];
    lvlTxt_->text = GearCell::LevelText(item);
    chiso_->text = fmt::format("+{}", item.GetValue());
    iconParam_->sprite = statIcons_[ToInt(item.GetTypeParam())];
    ShowSkillLines();
}

void GearCardPopup::ShowSkillLines() {
    const List<std::string> skills = Split(Equipment::GetGradeSkills(currrent_->mIdCfg), "\n");
    const bool isWeapon = currrent_->mSlot == ToInt(DataConfig::Equip_Slot::Weapon);
    const int firstBand = ToInt(isWeapon ? TypeRarity::UnCommon : TypeRarity::Rare);
    for (int i = 0; i < skillLst_.Count(); ++i) {
        Node& line = *skillLst_[i];
        // Lines without a skill are hidden. A skill beyond the last line of the layout is not
        // drawn.
        line.SetActive(i < skills.Count());
        if (!line.IsActive()) continue;

        const int band = firstBand + i;
        const bool locked = currrent_->GetIdxRarity() < band;
        Label& label = *line.Find("skillText")->Get<Label>();
        label.text = skills[i];
        label.color = locked ? lockColor_ : unlockColor_;
        line.Find("lock")->SetActive(locked);
        line.Find("skillLockBg")->Get<Image>()->sprite = bgLst_[band - 1];
    }
}

REGISTER_COMPONENT(PopupItemCanEquip);

void PopupItemCanEquip::Describe(Fields& fields) {
    GearCardPopup::Describe(fields);
    REQUIRED(equiptxt_, goldCondition_, matCondition_, iconBanve_, SPBANVE_, mBgTop_, sparks_);
    HANDLER(Equipping);
    HANDLER(LevelUp);
    HANDLER(LevelUpMax);
    HANDLER(ClosePopupItemCanEquip);
}

void PopupItemCanEquip::SetDataAndShow(GearPtr item) {
    // Has to come first: everything below reads the item through `currrent_`.
    currrent_ = std::move(item);
    equiptxt_->text = currrent_->IsWorn() ? "Unequip" : "Equip";
    iconBanve_->sprite = SPBANVE_[currrent_->mSlot];
    OverData();
    SetGradeSkill();
}

void PopupItemCanEquip::OverData() {
    const User& user = *User::Instance();
    const int pieces = user.mBag->GetNumberPiece(DesignPieceId(currrent_->mSlot));
    matCondition_->text = ShortOwnedOfNeeded(pieces, currrent_->GetMaterialLevelUp());
    goldCondition_->text = ShortOwnedOfNeeded(user.mGold, currrent_->GetGoldLevelUp());
}

void PopupItemCanEquip::Equipping() {
    manager->Equipping();
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::EquipGear);
    // Saved after the manager has made the change, so that the stored profile includes it.
    User::Instance()->SaveData();
}

void PopupItemCanEquip::LevelUp() {
    // `levelPunch_` is set by CallFx, so just a level that was really gained blocks the next tap,
    // for the 0.25 seconds of the punch. After a refusal the callback does not run and the button
    // answers at once.
    if (!levelPunch_.IsActive()) manager->LevelUp([this] { OnLevelled(); });
}

void PopupItemCanEquip::LevelUpMax() {
    if (!levelPunch_.IsActive()) manager->LevelUpMax([this] { OnLevelled(); });
}

void PopupItemCanEquip::OnLevelled() {
    // The card is refilled before the effects start, so the labels already show the new values
    // while they swing.
    SetGradeSkill();
    CallFx();
    MainMenuController::Instance()->pop->ForceUpdateRes();
}

void PopupItemCanEquip::CallFx() {
    Punch(*chiso_->node, kLabelPunch);
    Punch(*cell_->node, kIconPunch);
    levelPunch_ = Punch(*lvlTxt_->node, kLabelPunch);
    Image& plate = *mBgTop_;
    // A second level-up restarts the shine from 0 instead of running against the first.
    Tween::KillAll(plate);
    Tween::Value(plate, 0, 1, kShineSeconds, [&plate](float place) { plate.shine = place; });
    sparks_->Play();
}

REGISTER_COMPONENT(PopupConfirmGear);

void PopupConfirmGear::Describe(Fields& fields) {
    GearCardPopup::Describe(fields);
    REQUIRED(price_, tPrice_, sRuby_, sGold_);
    HANDLER(CallBuy);
}

void PopupConfirmGear::InitData(int price, int pr, GearPtr preview, Action OnBought) {
    currrent_ = std::move(preview);
    OnBought_ = std::move(OnBought);
    SetGradeSkill();

    const User& user = *User::Instance();
    // Every value of `pr` other than kInRubies counts as gold, here and for the icon below.
    const int balance = pr == kInRubies ? user.mRuby : user.mGold;
    price_->text = std::to_string(price);
    price_->color = balance < price ? colors::kRed : colors::kWhite;
    tPrice_->sprite = pr == kInRubies ? sRuby_ : sGold_;
}

void PopupConfirmGear::CallBuy() {
    // The lambda carries its own copy of the action, so the call after Close does not depend on
    // the popup's member. An empty action just closes the popup.
    Bounce([this, buy = OnBought_] {
        Close();
        if (buy) buy();
    });
}

REGISTER_COMPONENT(PopupOneItem);

void PopupOneItem::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(itemHolder_, tapTxt_);
}

void PopupOneItem::SetData(Node& shown) {
    // The old item goes before the new one is attached, or the new one would be destroyed with it.
    itemHolder_->DestroyChildren();
    shown.SetParent(itemHolder_.Get());
    shown.SetScale(1);
    shown.SetLocalPosition({0, 0});
    // The blink below loops without end, so it has to be killed by hand, both here before a new
    // one starts and in Update when the popup closes.
    Tween::KillAll(*tapTxt_);
    Tween::Fade(*tapTxt_, 0, kBlinkSeconds)
        .From(1.f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, Tween::Loop::Yoyo);
}

void PopupOneItem::Update() {
    // A press counts only while this popup is on top, so one meant for a popup above it does not
    // dismiss the result.
    if (!Input::Pressed() || !IsOnTop()) return;
    EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
    // The merge may have refunded the gold of its fodder's levels.
    MainMenuController::Instance()->pop->ForceUpdateRes();
    Close();
    Tween::KillAll(*tapTxt_);
}

}  // namespace game
