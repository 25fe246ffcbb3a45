/*
 * Lets the player pick a chapter and a map and start it. Show opens the picker on the profile's
 * current map; after that the selected strip calls Focus each frame, so chapterCurrent_ follows
 * the map in focus. The choice is written to the profile in OpenPlay, while closing the picker
 * leaves the profile's map as it was.
 */
#include "home/chapters/popup_chapter_select.h"

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events.h"
#include "framework/native/device_services.h"
#include "home/chapters/chapter_element.h"
#include "home/main/main_menu_controller.h"
#include "home/main/play_campaign.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kSnapSeconds = 0.25f;
// Where the column stands for each chapter; 1 is its top.
constexpr std::array<float, GameProgress::kChapters> kScrollOfChapter{1, 1, 0.5f, 0, 0};

}  // namespace

REGISTER_COMPONENT(PopupChapterSelect);

void PopupChapterSelect::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(dataChapter_, chapterElement_, scr_, btPlay_, lockedHint_, mRtBot_);
    HANDLER(OpenPlay);
}

void PopupChapterSelect::Start() {
    // Adds to the present size, so running this twice would add the safe area twice.
    mRtBot_->SetSizeDelta(mRtBot_->SizeDelta() + Vec2{0, GameHelper::GetBottomSafeArea()});
}

void PopupChapterSelect::Show() {
    Panel::Show();
    // The exchange returns the old flag, so the cards are filled on the first Show alone; filling
    // them again would append their maps a second time.
    if (!std::exchange(loadedData_, true)) InitData();
    const GameProgress& progress = *User::Instance()->mGamePrg;
    const ChapterElement& card = *chapterElement_[progress.mCurrChapter];
    SelectThis(card, true);
    card.chapSwipe->SetMapCurrent(progress.mCurrMap);
    // Sets the play button and the hint at once, without waiting for the strip's next Update.
    Focus({progress.mCurrChapter, progress.mCurrMap});
    SnapScroll(progress.mCurrChapter);
}

void PopupChapterSelect::InitData() {
    for (int chap = 0; chap < chapterElement_.Count(); ++chap) {
        chapterElement_[chap]->InitData(chap, dataChapter_->chapters[chap]);
    }
}

void PopupChapterSelect::SelectThis(const ChapterElement& card, bool canAction) {
    if (!canAction) return;
    for (const auto& each : chapterElement_) {
        // Compared by address, so the card has to be one of the list's own elements.
        each == &card ? each->SelectThisChapter() : each->CloseThisChapter();
    }
}

void PopupChapterSelect::SnapScroll(int chap) {
    // Two running tweens would both write the scroll position, so the old one ends first. The new
    // one starts from where the column stands now.
    tweener_.Kill();
    tweener_ = Tween::Value(*this, scr_->NormalizedPosition().y, kScrollOfChapter.at(chap), kSnapSeconds,
                            [this](float y) {
                                scr_->SetNormalizedPosition({0, y});
                            });
}

void PopupChapterSelect::Focus(const GameProgressItem& map) {
    chapterCurrent_ = map;
    btPlay_->SetActive(!map.IsLock());
    lockedHint_->SetActive(map.IsLock());
}

void PopupChapterSelect::OpenPlay() {
    GameProgress& progress = *User::Instance()->mGamePrg;
    // PlayCampaign takes no arguments, so the choice has to be in the profile before the call.
    progress.mCurrChapter = chapterCurrent_.mChapter;
    progress.mCurrMap = chapterCurrent_.mMap;
    PlayCampaign();
}

void PopupChapterSelect::OnCloseClick() {
    MainMenuController::Instance()->canSwipe = true;
    // MapBattleUi listens for this and redraws the current map from the profile.
    EventDispatcher::Instance()->Dispatch(EventKey::OnChangeMap);
    Close();
}

}  // namespace game
