#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/panel.h"
#include "profile/progress/data_assets.h"
#include "profile/progress/game_progress.h"

namespace game {

class ChapterElement;

// The map picker: a column of chapter cards, of which the selected one has a map in focus. Browsing changes
// nothing; only Play makes that map the profile's current one.
class PopupChapterSelect : public Panel {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Show() override;
    void OnCloseClick() override;

    // Expands this card and collapses the others, unless `canAction` is false.
    void SelectThis(const ChapterElement& card, bool canAction);
    // Scrolls the column until that chapter is in view.
    void SnapScroll(int chap);
    // Play is offered for it unless it is locked.
    void Focus(const GameProgressItem& map);

private:
    void InitData();
    void OpenPlay();

    Asset<DataChapter> dataChapter_;
    List<Ref<ChapterElement>> chapterElement_;
    Ref<ScrollView> scr_;
    Ref<Node> btPlay_;
    // Stands in for Play on a locked map.
    Ref<Node> lockedHint_;
    Ref<Node> mRtBot_;

    GameProgressItem chapterCurrent_;
    Tween tweener_;
    bool loadedData_ = false;
};

}  // namespace game
