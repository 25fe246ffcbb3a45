/*
 * Holds the player's profile, loads it at the start and writes it back, and keeps the rules for
 * experience, rubies and skill points. Awake loads the save, converts experience from the old
 * curve and lets some of the sub-objects create their data. SaveData gathers requests behind the
 * flag mWaitSave_ into one delayed write, while pausing and quitting write at once. AddExp leaves
 * saving to its caller; MinusRuby and ResetSkillTree request it themselves.
 */
#include "profile/user.h"

#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/popup_loading.h"
#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/growth.h"
#include "profile/events/login_calendars.h"
#include "profile/events/patrol.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/chest_chapter.h"
#include "profile/progress/data_config.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/piggy.h"
#include "profile/progress/stamina.h"
#include "profile/reward.h"
#include "profile/save_file.h"
#include "profile/shop/box_in_game.h"
#include "profile/shop/shops.h"

namespace game {

REGISTER_COMPONENT(User);

namespace {

// Seconds: long enough for everything that one tap changes to share a write.
constexpr float kSaveDelay = 0.15f;

// The gentler curve of early versions, which old saves may still be counted in.
int64_t GetOldExpNextLevel(int64_t level) {
    // Level 1 ends at 100 and level 2 at 260, against 500 and 4000 in GetExpNextLevel.
    return level < 1 ? 0 : 20 * level * level + 100 * level - 20;
}

List<UnlockedSkill> CreateDefaultSkillTree() {
    List<UnlockedSkill> nodes;
    for (int node = 0; node < kSkillNodes; ++node) {
        // The position must equal the enum number, because the skill tree finds a node by that
        // index. Levels start at kLocked.
        nodes.push_back({static_cast<SkillTypeEvolve>(node)});
    }
    return nodes;
}

}  // namespace

User::User()
    : UnlockedSkills(CreateDefaultSkillTree()),
      mDataCfg(std::make_unique<DataConfig>()),
      mWeekLogin(std::make_unique<WeekLogin>()),
      mMonthLogin(std::make_unique<MonthLogin>()),
      mGamePrg(std::make_unique<GameProgress>()),
      mChestChap(std::make_unique<ChestChapter>()),
      mEquipment(std::make_unique<Equipment>()),
      mBag(std::make_unique<Bags>()),
      mHeroes(std::make_unique<Heroes>()),
      mShop(std::make_unique<Shops>()),
      mStamina(std::make_unique<Stamina>()),
      mChallenge(std::make_unique<Challenges>()),
      mDailyChalenge(std::make_unique<DailyChallenge>()),
      mDailyQuest(std::make_unique<DailyQuest>()),
      mWeekQuest(std::make_unique<WeekQuest>()),
      mWeekEvent(std::make_unique<WeekEvent>()),
      mAchiement(std::make_unique<Achievement>()),
      mGrowth(std::make_unique<Growth>()),
      mPiggy(std::make_unique<Piggy>()),
      mPatrol(std::make_unique<Patrol>()),
      mBoxInGame(std::make_unique<BoxInGame>()),
      saveFile_(std::make_unique<SaveFile>()) {}

// Defined here, where the types of the sub-objects are complete; the header declares them forward,
// and unique_ptr needs the full type to delete its object.
User::~User() = default;

void User::Awake() {
    if (!RegisterAlive()) return;
    mDataCfg->LoadCfgEquip();
    const bool isReturning = LoadData();
    // These run after loading, so they work on the saved values rather than the defaults.
    mGamePrg->CreateData();
    mHeroes->CreateData();
    mChestChap->CreateData();
    // A save whose name was damaged gets a new one, written with its next change.
    if (!isReturning || mDisplayName.empty()) mDisplayName = fmt::format("{:06}", Random::Int(0, 1'000'000));
    if (!isReturning) SaveData();
    TellAboutSaving();
}

bool User::LoadData() {
    if (!saveFile_->Load(*this)) return false;
    UpdateConfigExp();
    return true;
}

void User::SaveData() {
    if (std::exchange(mWaitSave_, true)) return;
    StartRoutine(SaveDataAfterSeconds());
}

Routine User::SaveDataAfterSeconds() {
    co_await Seconds(kSaveDelay);
    // Cleared before the write, so a later SaveData starts a new delay. The write takes the
    // profile as it is now, including changes made during the wait.
    mWaitSave_ = false;
    saveFile_->Write(*this);
    TellAboutSaving();
}

void User::TellAboutSaving() {
    if (const std::optional<TextKey> notice = saveFile_->TakeNotice()) StartRoutine(ShowWhenSeen(*notice));
}

// Not behind the loading screen, where it would be lost with its scene.
Routine User::ShowWhenSeen(TextKey notice) {
    co_await Until([] {
        const Ref<PopUpLoading> loading = PopUpLoading::Instance();
        return DialogToast::Ins && !(loading && loading->IsActive());
    });
    DialogToast::Ins->ShowToast(notice);
}

// No more frames may come after either notice, so a delayed write would be lost.
void User::OnApplicationPause(bool paused) {
    if (paused) {
        saveFile_->Write(*this);
        TellAboutSaving();
    }
    WatchAbsence(paused);
}

void User::OnApplicationQuit() {
    saveFile_->Write(*this);
}

int64_t User::GetExpNextLevel(int level) {
    const int64_t wide = level;
    // Computed in 64 bits, as 1000 times the square passes the int range from level 1466 on. Level
    // 0 ends at 0, which gives level 1 its start.
    return level < 1 ? 0 : 1000 * wide * wide + 500 * wide - 1000;
}

void User::AddExp(int value) {
    const int oldLevel = mLevel;
    mExp += value;
    // One call can pass several levels: 4500 gained at level 1 with none before passes 500 and
    // 4000, ends at level 3 and pays 6 points.
    while (mExp >= GetExpNextLevel(mLevel)) {
        ++mLevel;
    }
    const int gained = mLevel - oldLevel;
    if (gained == 0) return;
    if (oldLevel == 1) mFeatureLv = 1;
    mPoint += kPointsPerLevel * gained;
    mAchiement->AddValue(Achievement::TypeAchiement::LevelUrs, gained);
    mWeekEvent->AddValue(WeekEvent::TypeWeekEvent::LevelUrs, gained);
}

float User::percentLevel() const {
    const int64_t start = GetExpNextLevel(mLevel - 1);
    // Level 2 runs from 500 to 4000, so 2250 gives 0.5.
    return Clamp01(static_cast<float>(mExp - start) / static_cast<float>(GetExpNextLevel(mLevel) - start));
}

// Experience too low for its level was earned on the old curve: keep the level, and the share of it done.
void User::UpdateConfigExp() {
    const int64_t start = GetExpNextLevel(mLevel - 1);
    if (mExp >= start) return;
    const int64_t oldStart = GetOldExpNextLevel(mLevel - 1);
    const int64_t oldEnd = GetOldExpNextLevel(mLevel);
    // Experience outside the old range of this level gives a share of 0, the start of the level.
    // At level 3 with 340, the old range is 260 to 460, so the share is 0.4 and the result 4000 +
    // 0.4 * 5500 = 6200.
    const bool onOldCurve = mExp >= oldStart && mExp < oldEnd;
    const float share =
        onOldCurve ? static_cast<float>(mExp - oldStart) / static_cast<float>(oldEnd - oldStart) : 0;
    mExp = static_cast<int>(start);
    mExp += static_cast<int64_t>(share * static_cast<float>(GetExpNextLevel(mLevel) - start));
}

bool User::MinusRuby(int value) {
    if (mRuby < value) {
        DialogToast::Ins->ShowToast(TextUtils::SHOP_NOTENOUGHRUBY);
        return false;
    }
    mRuby -= value;
    mAchiement->AddValue(Achievement::TypeAchiement::Ruby, value);
    SaveData();
    return true;
}

void User::ResetSkillTree() {
    mAchiement->mNumbers[ToInt(Achievement::TypeAchiement::PointTT)] = 0;
    mWeekEvent->mNumbers[ToInt(WeekEvent::TypeWeekEvent::PointTT)] = 0;
    for (UnlockedSkill& skill : UnlockedSkills) {
        skill.level = UnlockedSkill::kLocked;
    }
    // Worked out from the level rather than added up: level 5 gets 12 points, whatever was left
    // unspent.
    mPoint = kPointsPerLevel * (mLevel - 1);
    if (mGoldSkillTree > 0) {
        // Logged before the exchange that follows, which sets the amount to 0 so that a second
        // reset refunds nothing.
        LogGain(RewardId::Gold, mGoldSkillTree,
                {"Refund", "gold_refund_breakdown_skilltree_merge", "refunds_gold"});
        mGold += std::exchange(mGoldSkillTree, 0);
    }
    SaveData();
}

}  // namespace game
