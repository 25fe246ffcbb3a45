/*
 * Shows the challenge cards and starts a battle from one of them. Enabling the tab fills each card
 * from the profile, and a start button goes through OpenMode, which takes the payment, marks the
 * daily quest and loads the battle scene, with SetUpBattle as the load callback. The card list,
 * the profile's items, kModeTexts and the DATA_ slots share one index, so their orders must agree.
 */
#include "home/challenges/screen_equipment.h"

#include "battle/core/core_game.h"
#include "battle_screens/results/battle_mode.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/text_utils.h"
#include "framework/ui/entrance_effects.h"
#include "framework/ui/popup_loading.h"
#include "home/challenges/challenge_element.h"
#include "home/main/play_campaign.h"
#include "profile/challenges/challenges.h"
#include "profile/events/quests.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace TextUtils;

constexpr float kPopSeconds = 0.5f;
constexpr float kPopStagger = 0.1f;

struct ModeTexts {
    TextKey title;
    // By difficulty.
    std::array<TextKey, ChallengeItem::kLevels> descriptions;
};

// Indexed by slot, then by difficulty. The sixth mode repeats one description, so that its row can
// be read by level like the others.
constexpr std::array<ModeTexts, Challenges::kSlots> kModeTexts{{
    {CLG_BACTHAYSINHTON_TITLE,
     {CLG_BACTHAYSINHTON_DES_1, CLG_BACTHAYSINHTON_DES_2, CLG_BACTHAYSINHTON_DES_3}},
    {CLG_TANPHAHUYDIET_TITLE, {CLG_TANPHAHUYDIET_DES_1, CLG_TANPHAHUYDIET_DES_2, CLG_TANPHAHUYDIET_DES_3}},
    {CLG_1NGAYLAKEMANH_TITLE, {CLG_1NGAYLAKEMANH_DES_1, CLG_1NGAYLAKEMANH_DES_2, CLG_1NGAYLAKEMANH_DES_3}},
    {CLG_THOSAN_TITLE, {CLG_THOSAN_DES_1, CLG_THOSAN_DES_2, CLG_THOSAN_DES_3}},
    {CLG_SIEUTO_TITLE, {CLG_SIEUTO_DES_1, CLG_SIEUTO_DES_2, CLG_SIEUTO_DES_3}},
    {CLG_MODE6_TITLE, {CLG_MODE6_DES, CLG_MODE6_DES, CLG_MODE6_DES}},
}};

// In the battle scene, once it has loaded.
void SetUpBattle(TypeChallenge mode) {
    // The profile is read when this callback runs, not at the tap, so the level and hero are those
    // of that moment.
    const User& user = *User::Instance();
    const int chapter = Random::Int(0, GameProgress::kChapters) + 1;
    const auto hero = static_cast<TypeCharacter>(user.mHeroes->mIdUsing);
    CoreGame::Instance()->Intialize(chapter, user.mChallenge->GetItem(mode).mCurrLv, hero, mode);
}

}  // namespace

REGISTER_COMPONENT(ScreenEquipment);

void ScreenEquipment::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(Challenges_, myScr_, offlineHint_, DATA_);
    OPTIONAL(myEase_);
    HANDLER(OpenMode1);
    HANDLER(OpenMode2);
    HANDLER(OpenMode3);
    HANDLER(OpenMode4);
    HANDLER(OpenMode5);
    HANDLER(OpenMode6);
}

void ScreenEquipment::OnEnable() {
    const User& user = *User::Instance();
    if (!user.IsTimeKnown()) {
        Log::Debug("No Internet");
        return InitData(false);
    }
    // The cards are filled after this, so that they show the state it leaves. Without the time it
    // is skipped, and the scroll position is left alone too.
    user.mChallenge->ResetData();
    InitData(true);
    myScr_->SetNormalizedPosition({1, 1});
}

void ScreenEquipment::InitData(bool isOnline) {
    offlineHint_->SetActive(!isOnline);
    List<Ref<Node>> shown;
    for (int id = 0; id < Challenges::kSlots; ++id) {
        const ChallengeItem& item = User::Instance()->mChallenge->mLsItem[id];
        const ModeTexts& texts = kModeTexts[id];
        // mCurrLv reaches kLevels once all difficulties are beaten, one past the last description,
        // so with three levels a 3 is read as 2. Offline the first description is used.
        const int level = isOnline ? std::min(item.mCurrLv, ChallengeItem::kLevels - 1) : 0;
        // A closed mode with a chest left to claim is filled as locked and still shown, so that
        // the chest can be reached.
        const bool isOpen = isOnline && item.mActive != 0;
        ChallengeElement& card = *Challenges_[id];
        card.InitData(id, getText(texts.title), getText(texts.descriptions.at(level)), DATA_->slots[id].bg,
                      !isOpen);
        // Offline nobody knows which modes are on, so the cards stay as the last fill left them.
        card.SetActive(isOpen || item.HasChestToClaim() || (!isOnline && card.node->IsActive()));
        // Asked after SetActive, so that the entrance animation gets just the cards that are now
        // shown.
        if (card.node->IsActive()) shown.push_back(card.node);
    }
    StartRoutine(PopInOneByOne(shown, kPopSeconds, kPopStagger, myEase_));
}

void ScreenEquipment::OpenMode(int number) {
    const std::optional<TypeChallenge> mode = Challenges::ModeOf(number - 1);
    // A refused payment ends here, before the quest is marked and before any loading begins.
    if (mode && !PayForBattle(BattleMode::Of(*mode))) return;
    User::Instance()->mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::Challenge);
    if (!mode) return;
    // The callback holds its own copy of the mode, because the local one is gone once this method
    // returns.
    PopUpLoading::Instance()->LoadScence(kBattleScene, [mode] { SetUpBattle(*mode); });
    // A challenge's event names neither chapter nor level.
    BattleMode::Of(*mode).LogStartEvent(0, 0);
}

}  // namespace game
