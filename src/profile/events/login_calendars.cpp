/*
 * Keeps two login calendars that turn the current install day into claimable rewards. In both,
 * InitData has to run first to open what is due; GetReward then pays only an entry marked
 * claimable, and marks it claimed before paying. The seven-day calendar is tied to dates, so its
 * entries can be missed, while the 28-slot one moves on by a single slot however many days lie
 * between two visits.
 */
#include "profile/events/login_calendars.h"

#include "profile/events/achievement.h"
#include "profile/events/week_event.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;
using Gear = TypeGearAccessory;

constexpr std::array<Prizes, WeekLogin::kDays> kDayTable{{
    {Rubies(50), StaminaPoints(10)},
    {Gold(5000), GearItem(Gear::Shuriken, TypeRarity::Rare)},
    {HeroPieces(20), Rubies(100), Gold(10000)},
    {StaminaPoints(20), SilverKeys(3), Gold(20000)},
    {HeroPieces(30), DesignPieces(10), Rubies(200)},
    {DesignPieces(30), GoldKeys(1), Gold(30000)},
    {HeroPieces(50), Rubies(300), StaminaPoints(30), GoldKeys(2)},
}};

// clang-format off
constexpr std::array<Prize, MonthLogin::kSlots> kSlotTable{
    Gold(5000),  Rubies(50),  DesignPieces(5),  SilverKeys(1), StaminaPoints(10), HeroPieces(10),
    GearItem(Gear::BerserkerNecklet, TypeRarity::Epic),
    Gold(10000), Rubies(100), DesignPieces(10), SilverKeys(2), StaminaPoints(15), HeroPieces(20),
    GearItem(Gear::BerserkerGloves, TypeRarity::Epic),
    Gold(20000), Rubies(150), DesignPieces(15), SilverKeys(3), StaminaPoints(20), HeroPieces(30),
    GearItem(Gear::BerserkerBoosts, TypeRarity::Epic),
    Gold(30000), Rubies(250), DesignPieces(20), SilverKeys(4), StaminaPoints(30), HeroPieces(40),
    GearItem(Gear::BerserkerHat, TypeRarity::Epic),
};
// clang-format on

// So that the first week alone unlocks no hero.
constexpr int kPiecesPerHero = 20;
// The reward popup has ten slots, and a day's rubies need one.
constexpr int kSlotsForPieces = 9;

// Draws up to `most` different kinds: each one drawn leaves the pool, and a pool that runs out
// ends the draw early. Zero or less gives an empty list.
List<RewardId> DrawDesignKinds(int most) {
    List<RewardId> left = DesignRewards();
    List<RewardId> drawn;
    while (drawn.Count() < most && !left.empty()) {
        drawn.push_back(Random::Pick(left));
        left.Remove(drawn.back());
    }
    return drawn;
}

// How a calendar names its claims in the analytics. The 7-day stamina claim is spelled "Days" of old.
struct CalendarNames {
    std::string_view where;
    std::string_view staminaWhere;
    std::string_view position;
    std::string_view staminaPosition;
};

constexpr CalendarNames kWeekNames{"7 Day Login", "7 Days Login", "login_day", "stamina_7days_d"};
constexpr CalendarNames kMonthNames{"Monthly Login", "Monthly Login", "monthly_day", "stamina_monthly_d"};

// The sources of the claim of `day`, counted from 1.
List<PrizeSource> SourcesOf(const CalendarNames& names, int day) {
    // For day 3 of the week calendar this gives "login_day3" as the position, "gold_login_day3"
    // for gold and "stamina_7days_d3" for stamina.
    const std::string where{names.where};
    const std::string position = fmt::format("{}{}", names.position, day);
    const std::string stamina = fmt::format("{}{}", names.staminaPosition, day);
    return {{RewardId::Gold, {where, "gold_" + position, position}},
            {RewardId::Ruby, {where, "ruby_" + position, position}},
            {RewardId::Stamina, {std::string{names.staminaWhere}, stamina, stamina}}};
}

}  // namespace

const Prizes& WeekLogin::DayPrizes(int index) {
    return kDayTable.at(index);
}

// Does nothing until the server time is known, since a wrong day would mark days as missed for
// good.
bool WeekLogin::InitData() {
    User& user = *User::Instance();
    if (!user.IsTimeKnown() || !mActive) return false;

    const int today = user.InstallDay();
    // From install day 7 on the calendar ends, but this last pass still runs so that leftover days
    // become missed. Days already claimable keep their status and can still be claimed.
    bool changed = today >= kDays;
    if (changed) mActive = 0;
    for (int day = 0; day <= std::min(today, kDays - 1); ++day) {
        if (mStatus[day] != DayStatus::NotYet) continue;
        // A player whose second visit falls on day 3 finds days 1 and 2 missed and day 3
        // claimable. After the end no index equals today, so nothing new opens.
        mStatus[day] = day == today ? DayStatus::Claimable : DayStatus::Missed;
        changed = true;
    }
    if (changed) user.SaveData();
    return changed;
}

void WeekLogin::GetReward(int index) {
    if (mStatus.at(index) != DayStatus::Claimable) return;
    mStatus[index] = DayStatus::Claimed;

    RewardBundle bundle;
    for (const Prize& prize : kDayTable[index]) {
        // Counted before each prize, because the order of a day's prizes decides how many popup
        // slots are left for design pieces.
        const int slotsTaken = bundle.Rewards().Count();
        if (prize.kind == Prize::Kind::HeroPieces) {
            GenFragHero(prize.Count(), bundle);
        } else if (prize.kind == Prize::Kind::DesignPieces && slotsTaken > 0) {
            // If hero pieces have taken six slots, at most three kinds of design pieces are drawn,
            // which leaves the tenth slot for the rubies that follow. Design pieces that come
            // first in a day skip this limit.
            bundle.AddSpread(DrawDesignKinds(kSlotsForPieces - slotsTaken), prize.Count());
        } else {
            prize.AddTo(bundle);
        }
    }
    ClaimAndReport(bundle, SourcesOf(kWeekNames, index + 1));
}

// Deals the pieces one by one to random heroes that still have room, then adds each hero's total
// to the bundle. The days hand out 20, 30 and 50 pieces, 100 in all, while six heroes hold at
// least 120, so the candidates normally last.
void WeekLogin::GenFragHero(int count, RewardBundle& bundle) {
    const List<RewardId> pieces = HeroPieceRewards();
    const auto before = mNumRecei;
    // A hero that is just full is let in for one more piece.
    List<int> candidates;
    for (int hero = 0; hero < pieces.Count(); ++hero) {
        // The checked access throws if there are more heroes than counters, before the unchecked
        // indexing below can go out of range.
        if (mNumRecei.at(hero) <= kPiecesPerHero) candidates.push_back(hero);
    }
    for (int dealt = 0; dealt < count; ++dealt) {
        // Only the counts of a damaged save can leave no candidate.
        const int hero = candidates.empty() ? Random::Int(0, pieces.Count()) : Random::Pick(candidates);
        // A hero who starts a deal with 20 pieces leaves at 21, and one who reaches 20 during it
        // leaves at once, so 21 is the highest regular count.
        if (++mNumRecei[hero] >= kPiecesPerHero) candidates.Remove(hero);
    }
    for (int hero = 0; hero < pieces.Count(); ++hero) {
        // The counters span all days, so only the difference is paid: a hero going from 12 to 17
        // gets 5.
        bundle.Add(pieces[hero], mNumRecei[hero] - before[hero]);
    }
}

bool WeekLogin::IsNoti() const {
    return std::ranges::count(mStatus, DayStatus::Claimable) > 0;
}

std::string WeekLogin::Cv2String() const {
    using SaveText::Write;
    // The separators are nested: "-" parts the three sections and "=" the values within the last
    // two, so they must differ.
    return Write("-", mActive, Write("=", mStatus), Write("=", mNumRecei));
}

void WeekLogin::ParseFromText(std::string_view text) {
    std::string days, pieces;
    SaveText::Read(text, "-", mActive, days, pieces);
    SaveText::Read(days, "=", mStatus);
    SaveText::Read(pieces, "=", mNumRecei);
    SaveText::CorrectAll("login hero pieces", mNumRecei, 0, kPiecesPerHero + 1);
}

const Prize& MonthLogin::SlotPrize(int index) {
    return kSlotTable.at(index);
}

bool MonthLogin::InitData() {
    User& user = *User::Instance();
    if (!user.IsTimeKnown()) return false;
    const int today = user.InstallDay();
    // The day is recorded even when no slot opens below, so further calls on the same day stop
    // here.
    if (!User::IsNewPeriod(mDayRetention, today)) return false;
    mDayRetention = today;
    // An honest clock opens at most one slot a day from the first: slot n on day n or later. A clock that ran
    // ahead has paid for days that have not come yet, and moving it back and forth pays nothing more.
    if (mNumOpen >= today) {
        user.SaveData();
        return false;
    }

    // Counts visits rather than days: visits on install days 0, 4 and 9 open slots 0, 1 and 2.
    mNumOpen = SaturatingAdd(mNumOpen, 1);
    const int slot = mNumOpen % kSlots;
    // The 29th opening has number 28 and lands on slot 0 again. The wipe must come before the new
    // slot is marked, or it would lock that one too.
    if (slot == 0) mStatus.fill(RewardStatus::Locked);
    mStatus[slot] = RewardStatus::Claimable;
    user.mAchiement->AddValue(Achievement::TypeAchiement::Login, 1);
    user.mWeekEvent->AddValue(WeekEvent::TypeWeekEvent::Login, 1);
    user.SaveData();
    return true;
}

void MonthLogin::GetReward(int index) {
    if (mStatus.at(index) != RewardStatus::Claimable) return;
    mStatus[index] = RewardStatus::Claimed;
    ClaimAndReport(Prizes{kSlotTable[index]}.Bundle(), SourcesOf(kMonthNames, index + 1));
}

bool MonthLogin::IsNoti() const {
    return std::ranges::count(mStatus, RewardStatus::Claimable) > 0;
}

std::string MonthLogin::Cv2String() const {
    return SaveText::Write("=", mDayRetention, mNumOpen, mStatus);
}

void MonthLogin::ParseFromText(std::string_view text) {
    SaveText::Read(text, "=", mDayRetention, mNumOpen, mStatus);
    // The bound is -1, the state before the first slot. A lower number would give a negative slot
    // index at the next opening.
    mNumOpen = SaveText::Corrected("monthly slots opened", mNumOpen, -1);
}

}  // namespace game
