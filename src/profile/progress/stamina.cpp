/*
 * Spends stamina, keeps the moment from which regeneration counts, and saves and restores these
 * values with the refill counters. A spend passes its amount on to the daily quest, the weekly
 * quest and the achievements.
 */
#include "profile/progress/stamina.h"

#include "engine/core/data.h"
#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

// Of each kind, in a day.
constexpr int kMostRefills = 3;

}  // namespace

bool Stamina::UsingStamina(int value) {
    User& user = *User::Instance();
    // True only when the spend crosses 30: from 32, spending 5 starts the clock, while spending 2
    // does not. Below 30 the clock already runs, and resetting it would lose the time gathered
    // towards the next point.
    const bool startsRegeneration = mCurrStamina >= kFull && mCurrStamina - value < kFull;
    if (startsRegeneration) {
        // Refused before anything changes, so a false result means that no stamina was spent.
        if (!user.RequireTimeServer()) return false;
        mTimeRevival = user.ServerNow();
    }
    mCurrStamina -= value;
    user.SaveData();
    user.mDailyQuest->AddValue(DailyQuest::TypeDailyQuest::Stamina, value);
    user.mWeekQuest->AddValue(WeekQuest::TypeWeekQuest::Stamina, value);
    user.mAchiement->AddValue(Achievement::TypeAchiement::Stamina, value);
    return true;
}

std::string Stamina::Cv2String() const {
    return SaveText::Object()
        .Number("curr", mCurrStamina)
        .Number("ctruby", mCountRuby)
        .Number("ctvideo", mCountVideo)
        .Number("timerevival", mTimeRevival)
        .Number("timeruby", mEndTimeRuby)
        .Number("timevd", mEndTimeVideo)
        .Number("endvd", mEndVideo)
        .Json();
}

void Stamina::ParseFromText(const Data& section) {
    // Read without a limit, unlike the refill counts, because stamina may exceed `kFull`.
    mCurrStamina = SaveText::ReadCount(section["curr"]);
    mCountRuby = SaveText::ReadCount(section["ctruby"], kMostRefills);
    mCountVideo = SaveText::ReadCount(section["ctvideo"], kMostRefills);
    mTimeRevival = SaveText::ReadTime(section["timerevival"]);
    mEndTimeRuby = SaveText::ReadTime(section["timeruby"]);
    mEndTimeVideo = SaveText::ReadTime(section["timevd"]);
    mEndVideo = SaveText::ReadTime(section["endvd"]);
}

}  // namespace game
