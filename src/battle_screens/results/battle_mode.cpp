/*
 * Looks up, for a battle's type, the title, price and analytics names that the screens use. Two
 * tables carry the data: a type's row leads to a ModeClass, and that class picks the stamina cost,
 * the daily quest and the resource sources its types share. The methods keep no state; chapter and
 * level come in with the call, and how they are read depends on the class.
 */
#include "battle_screens/results/battle_mode.h"

#include "framework/core/text_utils.h"
#include "framework/native/analytics.h"
#include "profile/events/quests.h"
#include "profile/user.h"

namespace game {

namespace {

using enum TypeChallenge;
using Quest = DailyQuest::TypeDailyQuest;

// Several types share a class, so changing a rule in kClasses changes it for all of them. Tutorial
// also has the title and location of Traditional, so the two report alike.
constexpr BattleMode kModes[] = {
    {Traditional, ModeClass::Campaign, TextUtils::VIC_CHAPTER, "PvE"},
    {Tutorial, ModeClass::Campaign, TextUtils::VIC_CHAPTER, "PvE"},
    {Survior, ModeClass::Challenge, TextUtils::CLG_BACTHAYSINHTON_TITLE, "Challenge_BTST"},
    {SuperBig, ModeClass::Challenge, TextUtils::CLG_SIEUTO_TITLE, "Challenge_STKL"},
    {Destroyer, ModeClass::Challenge, TextUtils::CLG_TANPHAHUYDIET_TITLE, "Challenge_TPHD"},
    {GoldFarm, ModeClass::Challenge, TextUtils::CLG_THOSAN_TITLE, "Challenge_TSTT"},
    {DailyChallenage, ModeClass::Daily, TextUtils::MAIN_DAILYCHALLENGE, "Daily_Challenge"},
};

// An empty quest means that starting such a battle finishes no daily quest.
struct ClassRules {
    int stamina;
    std::optional<Quest> quest;
    ResourceSource staminaSource;
    ResourceSource goldSource;
};

// In the order of `ModeClass`.
const ClassRules kClasses[] = {
    {5,
     Quest::Traditional,
     {"PvE Battle", "stamina_play_PvE", "stamina_play_PvE"},
     {"Popup EndGame", "gold_finishplay_PVE", "play_PvE"}},
    {5,
     Quest::Challenge,
     {"Mode Challenge", "stamina_startplay_modechallenge", "stamina_play_modechallenge"},
     {"Popup EndGame", "gold_finishplay_ModeChallenge", "mode_challenge"}},
    {10,
     std::nullopt,
     {"Daily Challenge", "stamina_play_dailychallenge", "stamina_play_dailychallenge"},
     {"Popup EndGame", "gold_finishplay_DailyChallenge", "daily_challenge"}},
};

const ClassRules& RulesOf(const BattleMode& mode) {
    return kClasses[static_cast<int>(mode.modeClass)];
}

// Difficulties count from 0: 0 is easy, 1 medium, 2 hard, and any other number falls back to easy.
TextKey DifficultyOf(int level) {
    if (level == 1) return TextUtils::CLG_MEDIUM;
    return level == 2 ? TextUtils::CLG_HARD : TextUtils::CLG_EASY;
}

// Chapter 2, level 3 of the campaign gives "2_3"; the other classes report "1" whatever the
// difficulty.
std::string PositionOf(const BattleMode& mode, int chapter, int level) {
    return mode.modeClass == ModeClass::Campaign ? fmt::format("{}_{}", chapter, level) : "1";
}

}  // namespace

// The type passed in must have a row in kModes, as the search result is dereferenced directly. The
// reference points into that static table, so callers may keep it.
const BattleMode& BattleMode::Of(TypeChallenge type) {
    return *std::ranges::find(kModes, type, &BattleMode::type);
}

std::string BattleMode::Title(int chapter, int level) const {
    const std::string name = TextUtils::getText(title);
    if (modeClass == ModeClass::Campaign) return fmt::format("{} {}.{}", name, chapter, level);
    if (modeClass == ModeClass::Daily) return name;
    return fmt::format("{} ({})", name, TextUtils::getText(DifficultyOf(level)));
}

int BattleMode::StaminaCost() const {
    return RulesOf(*this).stamina;
}

const ResourceSource& BattleMode::GoldSource() const {
    return RulesOf(*this).goldSource;
}

// Takes no stamina itself: the caller must have paid first, as PopupFail does with UsingStamina.
void BattleMode::LogStart(int chapter, int level) const {
    const ClassRules& rules = RulesOf(*this);
    if (rules.quest) User::Instance()->mDailyQuest->SetFinishQuest(*rules.quest);
    LogSpend(RewardId::Stamina, rules.stamina, rules.staminaSource);
    LogStartEvent(chapter, level);
}

void BattleMode::LogStartEvent(int chapter, int level) const {
    GameHelper::LogFirEventWithParams(
        "dunmarrow_start_game", fmt::format("dunmarrow_location_start={}-dunmarrow_start_at={}", location,
                                            PositionOf(*this, chapter, level)));
}

void BattleMode::LogComplete(int chapter, int level, bool isWon) const {
    GameHelper::LogFirEventWithParams(
        "dunmarrow_complete_game",
        fmt::format("dunmarrow_location_complete={}-dunmarrow_complete_at={}-dunmarrow_result={}", location,
                    PositionOf(*this, chapter, level), isWon ? 1 : 0));
}

}  // namespace game
