/*
 * Keeps a counter and a level for each achievement and pays rubies when the counter reaches the
 * target of that level. Targets and rewards are not stored but computed by `ValueAt` from the
 * ladders in `kRules`. Most counters grow through `AddValue`, but those of `OwnEq` and `WearEq`
 * are counted afresh from the worn gear by `InitData`, which has to run before they are relied on.
 * `Climb` is the shared step of both ways to claim.
 */
#include "profile/events/achievement.h"

#include "engine/core/data.h"
#include "profile/gear/equipment.h"
#include "profile/reward.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using Type = Achievement::TypeAchiement;

// From level `from` until the next stretch begins, the value is base + perLevel x level.
struct Stretch {
    // A stretch left out of a ladder keeps this default, which places it beyond the levels that
    // play can reach.
    int from = INT32_MAX;
    int base = 0;
    int perLevel = 0;
};
using Ladder = Stretch[3];

struct Rule {
    TextKey text;
    // For the analytics.
    const char* package;
    // Counted from the start, not from the last claim, because claiming leaves the counter as it
    // is.
    Ladder target;
    // Its stretches may begin at other levels than those of `target`. A value of 0 ends the
    // achievement, since `CanClaim` then refuses.
    Ladder rubies;
};

// In the order of `TypeAchiement`.
// clang-format off
constexpr Rule kRules[Achievement::kCount]{
    {TextUtils::ACM_1, "ruby_arc_login",
     {{0, 1, 2}, {3, -14, 7}}, {{0, 10}, {3, 20}}},
    {TextUtils::ACM_2, "ruby_arc_goal_level",
     {{0, 5, 5}}, {{0, 20}}},
    {TextUtils::ACM_3, "ruby_arc_kill_enemy",
     {{0, 20'000, 20'000}, {10, -1'600'000, 200'000}, {19, -16'000'000, 1'000'000}},
     {{0, 10}, {9, 20}, {18, 30}}},
    {TextUtils::ACM_4, "ruby_arc_get_gold",
     {{0, 100'000, 100'000}, {9, -8'000'000, 1'000'000}, {59, -530'000'000, 10'000'000}},
     {{0, 10}, {9, 20}, {18, 50}}},
    {TextUtils::ACM_5, "ruby_arc_using_stamina",
     {{0, 100, 100}, {10, -800, 200}, {30, -9500, 500}}, {{0, 10}, {9, 20}, {29, 30}}},
    {TextUtils::ACM_6, "ruby_arc_mergegear",
     {{0, 20, 20}, {5, -300, 100}, {14, -5500, 500}}, {{0, 10}, {99, 20}, {279, 50}}},
    {TextUtils::ACM_7, "ruby_arc_openbox",
     {{0, 5, 5}, {40, -190, 10}}, {{0, 20}, {39, 50}}},
    {TextUtils::ACM_8, "ruby_arc_owning_highrarity_gear",
     {{0, 6}}, {{0, 50}, {6, 0}}},
    {TextUtils::ACM_9, "ruby_arc_enhance_gear",
     {{0, 1}}, {{0, 10}, {3, 20}, {7, 30}}},
    {TextUtils::ACM_10, "ruby_arc_owning_hero",
     {{0, 2, 1}}, {{0, 50}, {6, 0}}},
    {TextUtils::ACM_12, "ruby_arc_kill_boss",
     {{0, 5, 5}, {20, -90, 10}, {60, -2450, 50}}, {{0, 10}, {19, 20}, {59, 30}}},
    {TextUtils::ACM_11, "ruby_arc_spend_ruby",
     {{0, 1000, 1000}, {10, -35'000, 5000}, {28, -170'000, 10'000}}, {{0, 20}, {10, 30}, {28, 50}}},
    {TextUtils::ACM_13, "ruby_arc_passing_mapPvE",
     {{0, 1, 1}}, {{0, 20}}},
    {TextUtils::ACM_14, "ruby_arc_talenttree",
     {{0, 5, 5}}, {{0, 10}, {10, 20}}},
};
// clang-format on

// Far more than play can earn. The counter of a damaged save could otherwise hold the game for a minute.
constexpr int kMostStepsAtOnce = 10'000;

constexpr Ladder kWornItemLevel{{0, 5, 5}, {4, -10, 10}, {7, -70, 20}};

// Wide, because a ladder goes on beyond what a counter can hold.
int64_t ValueAt(const Ladder& ladder, int level) {
    int64_t value = 0;
    for (const Stretch& stretch : ladder) {
        // The last stretch that has begun wins, so stretches must stand in rising order of `from`.
        // With {0, 1, 2}, {3, -14, 7}, level 2 gives 1 + 4 = 5 and level 3 gives -14 + 21 = 7.
        if (level >= stretch.from) value = stretch.base + int64_t{stretch.perLevel} * level;
    }
    return value;
}

int Narrowed(int64_t value) {
    // Values beyond the range of an int stop at its end instead of wrapping round.
    return SaturatingAdd(0, value);
}

ResourceSource SourceOf(Type type) {
    return {"Achievement", kRules[ToInt(type)].package, "popup_archivement"};
}

}  // namespace

Achievement::Achievement() {
    mNumbers[ToInt(Type::LevelUrs)] = 1;
    mNumbers[ToInt(Type::OwnHero)] = 1;
}

TextKey Achievement::GetText(TypeAchiement type) {
    return kRules[ToInt(type)].text;
}

int Achievement::GetLvGear8(int level) {
    return Narrowed(ValueAt(kWornItemLevel, level));
}

// For `OwnEq` the level is also the lowest rarity that counts; for `WearEq` it sets the item level
// to reach. Both counts are replaced, so it can run as often as needed.
void Achievement::InitData() {
    const int band = mCurrLvs[ToInt(Type::OwnEq)];
    const int itemLevel = GetLvGear8(mCurrLvs[ToInt(Type::WearEq)]);
    int rareEnough = 0;
    int highEnough = 0;
    for (const GearPtr& item : User::Instance()->mEquipment->GetListUsing()) {
        if (item->GetIdxRarity() >= band) ++rareEnough;
        // `mCurrLevel` counts from 0 and the goal from 1: for a goal of 5, a stored 4 is enough.
        if (item->mCurrLevel + 1 >= itemLevel) ++highEnough;
    }
    mNumbers[ToInt(Type::OwnEq)] = rareEnough;
    mNumbers[ToInt(Type::WearEq)] = highEnough;
}

void Achievement::AddValue(TypeAchiement type, int value) {
    mNumbers[ToInt(type)] += value;
    User::Instance()->SaveData();
}

int Achievement::GetMaxValue(TypeAchiement type) const {
    return Narrowed(ValueAt(kRules[ToInt(type)].target, mCurrLvs[ToInt(type)]));
}

int Achievement::GetValueReward(TypeAchiement type) const {
    return Narrowed(ValueAt(kRules[ToInt(type)].rubies, mCurrLvs[ToInt(type)]));
}

bool Achievement::CanClaim(TypeAchiement type) const {
    const int index = ToInt(type);
    // Compared with the wide value, not with `GetMaxValue`. A target cut down to the largest int
    // would be met by a full counter at every further level.
    return mNumbers[index] >= ValueAt(kRules[index].target, mCurrLvs[index]) && GetValueReward(type) > 0;
}

// Does not check whether the target is met; callers ask `CanClaim` first.
int Achievement::Climb(TypeAchiement type) {
    // Read before the level rises, or the reward of the next level would be paid.
    const int rubies = GetValueReward(type);
    ++mCurrLvs[ToInt(type)];
    // What these two count depends on their level.
    if (type == Type::OwnEq || type == Type::WearEq) InitData();
    return rubies;
}

void Achievement::GetReward(TypeAchiement type) {
    if (CanClaim(type)) RewardBundle().Add(RewardId::Ruby, Climb(type), SourceOf(type)).Claim();
}

void Achievement::GetAllReward() {
    Amount total;
    for (const Type type : EnumValues<Type>()) {
        Amount rubies;
        // Climbing can meet the next target at once, hence the loop. What is left after the limit
        // can be claimed by another call.
        for (int step = 0; step < kMostStepsAtOnce && CanClaim(type); ++step) {
            rubies += Climb(type);
        }
        // The gain is reported here for each achievement, so the joint bundle below is given no
        // source.
        if (rubies > 0) LogGain(RewardId::Ruby, rubies, SourceOf(type));
        total += rubies;
    }
    if (total > 0) RewardBundle().Add(RewardId::Ruby, total).Claim();
}

bool Achievement::IsNoti() {
    // Without this, a change of worn gear would not show in the two gear counts.
    InitData();
    return std::ranges::any_of(EnumValues<Type>(), [this](Type type) { return CanClaim(type); });
}

std::string Achievement::Cv2String() const {
    return SaveText::Object()
        .Text("num", SaveText::Write("=", mNumbers))
        .Text("level", SaveText::Write("=", mCurrLvs))
        .Json();
}

void Achievement::ParseFromText(const Data& section) {
    SaveText::Read(section["num"].Text(), "=", mNumbers);
    SaveText::Read(section["level"].Text(), "=", mCurrLvs);
    // Below level 0 no stretch applies, so the reward would be 0 and the achievement could not be
    // claimed.
    SaveText::CorrectAll("achievement level", mCurrLvs, 0);
}

}  // namespace game
