/*
 * Draws the daily challenge from the profile and turns a press on play into a paid battle. Being
 * shown refreshes the profile's day and redraws the view; a claim pays out one chest and goes
 * through the same redraw. Play refreshes the day again, takes and saves the stamina, and then
 * hands over to the loading screen, whose callback sets up the battle. Closing raises an event
 * before the popup goes away.
 */
#include "shop/events/popup_daily_challenge.h"

#include "battle/core/core_game.h"
#include "battle_screens/results/battle_mode.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/quests.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"
#include "shop/quests/task_widgets.h"
#include "shop/refills/popup_stamina.h"

namespace game {

namespace {

// The battle starts, and is logged, as chapter 1, level 1, whatever chapter the pictures show.
constexpr int kChapter = 1;
constexpr int kLevel = 1;
// Later chapters leave the pictures as they are.
constexpr int kPicturedChapters = 2;
constexpr int kTimedChests = DailyChallenge::kSecondsForChest.size();

DailyChallenge& Today() {
    return *User::Instance()->mDailyChalenge;
}

const BattleMode& Mode() {
    return BattleMode::Of(TypeChallenge::DailyChallenage);
}

// The gold of the first chest grows with the progress and is written short; the others read as fixed labels.
std::string AmountOf(int chest, const Prize& prize) {
    if (chest == 0) return GameHelper::CvInt2String(prize.Count());
    return "x" + GameHelper::CvInt2String(prize.Count());
}

std::string RequirementOf(int chest) {
    // Chests past the timed ones have no entry in `kSecondsForChest`, so this test must come
    // before the lookup. The division drops odd seconds: 150 would read as "2m".
    if (chest >= kTimedChests) return TextUtils::getText(TextUtils::REWARD_DONE);
    return fmt::format("{}m", DailyChallenge::kSecondsForChest[chest] / 60);
}

}  // namespace

REGISTER_COMPONENT(DailyChallengeController);

void DailyChallengeController::Describe(Fields& fields) {
    REQUIRED(txtMode_, chests_, mProIn_, costTxt_, mapImg_, bossImg_, bossArea_, dataChapter_);
    HANDLER(OpenPlay);
}

void DailyChallengeController::OnEnable() {
    Today().InitData();
    InitData();
}

void DailyChallengeController::InitData() {
    const DailyChallenge& today = Today();
    txtMode_[0]->text = DailyChallenge::GetModifierText(today.mIdBuffHero);
    txtMode_[1]->text = DailyChallenge::GetModifierText(today.mIdBuffEnemy);

    // A chest counts once it is not locked, claimed or not. With two timed chests, one open chest
    // fills 1 / 2 = 0.5 of the bar, and three give 1.5, cut to 1.
    const auto opened = DailyChallenge::kChests - std::ranges::count(today.mSttRw, ClaimStatus::Locked);
    mProIn_->fillAmount = std::min(static_cast<float>(opened) / kTimedChests, 1.0f);
    for (int chest = 0; chest < DailyChallenge::kChests; ++chest) {
        // The index is copied, since the press comes after the loop has ended.
        const auto claim = [this, chest] {
            Today().GetReward(chest);
            InitData();
        };
        chests_[chest]->InitData(today.mSttRw[chest], {DailyChallenge::ChestPrize(chest)},
                                 RequirementOf(chest), claim,
                                 [chest](const Prize& prize) { return AmountOf(chest, prize); });
    }
    costTxt_->text = fmt::format("x{}", Mode().StaminaCost());
    InitVisualMap();
}

void DailyChallengeController::InitVisualMap() {
    const GameProgress& progress = *User::Instance()->mGamePrg;
    if (progress.mCurrChapter < kPicturedChapters) {
        const DataChapter::ChapterElement& chapter = dataChapter_->chapters[progress.mCurrChapter];
        mapImg_->sprite = chapter.childChapterSprs[progress.mCurrMap];
        bossImg_->sprite = chapter.childChapterSprsBoss[progress.mCurrMap];
    }
    // Comes before the size is read, so that the scale below is worked out from the current
    // sprite.
    bossImg_->SetNativeSize();
    // Bosses differ in size and shape: each is made as large as its area allows, which keeps it clear of
    // the title above.
    const Vec2 native = bossImg_->node->Size();
    const Vec2 area = bossArea_->Size();
    // The smaller ratio keeps the proportions: 400 x 200 in an area of 200 x 150 gives min(0.5,
    // 0.75), so it is drawn as 200 x 100. A small boss is enlarged the same way. An empty size
    // would divide by zero, so it leaves the scale alone.
    if (native.x > 0 && native.y > 0)
        bossImg_->node->SetScale(std::min(area.x / native.x, area.y / native.y));
}

void DailyChallengeController::OpenPlay() {
    // The battle would be for yesterday's chests, which the next showing locks.
    const int dayShown = Today().mRetention;
    Today().InitData();
    if (Today().mRetention != dayShown) return InitData();

    User& user = *User::Instance();
    if (user.mStamina->mCurrStamina < Mode().StaminaCost()) {
        PopupUI::Instance()->Show<PopupStamina>(ShowType::NotHide);
        return;
    }
    // Paying can still be refused; then nothing is saved here and no battle loads.
    if (!user.mStamina->UsingStamina(Mode().StaminaCost())) return;
    user.SaveData();
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    SoundManager::Instance()->PauseBackgroundMusic();

    // The callback captures nothing, so it does not depend on this popup still existing; the hero
    // is looked up when it runs.
    PopUpLoading::Instance()->LoadScence(kBattleScene, [] {
        const auto hero = static_cast<TypeCharacter>(User::Instance()->mHeroes->mIdUsing);
        CoreGame::Instance()->Intialize(kChapter, kLevel, hero, TypeChallenge::DailyChallenage);
    });
    // Starting the battle is enough for the quest; the result is not looked at here.
    user.mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::DailyChallenge);
    Mode().LogStart(kChapter, kLevel);
}

REGISTER_COMPONENT(PopupDailyChallenge);

void PopupDailyChallenge::OnCloseClick() {
    Bounce([this] {
        GM_GlobalEvent::OnDailyChallenge();
        Close();
    });
}

}  // namespace game
