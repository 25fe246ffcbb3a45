/*
 * Fills the quest and achievement pages and passes their claims to the profile. Both kinds of page
 * follow one cycle: bring the profile's data up to date, draw the rows from it, and let the
 * claim-all button be pressed only when something is waiting. A claim, single or for all, changes
 * the profile first, then runs the cycle again and raises the page's event, which redraws the
 * tab's badge. The daily and weekly pages share all of this and differ in the board and the event
 * they supply.
 */
#include "shop/quests/quest_lists.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "profile/events/quests.h"
#include "profile/gear/rarity_names.h"
#include "profile/user.h"

namespace game {

namespace {

using TypeAchiement = Achievement::TypeAchiement;

// The points bar ends at the fourth chest; the fifth stands beyond it.
constexpr float kChestsOnBar = 4;

// A chest's amounts are short and bare: "1K" for 1950 gold, "20" for 20 rubies.
std::string PlainAmount(const Prize& prize) {
    return GameHelper::CvInt2String(prize.Count());
}

void ScrollToTop(const Node& page) {
    page.GetInChildren<ScrollView>()->content->SetAnchoredPosition({0, 0});
}

Achievement& Achieved() {
    return *User::Instance()->mAchiement;
}

// What the "%" of an achievement's text stands for.
std::string GoalText(TypeAchiement type) {
    const int level = Achieved().mCurrLvs[ToInt(type)];
    switch (type) {
        // The level is capped at the last rarity, so it cannot index past the names.
        case TypeAchiement::OwnEq: return TextUtils::getText(kRarityNames[std::min(level, kRarityBands - 1)]);
        case TypeAchiement::WearEq: return std::to_string(Achievement::GetLvGear8(level));
        default: return std::to_string(Achieved().GetMaxValue(type));
    }
}

}  // namespace

REGISTER_COMPONENT(DailyQuestElement);

void DailyQuestElement::InitData(QuestBoard& board, int id) {
    conditionTxt->text =
        Replace(TextUtils::getText(board.Quests()[id].text), "%", std::to_string(board.GetProgress(id)));
    pointTxt->text = std::to_string(QuestBoard::kPointsPerQuest) + TextUtils::InLanguage(" điểm", " pts");
    // A finished quest shows as claimed at once: the row has no claim of its own, and the rewards
    // are collected at the chests.
    ShowState(board.mSttQuest[id] ? RewardStatus::Claimed : RewardStatus::Locked);
}

void QuestList::Describe(Fields& fields) {
    REQUIRED(quests_, chests_, fillImg_, btClaimAll_);
    HANDLER(ClaimAll);
}

void QuestList::OnEnable() {
    InitData();
    ScrollToTop(*node);
}

void QuestList::InitData() {
    QuestBoard& board = Board();
    board.InitData();
    for (int quest = 0; quest < std::ssize(board.Quests()); ++quest) {
        quests_[quest]->InitData(board, quest);
    }
    for (int box = 0; box < QuestBoard::kBoxes; ++box) {
        const Action claim = [this, box] {
            Board().GetReward(box);
            AfterClaim();
        };
        chests_[box]->InitData(board.mSttBox[box], board.BoxPrizes(box),
                               std::to_string(QuestBoard::kBoxPoints[box]), claim, PlainAmount);
    }
    // Chests that are not locked count, claimed or not. With three of five open the bar stands at
    // 3 / 4 = 0.75; all five would give 1.25 and are cut to 1.
    const auto opened = QuestBoard::kBoxes - std::ranges::count(board.mSttBox, ClaimStatus::Locked);
    fillImg_->fillAmount = std::min(static_cast<float>(opened) / kChestsOnBar, 1.f);
    SetButtonClaim(board.IsNoti());
}

// Not clickable while nothing can be claimed.
void QuestList::SetButtonClaim(bool state) {
    btClaimAll_->interactable = state;
}

void QuestList::ClaimAll() {
    Board().GetAllReward();
    AfterClaim();
}

void QuestList::AfterClaim() {
    InitData();
    // The first call picks the page's event, the second raises it.
    OnClaimed()();
}

REGISTER_COMPONENT(DailyQuestController);

QuestBoard& DailyQuestController::Board() const {
    return *User::Instance()->mDailyQuest;
}

Callbacks<>& DailyQuestController::OnClaimed() const {
    return GM_GlobalEvent::OnDailyQuest;
}

REGISTER_COMPONENT(WeeklyQuestController);

QuestBoard& WeeklyQuestController::Board() const {
    return *User::Instance()->mWeekQuest;
}

Callbacks<>& WeeklyQuestController::OnClaimed() const {
    return GM_GlobalEvent::OnWeeklyQuest;
}

REGISTER_COMPONENT(AchievementElement);

void AchievementElement::Describe(Fields& fields) {
    TaskRow::Describe(fields);
    REQUIRED(proTxt_, fillImg_, reward_, claimTxt_);
    HANDLER(GetReward);
}

void AchievementElement::InitData(TypeAchiement id) {
    // Kept for `GetReward`, which as a handler is told nothing about the row.
    id_ = id;
    const Achievement& achieved = Achieved();
    const int rubies = achieved.GetValueReward(id);
    // Its last step is claimed.
    const bool complete = rubies == 0;
    const int target = achieved.GetMaxValue(id);
    // As counted, beyond the target too, and after the last step as well.
    const int count = achieved.mNumbers[ToInt(id)];

    // The next step would ask for more heroes than there are.
    SetActive(!(complete && id == TypeAchiement::OwnHero));
    conditionTxt->text = Replace(TextUtils::getText(Achievement::GetText(id)), "%", GoalText(id));
    reward_->SetActive(!complete);
    pointTxt->text = claimTxt_->text = std::to_string(rubies);
    proTxt_->text = fmt::format("{}/{}", count, target);
    // At 15 of 10 the label reads "15/10" while the bar stops at 1. A target of 0 gives an empty
    // bar instead of a division by zero.
    fillImg_->fillAmount =
        target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.f, 1.f) : 0;

    if (achieved.CanClaim(id)) {
        ShowState(RewardStatus::Claimable);
        // Each claimable row goes to the very top, so of two the one filled later ends above the
        // other. Rows that cannot be claimed are not moved themselves; they only slide down.
        node->SetSiblingIndex(0);
    } else {
        ShowState(complete ? RewardStatus::Claimed : RewardStatus::Locked);
    }
    // Comes after `ShowState`, so that a colour it gives the task's text reaches the number too.
    pointTxt->color = conditionTxt->color;
}

void AchievementElement::GetReward() {
    Achieved().GetReward(id_);
    // The whole list is redrawn, not just this row, because the claim-all button and the order can
    // change too. The row must therefore sit under an `AchievementControl`.
    node->GetInParent<AchievementControl>()->AfterClaim();
}

REGISTER_COMPONENT(AchievementControl);

void AchievementControl::Describe(Fields& fields) {
    REQUIRED(Achievements_, btClaimAll_);
    HANDLER(GetRewardAll);
}

void AchievementControl::OnEnable() {
    InitData();
    ScrollToTop(*node);
}

void AchievementControl::InitData() {
    Achieved().InitData();
    for (const TypeAchiement type : EnumValues<TypeAchiement>()) {
        Achievements_[ToInt(type)]->InitData(type);
    }
    SetButtonClaim(Achieved().IsNoti());
}

void AchievementControl::SetButtonClaim(bool state) {
    btClaimAll_->interactable = state;
}

void AchievementControl::GetRewardAll() {
    Achieved().GetAllReward();
    AfterClaim();
}

void AchievementControl::AfterClaim() {
    InitData();
    GM_GlobalEvent::OnAchievement();
}

}  // namespace game
