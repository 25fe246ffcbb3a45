#pragma once

#include "framework/core/singleton.h"
#include "framework/core/text_keys.h"
#include "profile/amount.h"
#include "profile/skilltree/unlocked_skill.h"

namespace game {

class Achievement;
class Bags;
class BoxInGame;
class Challenges;
class ChestChapter;
class DailyChallenge;
class DailyQuest;
class DataConfig;
class Equipment;
class GameProgress;
class Growth;
class Heroes;
class MonthLogin;
class Patrol;
class Piggy;
class SaveFile;
class Shops;
class Stamina;
class WeekEvent;
class WeekLogin;
class WeekQuest;

// The sections of the shop screen.
NAMED_ENUM(TypePackShop, PStart, PChapter, PDailyShop, PHero, PSuper, PChestSilver, PChestGold, PGift, PRuby,
           PGold);

// The player's profile: one object for the whole run, read from the save file at its creation. Change its
// fields and those of its objects directly, then call `SaveData`. It also keeps the server clock.
class User : public SingletonX<User> {
public:
    static constexpr int kPointsPerLevel = 3;
    static constexpr int64_t kUnknownTime = -1;

    User();
    ~User() override;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Writes the whole profile a moment later; the requests made until then share that write.
    void SaveData();

    // The total experience at which account level `level` ends.
    static int64_t GetExpNextLevel(int level);
    // Also pays the skill points of the levels gained. The caller saves.
    void AddExp(int value);
    // How much of the current level is done, 0 to 1.
    float percentLevel() const;
    // Spends and saves, or refuses with a toast.
    bool MinusRuby(int value);
    // Locks every node and gives the points and the gold back.
    void ResetSkillTree();

    // Unknown until a time service has answered, and again during every new fetch.
    bool IsTimeKnown() const { return mTimeSv != kUnknownTime; }
    // As `IsTimeKnown`, but an unknown time starts a fetch when there is a network.
    bool GetTimeServer();
    // As `GetTimeServer`, and a refusal asks the player to connect.
    bool RequireTimeServer();
    // Device seconds as server seconds; unchanged while the time is unknown.
    int64_t GetCurrTime(int64_t deviceSeconds) const { return deviceSeconds + mTimeSv - mTimeCl; }
    // Seconds since 1970 in universal time.
    int64_t ServerNow() const;
    // When the current server day ends.
    int64_t EndOfToday() const;
    // Whole days since the day of the first sync.
    int InstallDay() const;
    // Whether the day (or week) numbered `current` is new after `counted`, for what happens once in each. A
    // day earlier than one already counted is not new, unless that one lies more than a day ahead: then it
    // was counted on a clock that ran ahead, and holds nothing back any more.
    static bool IsNewPeriod(int64_t counted, int64_t current) {
        return current > counted || counted > current + 1;
    }
    // Sets the clock and rolls the days and weeks over.
    void SetRealTime(int64_t serverSeconds);

    // Six digits.
    std::string mDisplayName;
    Amount mGold;
    Amount mRuby;
    // Gathered since level 1.
    Amount mExp;
    int mLevel = 1;
    // The highest level whose reward has been taken.
    int mLevelRw = 1;
    // Unspent skill points.
    Amount mPoint;
    // The column of the text table; 1 is English.
    int mLanguage = 1;
    // The start of the server day of the first sync.
    int64_t mTimeIns = kUnknownTime;
    // Spent on the skill tree since its last reset.
    Amount mGoldSkillTree;
    // 1 while the home screen owes the player the unlock popups: of the start, of level 2, of clearing map
    // 1-1 (2 once shown, which opens the challenge modes) and of clearing map 1-2.
    int mFeatureSt = 1;
    int mFeatureLv = 0;
    int mFeatureM1 = 0;
    int mFeatureM2 = 0;
    // 1 once the first battle's free weapon has been given.
    int mFirstGear = 0;
    // Where the shop opens next. Not saved.
    TypePackShop mShowPackShop = TypePackShop::PStart;
    // Every node, in the order of `SkillTypeEvolve`.
    List<UnlockedSkill> UnlockedSkills;

    // Server seconds and device seconds at the last sync.
    int64_t mTimeSv = kUnknownTime;
    int64_t mTimeCl = kUnknownTime;

    const std::unique_ptr<DataConfig> mDataCfg;
    const std::unique_ptr<WeekLogin> mWeekLogin;
    const std::unique_ptr<MonthLogin> mMonthLogin;
    const std::unique_ptr<GameProgress> mGamePrg;
    const std::unique_ptr<ChestChapter> mChestChap;
    const std::unique_ptr<Equipment> mEquipment;
    const std::unique_ptr<Bags> mBag;
    const std::unique_ptr<Heroes> mHeroes;
    const std::unique_ptr<Shops> mShop;
    const std::unique_ptr<Stamina> mStamina;
    const std::unique_ptr<Challenges> mChallenge;
    const std::unique_ptr<DailyChallenge> mDailyChalenge;
    const std::unique_ptr<DailyQuest> mDailyQuest;
    const std::unique_ptr<WeekQuest> mWeekQuest;
    const std::unique_ptr<WeekEvent> mWeekEvent;
    const std::unique_ptr<Achievement> mAchiement;
    const std::unique_ptr<Growth> mGrowth;
    const std::unique_ptr<Piggy> mPiggy;
    const std::unique_ptr<Patrol> mPatrol;
    const std::unique_ptr<BoxInGame> mBoxInGame;

private:
    bool LoadData();
    void UpdateConfigExp();
    Routine SaveDataAfterSeconds();
    // Once, when progress stops being saved.
    void TellAboutSaving();
    Routine ShowWhenSeen(TextKey notice);
    void CallGetTimestamp(int service);
    void WatchAbsence(bool paused);

    const std::unique_ptr<SaveFile> saveFile_;
    bool mWaitSave_ = false;
    bool mIsLoadTimeServer_ = false;
    // Device seconds when the app went to the background.
    int64_t timeStPause_ = 0;
    // Cleared by a focus loss until the resume that follows it.
    bool isXFocus_ = true;
};

}  // namespace game
