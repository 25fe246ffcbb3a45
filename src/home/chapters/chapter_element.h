#pragma once

#include "profile/progress/data_assets.h"
#include "profile/progress/game_progress.h"

// The parts of the map picker: a chapter's card, its strip of maps, and one map.
namespace game {

// A map's picture with its boss; grey and marked while the map is locked.
class MapChildElement : public Component {
public:
    GameProgressItem mapData;

    void Describe(Fields& fields) override;

    void SetData(Sprite map, const GameProgressItem& item, Sprite boss);
    // Each goes the share `lerp` of the way to its size: in focus, and out of it.
    void Highlight(float lerp);
    void Hidden(float lerp);

private:
    void Coloring();
    void OnClickMap();

    Ref<Image> mapIconSpr_;
    Ref<Image> mapIconBoss_;
    Ref<Node> lockImg_;
    Ref<Label> mapNumber_;
};

// A row of maps that follows the finger and then settles on the nearest one.
class SwipeChapterUi : public Component {
public:
    List<Ref<MapChildElement>> mapChildElements;

    void Describe(Fields& fields) override;
    void Update() override;

    // Glides to that map; the second also scrolls the picker to this chapter.
    void SetMapCurrent(int idx);
    void SetMapCurrentAndFocus(int idx);
    // Only the selected card's strip moves by itself and has a map in focus.
    void OpenSwipe();
    void HiddenSwipe();

private:
    Ref<ScrollView> myScrl_;

    int mCur_ = 0;
    bool canAction_ = false;
    // From the start of a drag until the strip has slowed down.
    bool isOnDrag_ = false;
};

// One chapter: a title plate over its strip. The selected card is taller than the others.
class ChapterElement : public Component {
public:
    Ref<SwipeChapterUi> chapSwipe;
    // Whether a touch on the strip selects the card.
    bool canAction = true;

    void Describe(Fields& fields) override;

    void InitData(int chap, const DataChapter::ChapterElement& art);
    void SelectThisChapter();
    void CloseThisChapter();
    void FocusScroll() const;

private:
    void ChangeLook(Sprite plate, float height);

    Ref<MapChildElement> mapChildElement_;
    Ref<Node> chapterChildHolder_;
    Ref<Image> titleChapterImg_;
    Ref<Label> chapterTitle_;
    Sprite lockChapterTitle_;
    Sprite unlockChapterTittle_;
    Sprite currentChapter_;

    int chap_ = 0;
    bool isLocked_ = false;
};

}  // namespace game
