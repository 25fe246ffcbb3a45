#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/game.h"

namespace game {

// A scroll view inside another. Each drag belongs wholly to one of the two, by the way in which it sets out.
class SharedDragScroll : public ScrollView {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    // `reach` is how far the finger has gone along each axis.
    virtual bool IsParentsDrag(Vec2 reach) const = 0;

    Ref<ScrollView> parent_;

private:
    bool routeToParent_ = false;
};

// A horizontal list inside the vertical one, "mParentSrv".
class InnerScrollRect : public SharedDragScroll {
public:
    void Describe(Fields& fields) override;
    // A press on one of its entries; the list itself does nothing with it.
    void OnClickButton(int /*index*/) {}

protected:
    bool IsParentsDrag(Vec2 reach) const override;
};

// A chapter's list on the chapter picker: it leaves the directions that are not its own to
// "parentScrollRect", if there is one, and a touch selects its chapter.
class ScrollRectNested : public SharedDragScroll {
public:
    void Describe(Fields& fields) override;
    void OnPotentialDrag(const PointerEvent& event) override;

protected:
    bool IsParentsDrag(Vec2 reach) const override;
};

namespace ScrollRectExtensions {
// Scrolls a vertical list so that `child` stands at the content's anchor.
void SnapTo(ScrollView& scroller, const Node& child);
// The content's position that brings `child` into view.
Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& scroller, const Node& child);
}  // namespace ScrollRectExtensions

}  // namespace game
