/*
 * Writes parts of the profile to the error log as readable lines. The overloads for a collection
 * print a heading or summary and then hand each entry to the overload for a single item, so a
 * change to an item's line shows up in both.
 */
#include "profile/debug/dumps.h"

#include "engine/core/data.h"
#include "profile/events/quests.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_config.h"
#include "profile/progress/game_progress.h"
#include "profile/save_text.h"

namespace game {

void LogError(const BagItem& stack) {
    Log::Error("{} = {}", stack.mIdCfg, int{stack.mNumber});
}

void LogError(const Bags& bag) {
    Log::Error("======BAG=======");
    for (const BagItem& stack : bag.mLsItem) {
        LogError(stack);
    }
}

void LogError(const GameProgressItem& map) {
    Log::Error("Chapter = {} - Map = {}", map.mChapter, map.mMap);
}

void LogError(const GameProgress& progress) {
    Log::Error("MaxChapter = {} - MaxMap = {} - CurrChapter = {} - CurrMap = {}", progress.mMaxChapter,
               progress.mMaxMap, progress.mCurrChapter, progress.mCurrMap);
    for (const GameProgressItem& map : progress.mLsItem) {
        LogError(map);
    }
}

void LogError(const EquipItem& item) {
    Log::Error("id = {} - idcf = {} - Star = {} - Level = {} - Using = {} - SuperSet = {}", item.mId,
               item.mIdCfg, item.mCurrStar, item.mCurrLevel, item.mUsing, SaveText::Field(item.mIsSuperSet));
}

void LogError(const Equipment& equipment) {
    Log::Error("=====Equipment======");
    Log::Error("IdLast = {}", equipment.mIdLast);
    for (const GearPtr& item : equipment.mLsItem) {
        // Each pointer is followed without a check, so the list must hold no null entries.
        LogError(*item);
    }
}

void LogError(const DailyQuest& quests) {
    Log::Error("====DAILY QUEST====");
    // The quests are read back from their own save text, so the log shows what would be saved.
    // `value()` throws if that text does not parse as JSON.
    const Data saved = Data::TryJson(quests.Cv2String()).value();
    for (const char* member : {"info", "quest", "box"}) {
        Log::Error("{}", SaveText::Quoted(saved[member].Text()));
    }
}

void LogErr(const EquipConfig& config) {
    Log::Error("id = {} - Slot = {} - {}", config.mId, config.mSlot, SaveText::Write(",", config.mStats));
}

}  // namespace game
