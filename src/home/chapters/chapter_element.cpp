/*
 * Drives the cards of the map picker. The selected chapter's strip picks a map from its scroll
 * position while it is dragged or flung, otherwise pulls itself to the picked map, and reports
 * that map to PopupChapterSelect each frame. A tap on a map sets the strip's choice and then has
 * the popup scroll to the chapter. InitData must have filled the strip before it is opened,
 * because Update reads the map in focus without checking for an empty list.
 */
#include "home/chapters/chapter_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/text_utils.h"
#include "home/chapters/popup_chapter_select.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kMiniScale = 0.75f;
constexpr float kFocusScale = 1.25f;

// The share of the remaining way that a frame covers.
constexpr float kGlideShare = 0.1f;
// Pixels a second below which a flung strip begins to settle.
constexpr float kSettleSpeed = 35;

constexpr float kSelectedHeight = 750;
constexpr float kCollapsedHeight = 550;
constexpr float kResizeSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(MapChildElement);

void MapChildElement::Describe(Fields& fields) {
    REQUIRED(mapIconSpr_, mapIconBoss_, lockImg_, mapNumber_);
    HANDLER(OnClickMap);
}

void MapChildElement::SetData(Sprite map, const GameProgressItem& item, Sprite boss) {
    mapData = item;
    mapIconSpr_->sprite = map;
    mapIconBoss_->sprite = boss;
    // Takes the size from the sprite, so it has to follow the assignment above.
    mapIconBoss_->SetNativeSize();
    // Stored numbers count from 0: chapter 0, map 2 reads 1-3.
    mapNumber_->text = fmt::format("{}-{}", item.mChapter + 1, item.mMap + 1);
    Coloring();
}

void MapChildElement::Highlight(float lerp) {
    // Starts from the present scale, so repeated calls slow down towards the target: from 0.75
    // with a share of 0.1 the scale goes to 0.8, then to 0.845.
    node->SetScale(Lerp(node->Scale().x, kFocusScale, lerp));
}

void MapChildElement::Hidden(float lerp) {
    node->SetScale(Lerp(node->Scale().x, kMiniScale, lerp));
}

void MapChildElement::Coloring() {
    const bool locked = mapData.IsLock();
    mapIconSpr_->grey = locked;
    mapIconBoss_->grey = locked;
    lockImg_->SetActive(locked);
}

void MapChildElement::OnClickMap() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
    node->GetInParent<SwipeChapterUi>()->SetMapCurrentAndFocus(mapData.mMap);
}

REGISTER_COMPONENT(SwipeChapterUi);

void SwipeChapterUi::Describe(Fields& fields) {
    REQUIRED(myScrl_);
}

void SwipeChapterUi::SetMapCurrent(int idx) {
    mCur_ = idx;
    // Ends the fling state as well. Otherwise a strip still moving faster than kSettleSpeed would
    // pick a map from its position again and overwrite this choice.
    isOnDrag_ = false;
}

void SwipeChapterUi::SetMapCurrentAndFocus(int idx) {
    SetMapCurrent(idx);
    node->GetInParent<ChapterElement>()->FocusScroll();
}

void SwipeChapterUi::OpenSwipe() {
    canAction_ = true;
}

void SwipeChapterUi::HiddenSwipe() {
    canAction_ = false;
    for (const auto& map : mapChildElements) {
        // A share of 1 lands on the small size at once, which is needed because Update no longer
        // glides this strip's maps.
        map->Hidden(1);
    }
}

void SwipeChapterUi::Update() {
    if (!canAction_) return;
    // Only a drag of the strip itself moves the focus: a press on Play in mid-glide must keep the map.
    isOnDrag_ = myScrl_->IsDragging() || (isOnDrag_ && std::abs(myScrl_->velocity.x) > kSettleSpeed);
    // The last index, kept as a float so that the division below does not drop its fraction. It is
    // at least 1, so a strip of one map does not divide by zero.
    const float lastMap = std::max(mapChildElements.Count() - 1, 1);
    const float position = myScrl_->NormalizedPosition().x;
    if (isOnDrag_) {
        // Rounds to the nearest map: with five maps, position 0.6 gives 2.4 and so map 2. The
        // clamp covers a strip pulled past its ends.
        mCur_ = Clamp<int>(std::lround(position * lastMap), 0, mapChildElements.Count() - 1);
    } else {
        // In the same example the target is 2 / 4 = 0.5, and the first frame moves the strip from
        // 0.6 to 0.59.
        myScrl_->SetNormalizedPosition({Lerp(position, mCur_ / lastMap, kGlideShare), 0});
    }

    for (int i = 0; i < mapChildElements.Count(); ++i) {
        i == mCur_ ? mapChildElements[i]->Highlight(kGlideShare) : mapChildElements[i]->Hidden(kGlideShare);
    }
    node->GetInParent<PopupChapterSelect>()->Focus(mapChildElements[mCur_]->mapData);
}

REGISTER_COMPONENT(ChapterElement);

void ChapterElement::Describe(Fields& fields) {
    REQUIRED(chapSwipe, mapChildElement_, chapterChildHolder_, titleChapterImg_, chapterTitle_);
    REQUIRED(lockChapterTitle_, unlockChapterTittle_, currentChapter_);
    OPTIONAL(canAction);
}

void ChapterElement::InitData(int chap, const DataChapter::ChapterElement& art) {
    GameProgress& progress = *User::Instance()->mGamePrg;
    chap_ = chap;
    isLocked_ = progress.CheckLockChapter(chap);
    chapterTitle_->text = fmt::format("{} {}: {}", TextUtils::getText(TextUtils::MAIN_CHAPTER), chap + 1,
                                      GameProgress::GetNameChapter(chap));
    // Appends to the strip, so a second call would double the maps. The boss pictures are read by
    // the same index and must be at least as many.
    for (int map = 0; map < art.childChapterSprs.Count(); ++map) {
        const Ref<MapChildElement> icon = Instantiate(*mapChildElement_, chapterChildHolder_.Get());
        icon->SetData(art.childChapterSprs[map], {chap, map}, art.childChapterSprsBoss[map]);
        chapSwipe->mapChildElements.push_back(icon);
    }
}

void ChapterElement::SelectThisChapter() {
    chapSwipe->OpenSwipe();
    ChangeLook(currentChapter_, kSelectedHeight);
}

void ChapterElement::CloseThisChapter() {
    chapSwipe->HiddenSwipe();
    ChangeLook(unlockChapterTittle_, kCollapsedHeight);
}

void ChapterElement::ChangeLook(Sprite plate, float height) {
    // A locked chapter keeps its lock plate whether it is selected or not.
    titleChapterImg_->sprite = isLocked_ ? lockChapterTitle_ : plate;
    // Stops a resize still under way, which would go on pulling the height to its old target.
    Tween::KillAll(*node);
    Tween::SizeDelta(*node, {node->SizeDelta().x, height}, kResizeSeconds);
}

void ChapterElement::FocusScroll() const {
    node->GetInParent<PopupChapterSelect>()->SnapScroll(chap_);
}

}  // namespace game
