#pragma once

#include "framework/core/text_keys.h"
#include "profile/amount.h"
#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// The goals of a new player's first seven days. A task has one goal for each day, and its level is the number
// of goals reached. Claiming a goal gives points, and points open boxes.
class WeekEvent {
public:
    NESTED_ENUM(TypeWeekEvent, Login, LevelUrs, PointTT, OwnEq, UpGear, Enemy, Gold, Ruby, Chest, Map, WearEq,
                Gold2, Ruby2);
    static constexpr int kDays = 7;
    static constexpr int kTasks = 13;
    static constexpr int kBoxes = 8;

    struct Box {
        int points;
        Prizes prizes;
    };

    WeekEvent();

    static TextKey GetText(TypeWeekEvent task);
    static List<TypeWeekEvent> TasksOfDay(int day);
    // A goal's threshold and its points. `OwnEq` counts stars, and `Map` chapter x 100 + map.
    static int GetMaxValue(TypeWeekEvent task, int day);
    static int GetPointRei(TypeWeekEvent task, int day);
    static const Box& GetBox(int index);

    // Follows the server clock, and ends the event for good after its last day.
    void UpdateDayRetend();
    // Opens the boxes earned and judges the tasks that follow the player's gear.
    void InitData();
    // The hooks. They save, and go on counting after the event's end.
    void AddValue(TypeWeekEvent task, int value);
    void SetValue(TypeWeekEvent task, int value);
    // Takes back no goal already reached, and does not save.
    void SubValue(TypeWeekEvent task, int value);

    RewardStatus GetStatusEvent(TypeWeekEvent task, int day) const;
    // Claims a goal, and a box.
    void GetPoint(int day, TypeWeekEvent task);
    void GetReward(int index);
    bool IsNoti() const;
    bool IsNotiWithDay(int day) const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // 0 once the event has ended.
    int mActive = 1;
    std::array<Amount, kTasks> mNumbers{};
    std::array<int, kTasks> mCurrLvs{};
    // A character for each day: '1' once that goal is claimed.
    std::array<std::string, kTasks> mSttRei;
    std::array<RewardStatus, kBoxes> mSttRws{};
    Amount mPoint;
    // The install day; 0 until the first sync. Not saved.
    int mCurrDay = 0;

private:
    void InitDataReward();
    void InitDataGear();
};

}  // namespace game
