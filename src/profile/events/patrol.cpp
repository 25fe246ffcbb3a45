#include "profile/events/patrol.h"

#include "profile/progress/game_progress.h"
#include "profile/progress/stamina.h"
#include "profile/reward.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerPiece = 3600;
constexpr int kSecondsPerGear = 6 * 3600;
constexpr int kQuickClaimHours = 5;

// Every kind but the S gear.
constexpr std::array kGearIds{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};

// The seconds that count on a clock started then. A new sync may set the server clock back a little.
int SecondsSince(int64_t start) {
    return static_cast<int>(Clamp<int64_t>(User::Instance()->ServerNow() - start, 0, Patrol::kLongestPatrol));
}

void Pay(const Patrol::Earnings& earnings, const std::string& package, const std::string& position) {
    RewardBundle bundle;
    bundle.Add(RewardId::Gold, earnings.gold, ResourceSource{"AFK", package, position});
    bundle.Add(RewardId::Experience, earnings.exp);
    bundle.AddDesignPieces(earnings.pieces);
    for (int item = 0; item < earnings.gears; ++item) {
        bundle.AddGear(kGearIds[Random::Int(0, std::ssize(kGearIds))], 0);
    }
    bundle.Claim();
}

}  // namespace

int Patrol::GoldPerHour() {
    return (5 * User::Instance()->mGamePrg->GetIdxPass() + 60) * kMinutesPerHour;
}

int Patrol::ExpPerHour() {
    return 30 * User::Instance()->mGamePrg->GetIdxPass();
}

Patrol::Earnings Patrol::GetNumRewardQuick() {
    const int items = User::Instance()->mGamePrg->mMaxChapter + 2;
    return {GoldPerHour() * kQuickClaimHours, ExpPerHour() * kQuickClaimHours, items, items};
}

void Patrol::CreateData() {
    if (mTimeSt != User::kUnknownTime) {
        RestartStaleClocks();
        return;
    }
    mTimeSt = mTimeGear = mTimeFrag = User::Instance()->ServerNow();
    User::Instance()->SaveData();
}

void Patrol::Init() {
    RestartStaleClocks();
    const int today = User::Instance()->InstallDay();
    if (!User::IsNewPeriod(mCurrDay, today)) return;
    mCurrDay = today;
    mNumAds = mNumSta = kQuickClaimsPerDay;
    User::Instance()->SaveData();
}

// A clock that a new sync sets back a little only waits; one more than a patrol ahead was started on a clock
// that ran ahead, and would hold the earnings back until that date.
void Patrol::RestartStaleClocks() {
    const int64_t now = User::Instance()->ServerNow();
    const int64_t latest = now + kLongestPatrol;
    bool restarted = false;
    for (int64_t* clock : {&mTimeSt, &mTimeGear, &mTimeFrag}) {
        if (*clock <= latest) continue;
        *clock = now;
        restarted = true;
    }
    if (mTimeWaitAds > latest) {
        mTimeWaitAds = 0;
        restarted = true;
    }
    if (restarted) User::Instance()->SaveData();
}

int Patrol::SecondsOnPatrol() const {
    return SecondsSince(mTimeSt);
}

Patrol::Earnings Patrol::GetNumReward() const {
    const int minutes = SecondsOnPatrol() / kSecondsPerMinute;
    return {.gold = GoldPerHour() * minutes / kMinutesPerHour,
            .exp = ExpPerHour() * minutes / kMinutesPerHour,
            .pieces = SecondsSince(mTimeFrag) / kSecondsPerPiece,
            .gears = SecondsSince(mTimeGear) / kSecondsPerGear};
}

void Patrol::GetReward() {
    const Earnings earnings = GetNumReward();
    // Moving a clock on by just what was paid for keeps the rest, unless it has stood at its limit.
    const int64_t now = User::Instance()->ServerNow();
    mTimeSt = now;
    mTimeFrag = std::max(mTimeFrag, now - kLongestPatrol) + earnings.pieces * kSecondsPerPiece;
    mTimeGear = std::max(mTimeGear, now - kLongestPatrol) + earnings.gears * kSecondsPerGear;
    Pay(earnings, "gold_claim_afk_free", "afk_time");
}

void Patrol::GetQuickReward(QuickClaim type) {
    if (type == QuickClaim::ByAd) {
        --mNumAds;
        Pay(GetNumRewardQuick(), "gold_claim_quick_earnings_ads", "quick_earning_ads");
    } else {
        --mNumSta;
        Pay(GetNumRewardQuick(), "gold_claim_quick_earnings_stamina", "quick_earning_stamina");
    }
}

bool Patrol::isNoti() const {
    return (mNumSta > 0 && User::Instance()->mStamina->mCurrStamina >= kQuickStaminaCost) ||
           (mNumAds > 0 && SecondsSince(mTimeWaitAds) >= kSecondsBetweenAds);
}

std::string Patrol::Cv2String() const {
    return SaveText::Write("=", mTimeSt, mTimeGear, mTimeFrag, mTimeWaitAds, mCurrDay, mNumAds, mNumSta);
}

void Patrol::ParseFromText(std::string_view text) {
    SaveText::Read(text, "=", mTimeSt, mTimeGear, mTimeFrag, mTimeWaitAds, mCurrDay, mNumAds, mNumSta);
}

}  // namespace game
