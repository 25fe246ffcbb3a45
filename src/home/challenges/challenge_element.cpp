/*
 * Fills a challenge card from the profile's item for its mode and handles taps on its chests.
 * InitData stores the slot first, because Item() finds the profile's entry through it, and
 * InitRuong and Reward go through Item(). A tap runs from the chest up to its parent card, which
 * closes the open bubbles and passes the claim to the profile; the chest then redraws itself and
 * raises the challenge event.
 */
#include "home/challenges/challenge_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "profile/challenges/challenges.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr std::array kDifficulties{TextUtils::CLG_EASY, TextUtils::CLG_MEDIUM, TextUtils::CLG_HARD};
// By the number of chests earned: the bar runs on to the chest that is played for next.
constexpr std::array<float, ChallengeItem::kLevels + 1> kBarFills{0, 0.5f, 1, 1};

}  // namespace

REGISTER_COMPONENT(ChestRewardChallenge);

void ChestRewardChallenge::Describe(Fields& fields) {
    StatusChest::Describe(fields);
    REQUIRED(t1_, t1Count_, t2_, t2Count_);
    HANDLER(OpenChest);
}

void ChestRewardChallenge::InitData(ClaimStatus status, int idx) {
    status_ = status;
    idx_ = idx;
    ShowStatus(status);
}

void ChestRewardChallenge::SetDataRuong(Sprite t1, int t1Count, Sprite t2, int t2Count) {
    t1_->sprite = t1;
    t1Count_->text = "x" + GameHelper::CvInt2String(t1Count);
    t2_->sprite = t2;
    t2Count_->text = "x" + GameHelper::CvInt2String(t2Count);
}

void ChestRewardChallenge::OpenChest() {
    ChallengeElement& card = *node->GetInParent<ChallengeElement>();
    // Closing all bubbles first leaves at most one open: a locked chest opens its own right after,
    // while a tap on another chest leaves them all shut.
    card.HiddenAllItem();
    if (status_ == ClaimStatus::Locked) return itemHolder->SetActive(true);
    card.Reward(idx_);
    ShowStatus(ClaimStatus::Claimed);
    GM_GlobalEvent::OnChallenge();
}

REGISTER_COMPONENT(ChallengeElement);

void ChallengeElement::Describe(Fields& fields) {
    REQUIRED(nameClg_, desClg_, bg_, header_, startBt_, chedoBt_, chedoTxt_, closedMark_, doneMark_);
    REQUIRED(proBar_, chestRewards_, sMatDesign_, sGold_, sRuby_, sKhoaBac_);
    HANDLER(HiddenAllItem);
}

ChallengeItem& ChallengeElement::Item() const {
    return User::Instance()->mChallenge->mLsItem.at(id_);
}

void ChallengeElement::InitData(int id, const std::string& nameClg, const std::string& desClg, Sprite bg,
                                bool isLocked) {
    id_ = id;
    nameClg_->text = nameClg;
    desClg_->text = desClg;
    bg_->sprite = bg;
    bg_->grey = isLocked;
    header_->grey = isLocked;

    const int level = Item().mCurrLv;
    // A level equal to kLevels means that the last difficulty is beaten. kDifficulties has no
    // entry for it and at() would throw, so the badge text is set only when the card can start. An
    // open card at level 3 of 3 shows the done mark; a locked one shows the closed mark whatever
    // its level.
    const bool canStart = !isLocked && level < ChallengeItem::kLevels;
    if (canStart) chedoTxt_->text = TextUtils::getText(kDifficulties.at(level));
    startBt_->SetActive(canStart);
    chedoBt_->SetActive(canStart);
    closedMark_->SetActive(isLocked);
    doneMark_->SetActive(!isLocked && !canStart);
    InitRuong();
}

void ChallengeElement::InitRuong() {
    const ChallengeItem& item = Item();
    int earned = 0;
    for (int idx = 0; idx < ChallengeItem::kLevels; ++idx) {
        ChestRewardChallenge& chest = *chestRewards_[idx];
        chest.InitData(item.mStatusRw[idx], idx);
        // Claimable and claimed chests both count as earned, so claiming does not move the bar.
        if (item.mStatusRw[idx] != ClaimStatus::Locked) ++earned;

        // A chest must hold at least two prizes, since both are read unchecked. A key in second
        // place is swapped to the front, so ruby and key are drawn as key and ruby.
        const Prize* first = item.ChestPrizes(idx).begin();
        const Prize* second = first + 1;
        if (second->kind == Prize::Kind::GoldKey) std::swap(first, second);
        chest.SetDataRuong(IconOf(*first), first->Count(), IconOf(*second), second->Count());
    }
    proBar_->fillAmount = kBarFills.at(earned);
}

Sprite ChallengeElement::IconOf(const Prize& prize) const {
    switch (prize.kind) {
        case Prize::Kind::Gold: return sGold_;
        case Prize::Kind::Ruby: return sRuby_;
        case Prize::Kind::GoldKey: return sKhoaBac_;
        default: return sMatDesign_;
    }
}

void ChallengeElement::HiddenAllItem() {
    for (const auto& chest : chestRewards_) {
        chest->itemHolder->SetActive(false);
    }
}

void ChallengeElement::Reward(int chest) const {
    Item().ReceiveReward(chest);
}

}  // namespace game
