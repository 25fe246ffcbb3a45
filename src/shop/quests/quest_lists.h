#pragma once

#include "profile/events/achievement.h"
#include "shop/quests/task_widgets.h"

// The three pages of the quests popup. Each is filled from the profile when it is shown and after a claim.
namespace game {

class QuestBoard;

class DailyQuestElement : public TaskRow {
public:
    void InitData(QuestBoard& board, int id);
};

// A board's quests, under the five chests that their points open.
class QuestList : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void InitData();
    void SetButtonClaim(bool state);
    void ClaimAll();

private:
    virtual QuestBoard& Board() const = 0;
    // Raised after a claim, for the tab's badge.
    virtual Callbacks<>& OnClaimed() const = 0;

    void AfterClaim();

    List<Ref<DailyQuestElement>> quests_;
    List<Ref<RewardChest>> chests_;
    Ref<Image> fillImg_;
    Ref<Button> btClaimAll_;
};

class DailyQuestController : public QuestList {
    QuestBoard& Board() const override;
    Callbacks<>& OnClaimed() const override;
};

class WeeklyQuestController : public QuestList {
    QuestBoard& Board() const override;
    Callbacks<>& OnClaimed() const override;
};

// The next step of one achievement. A row that can be claimed moves to the top of its list.
class AchievementElement : public TaskRow {
public:
    void Describe(Fields& fields) override;

    void InitData(Achievement::TypeAchiement id);

private:
    void GetReward();

    Ref<Label> proTxt_;
    Ref<Image> fillImg_;
    // The rubies, beside the task and on the claim button.
    Ref<Node> reward_;
    Ref<Label> claimTxt_;

    Achievement::TypeAchiement id_ = Achievement::TypeAchiement::Login;
};

class AchievementControl : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void InitData();
    void SetButtonClaim(bool state);
    void GetRewardAll();
    void AfterClaim();

private:
    // In the order of `TypeAchiement`, however the rows have moved since.
    List<Ref<AchievementElement>> Achievements_;
    Ref<Button> btClaimAll_;
};

}  // namespace game
