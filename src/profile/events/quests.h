#pragma once

#include "framework/core/game_helper.h"
#include "profile/events/quest_board.h"

namespace game {

inline constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;

// The quests of one server day. Logging in is done as soon as the day starts.
class DailyQuest : public QuestBoard {
public:
    NESTED_ENUM(TypeDailyQuest, Login, Traditional, Challenge, Gold, Stamina, Chest, UpGear, MergeGear, Shop,
                Enemy, DailyChallenge);

    DailyQuest();

    // The hooks, for quests done in one go and for the three that count. Both save.
    void SetFinishQuest(TypeDailyQuest type);
    void AddValue(TypeDailyQuest type, int value);
    int64_t EndTime() const override { return mTimeDaily; }
    int64_t Period() const override { return kSecondsPerDay; }

    int64_t mTimeDaily = -1;
    // Spent, spent and killed today.
    Amount mGold;
    Amount mStamina;
    Amount mKillEnemy;

private:
    Amount* Counter(int quest) override;
    void StartPeriod() override;
    List<PrizeSource> Sources() const override;
    std::string GetInfo() const override;
    void ParseInfo(std::string_view text) override;
};

// The quests of one server week, which begins on Thursday as the clock's first week did.
class WeekQuest : public QuestBoard {
public:
    NESTED_ENUM(TypeWeekQuest, Challenge, Stamina, Chest, UpGear, MergeGear, Enemy, DlChallenge);

    WeekQuest();

    // The hook; it saves. `DlChallenge` counts once a day.
    void AddValue(TypeWeekQuest type, int value);
    int64_t EndTime() const override { return mTimeWeek; }
    int64_t Period() const override { return kSecondsPerWeek; }

    int64_t mTimeWeek = -1;
    // The counters, in the order of `TypeWeekQuest`.
    Amount mChallenge;
    Amount mStamina;
    Amount mChest;
    Amount mUpGear;
    Amount mMerge;
    Amount mKillEnemy;
    Amount mDlChallenge;
    // The install day of the last daily-challenge win that counted. It outlasts the week.
    int mDayDlChall = -1;

private:
    Amount* Counter(int quest) override;
    void StartPeriod() override;
    List<PrizeSource> Sources() const override;
    std::string GetInfo() const override;
    void ParseInfo(std::string_view text) override;
};

}  // namespace game
