/*
 * Draws the profile's current map on the battle tab and keeps its boss walking between two ends.
 * InitData runs on enabling and again on each OnChangeMap event, replacing the boss and starting a
 * new LoopPosBoss for it. The loop times its steps by waiting, while the tween in WalkTo does the
 * moving and the turn, so both depend on kWalkSeconds.
 */
#include "home/chapters/map_battle_ui.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "profile/progress/game_progress.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kRightEnd = 123;
constexpr float kLeftEnd = -140;
constexpr float kWalkSeconds = 4;
constexpr float kTurnSeconds = 0.1f;

using ByMap = std::array<float, 5>;
// Where the boss walks, by chapter.
constexpr std::array<ByMap, GameProgress::kChapters> kHeights{{
    {-52, -52, -52},
    {-150, -150, -52, -52},
    {-150, -52, -150, -52, -150},
    {-100, -50, -20, -150, -52},
    {-150, -50, -52, -100, -100},
}};
// By map, for chapter 0; the other chapters share the next row.
constexpr ByMap kFirstChapterIdleSeconds{1, 4.8f, 1.63f, 1, 1};
constexpr ByMap kLaterIdleSeconds{1.4f, 1.5f, 0.6f, 2.1f, 1};

}  // namespace

REGISTER_COMPONENT(MapBattleUi);

void MapBattleUi::Describe(Fields& fields) {
    REQUIRED(data_, mainMapImg_, bossHolder_, nameChap_);
    OPTIONAL(ease_);
}

void MapBattleUi::OnEnable() {
    EventDispatcher::Instance()->AddListener(EventKey::OnChangeMap, this, &MapBattleUi::InitData);
    InitData();
}

void MapBattleUi::OnDisable() {
    // The dispatcher may already be gone when the scene is torn down, hence the check.
    if (const auto events = EventDispatcher::Instance())
        events->RemoveListener(EventKey::OnChangeMap, this, &MapBattleUi::InitData);
}

void MapBattleUi::InitData() {
    const int chapter = User::Instance()->mGamePrg->mCurrChapter;
    const int map = User::Instance()->mGamePrg->mCurrMap;
    const DataChapter::ChapterElement& art = data_->chapters[chapter];
    mainMapImg_->sprite = art.childChapterSprsStroke[map];
    nameChap_->text = fmt::format("{} {}-{}\n{}", TextUtils::getText(TextUtils::MAIN_CHAPTER), chapter + 1,
                                  map + 1, GameProgress::GetNameChapter(chapter));

    // The old loop works on curr_ and its skeleton, so it has to stop before that node is
    // destroyed and replaced.
    StopAllRoutines();
    if (curr_) curr_->Destroy();
    curr_ = Instantiate(*art.bossUiPrefap[map], bossHolder_.Get());
    // Rows of kHeights with fewer than five values are filled up with 0, and at() throws for a map
    // past the fifth.
    curr_->SetLocalPosition({kRightEnd, kHeights.at(chapter).at(map)});
    StartRoutine(LoopPosBoss((chapter == 0 ? kFirstChapterIdleSeconds : kLaterIdleSeconds).at(map)));
}

Routine MapBattleUi::LoopPosBoss(float idleSeconds) {
    const Ref<Skeleton> anim = curr_->Get<Skeleton>();
    anim->SetAnimation(0, "walk", true);
    while (true) {
        WalkTo(kLeftEnd);
        // The extra kTurnSeconds lets the tween finish and flip the boss before the idle starts.
        // For chapter 0, map 1, a full round takes 4.1 + 4.8 + 4 = 12.9 seconds.
        co_await Seconds(kWalkSeconds + kTurnSeconds);
        anim->SetAnimation(0, "idle1", false);
        co_await Seconds(idleSeconds);
        anim->SetAnimation(0, "walk", true);
        WalkTo(kRightEnd);
        co_await Seconds(kWalkSeconds);
    }
}

void MapBattleUi::WalkTo(float x) {
    Node& boss = *curr_;
    Tween::LocalMoveX(boss, x, kWalkSeconds).SetEase(ease_).OnComplete([&boss] {
        // Mirrors whatever the scale is now: 1 becomes -1 at the left end and 1 again at the
        // right.
        boss.SetScale({-boss.Scale().x, boss.Scale().y});
    });
}

}  // namespace game
