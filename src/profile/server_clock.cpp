// The part of `User` that keeps the server clock: the device's clock plus the offset of the last sync.

#include "engine/io/http.h"
#include "framework/core/config.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/native/my_app.h"
#include "framework/ui/dialog_toast.h"
#include "profile/events/login_calendars.h"
#include "profile/events/patrol.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/time_answers.h"
#include "profile/user.h"

namespace game {

namespace {

// Seconds in the background after which the device's clock is no longer trusted.
constexpr int kResyncAfter = 600;

struct TimeService {
    std::string_view address;
    std::optional<int64_t> (*parse)(std::string_view answer);
};

// In the order they are asked.
constexpr TimeService kTimeServices[] = {{Config::API_TIME, ParseTime}, {Config::API_TIME1, ParseTime1}};

}  // namespace

void User::Start() {
    CallGetTimestamp(0);
}

// Asks one service at a time. A failed request or an unreadable answer moves on to the next index,
// and the index past the last one ends the chain with the time still unknown. While a request
// runs, further calls do nothing.
void User::CallGetTimestamp(int service) {
    if (mIsLoadTimeServer_ || service >= std::ssize(kTimeServices)) return;
    mTimeSv = mTimeCl = kUnknownTime;
    mIsLoadTimeServer_ = true;

    // The answer may come when the user is gone, so `self` is tested before anything is touched.
    const auto finish = [self = Ref(this), service](std::optional<int64_t> time) {
        if (!self) return;
        // Cleared before the next service is asked, or that call would return at its first line.
        self->mIsLoadTimeServer_ = false;
        if (time) {
            self->SetRealTime(*time);
        } else {
            self->CallGetTimestamp(service + 1);
        }
    };
    MyApp::Instance()->LoadData(
        std::string(kTimeServices[service].address), nullptr, [finish] { finish(std::nullopt); },
        [finish, parse = kTimeServices[service].parse](const std::string& answer) { finish(parse(answer)); });
}

// Stores the server's and the device's time as a pair before anything else runs, so that the
// events and the listeners of `OnGetTimeServer` find the new clock.
void User::SetRealTime(int64_t serverSeconds) {
    mTimeSv = serverSeconds;
    mTimeCl = GameHelper::systemCurrentSecond();
    // Set by the first sync only, to the start of that day, so `InstallDay` is 0 until the next
    // midnight, whatever the hour of the first start.
    if (mTimeIns == kUnknownTime) mTimeIns = GameHelper::GetTimeStartDay(serverSeconds);
    mWeekEvent->UpdateDayRetend();
    mWeekEvent->InitData();
    mWeekLogin->InitData();
    mMonthLogin->InitData();
    mDailyQuest->InitData();
    mWeekQuest->InitData();
    mPatrol->CreateData();
    EventDispatcher::Instance()->Dispatch(EventKey::OnGetTimeServer);
}

// Answers false even when it starts a request; the caller has to ask again later or wait for
// `OnGetTimeServer`.
bool User::GetTimeServer() {
    if (IsTimeKnown()) return true;
    if (Http::IsReachable()) CallGetTimestamp(0);
    return false;
}

bool User::RequireTimeServer() {
    if (GetTimeServer()) return true;
    DialogToast::Ins->ShowToast(TextUtils::SERVER_NOTFOUND);
    return false;
}

int64_t User::ServerNow() const {
    return GetCurrTime(GameHelper::systemCurrentSecond());
}

int64_t User::EndOfToday() const {
    return GameHelper::GetTimeStartDay(ServerNow()) + kSecondsPerDay;
}

int User::InstallDay() const {
    return static_cast<int>((ServerNow() - mTimeIns) / kSecondsPerDay);
}

// Losing focus arms `WatchAbsence`; regaining it changes nothing here.
void User::OnApplicationFocus(bool focused) {
    if (!focused) isXFocus_ = false;
}

// The pausing call stores the time, and the resuming call measures from it and then disarms itself
// until focus is lost again. Paused at 1000 and resumed at 1700, the absence is 700 seconds and
// the clock is synced anew; resumed at 1300, it is synced only if the time is unknown and the
// network reachable.
void User::WatchAbsence(bool paused) {
    if (isXFocus_) return;
    const int64_t now = GameHelper::systemCurrentSecond();
    const int64_t away = now - std::exchange(timeStPause_, now);
    if (paused) return;
    isXFocus_ = true;
    if (away >= kResyncAfter || (Http::IsReachable() && !IsTimeKnown())) CallGetTimestamp(0);
}

}  // namespace game
