/*
 * Lets the player choose how many levels of one skill node to buy, and buys them. `UpdateData`
 * must run before the other methods, since it sets the node that the price, the requirements and
 * the purchase read. The plus and minus buttons move `levels_` and price it again; the commit
 * checks both balances, hands the levels to the board one by one, takes the payment and closes the
 * popup. Closing also settles the top bar and plays a node's first-time effect.
 */
#include "home/skilltree/popup_up_skill.h"

#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "home/skilltree/screen_evolve.h"
#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/reward.h"
#include "profile/user.h"

namespace game {

namespace {

// This node has one level, which is sold whole.
constexpr SkillTypeEvolve kGreatStart = SkillTypeEvolve::C1;
// The price of the whole node; the other nodes cost one point for each level.
constexpr int kGreatStartPoints = 3;

// What the player holds enough of is written in cream.
constexpr std::string_view kEnoughColor = "#FFF1D0";

}  // namespace

REGISTER_COMPONENT(PopupUpSkill);

void PopupUpSkill::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(icon_, title_, body_, point_, pointHave_, gold_, commitTxt_);
    REQUIRED(botHolder_, lockHolder_, requirements_);
    HANDLER(ChangePointInput);
    HANDLER(UpdateSkill);
}

void PopupUpSkill::UpdateData(ST_SkillTreeElement& skillNode) {
    currentSkillNode_ = &skillNode;
    icon_->sprite = skillNode.icon->sprite;
    title_->text = skillNode.Skill().GetTitle();
    body_->text = skillNode.Skill().GetContent();
    pointHave_->text = std::to_string(User::Instance()->mPoint);

    const SkillTree rules = skillNode.Controller().Rules();
    const bool isAtMax = rules.IsSkillReachMax(skillNode.skillType);
    commitTxt_->text = TextUtils::getText(isAtMax ? TextUtils::BAG_MAXLEVEL : TextUtils::BAG_LEVELUP);
    const bool canBuy = rules.IsSkillCanUnlock(skillNode.skillType);
    botHolder_->SetActive(canBuy);
    lockHolder_->SetActive(!canBuy);
    // An ordinary node opens with no level chosen and so with a price of 0. `kGreatStart` opens
    // with its one level chosen if it is not owned yet, because `ChangePointInput` refuses to
    // change it.
    levels_ = skillNode.skillType == kGreatStart && skillNode.LevelsBought() == 0 ? 1 : 0;
    canBuy ? ShowPrice() : ShowRequirements();
}

void PopupUpSkill::ShowRequirements() {
    const DataSkillTree& data = *currentSkillNode_->Controller().DATA_SKILL_TREE;
    const auto show = [&data](Node& slot, SkillTypeEvolve required, int level) {
        const DataSkillTree::SkillSlot* row = data.Find(required);
        slot.SetActive(row != nullptr);
        if (!row) return;
        slot.GetInChildren<Image>()->sprite = row->unlockedState;
        slot.GetInChildren<Label>()->text = fmt::format("Lv.{}", level);
    };
    const DataSkillTree::SkillSlot& row = currentSkillNode_->Row();
    // `requirements_` must hold two slots, the first for the condition in the row and the second
    // for the optional one.
    show(*requirements_[0], row.skillCondition, row.levelOfSkillCondition);
    // `None` marks a missing second condition. A type without a row in the data hides its slot.
    show(*requirements_[1], row.haveCondition2 ? row.skillCondition2 : SkillTypeEvolve::None,
         row.levelOfSkillCondition2);
}

int PopupUpSkill::PointCost() const {
    // Three levels of an ordinary node cost 3 points, as does the single level of `kGreatStart`.
    return levels_ * (currentSkillNode_->skillType == kGreatStart ? kGreatStartPoints : 1);
}

int PopupUpSkill::GoldCost() const {
    const ST_SkillTreeElement& skill = *currentSkillNode_;
    int gold = 0;
    for (int step = 0; step < levels_; ++step) {
        // Each level has its own price, looked up by the level it starts from: with 2 bought and 3
        // chosen, the sum covers levels 2, 3 and 4.
        gold += skill.Controller().Rules().GetGoldRequirement(skill.skillType, skill.LevelsBought() + step);
    }
    return gold;
}

void PopupUpSkill::ChangePointInput(int pointChange) {
    const ST_SkillTreeElement& skill = *currentSkillNode_;
    // Limited by the points in hand and the levels left: 5 points and a node at 8 of 10 allow 2. A
    // press beyond the limits is ignored. Gold is no limit here; `ShowPrice` reports when it falls
    // short.
    const int most = std::min<int>(User::Instance()->mPoint, skill.Row().maxPoint - skill.LevelsBought());
    const int chosen = levels_ + pointChange;
    if (skill.skillType == kGreatStart || chosen < 0 || chosen > most) return;
    levels_ = chosen;
    ShowPrice();
}

void PopupUpSkill::ShowPrice() {
    const User& user = *User::Instance();
    const bool hasPoints = user.mPoint >= PointCost();
    const bool hasGold = user.mGold >= GoldCost();
    point_->text =
        OwnedOfNeeded(std::to_string(user.mPoint), std::to_string(PointCost()), hasPoints, kEnoughColor);
    gold_->text = OwnedOfNeeded(GameHelper::CvInt2String(user.mGold), GameHelper::CvInt2String(GoldCost()),
                                hasGold, kEnoughColor);
    // Both toasts can come from one call, and also on opening, since `UpdateData` ends here for a
    // node that can be bought.
    if (!hasPoints) DialogToast::Ins->ShowToast(TextUtils::STREE_NOTENOUGHPOINT);
    if (!hasGold) DialogToast::Ins->ShowToast(TextUtils::STREE_NOTENOUGHGOLD);
}

void PopupUpSkill::UpdateSkill() {
    // `levels_` is not reset by a purchase, so a second press during the closing would buy the
    // same number again.
    if (IsClosing()) return;
    const User& user = *User::Instance();
    if (user.mGold < GoldCost()) return DialogToast::Ins->ShowToast(TextUtils::STREE_NOTENOUGHGOLD);
    if (user.mPoint < PointCost()) return DialogToast::Ins->ShowToast(TextUtils::STREE_NOTENOUGHPOINT);
    // With no level chosen the button simply closes the popup.
    if (levels_ > 0) Buy();
    OnCloseClick();
}

void PopupUpSkill::Buy() {
    // Priced first: the price depends on the level.
    const int gold = GoldCost();
    const int points = PointCost();
    Test_SkillTreeGen& board = currentSkillNode_->Controller();
    for (int step = 0; step < levels_; ++step) {
        board.AddSkill(*currentSkillNode_);
    }

    User& user = *User::Instance();
    user.mGold -= gold;
    user.mPoint -= points;
    // A running total of the gold put into the tree, kept apart from the balance.
    user.mGoldSkillTree += gold;
    board.UpdatePoint();
    user.SaveData();
    // Sent after the balances are final, so that listeners read the new amounts.
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    // Progress is counted in the amount spent, not in purchases: three levels bought for 3 points
    // add 3 to the point goals.
    user.mDailyQuest->AddValue(DailyQuest::TypeDailyQuest::Gold, gold);
    user.mAchiement->AddValue(Achievement::TypeAchiement::PointTT, points);
    user.mWeekEvent->AddValue(WeekEvent::TypeWeekEvent::PointTT, points);
    LogSpend(RewardId::Gold, gold, {"Skill Tree", "gold_spend_up_skilltree", "skill_tree"});
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::LvUpGear);
}

void PopupUpSkill::OnCloseClick() {
    MainMenuController::Instance()->pop->ForceUpdateRes();
    GM_GlobalEvent::OnEvolve();
    const ST_SkillTreeElement& skill = *currentSkillNode_;
    const std::string firstTimeKey = fmt::format("{}fir", EnumName(skill.skillType));
    // The stored key, such as C1fir for `C1`, lets the effect play once for each skill type. The
    // test runs on every close, so an owned node whose key is missing plays it even when nothing
    // was bought this time.
    if (skill.LevelsBought() > 0 && !Prefs::Has(firstTimeKey)) {
        skill.Controller().PlayFxFirstTime(skill);
        Prefs::SetInt(firstTimeKey, 1);
    }
    PopupBase::OnCloseClick();
}

}  // namespace game
