#pragma once

#include "engine/ui/label.h"

namespace engine {

// Places its node's active children, by their own sizes, at the end of every frame.
class Layout : public Component {
public:
    // Between children, and inside the node's edges.
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    Align align = Align::Center;
    // The node takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

    // Lays out everything on and below `root` now.
    static void Rebuild(Node& root);

    void Describe(Fields& fields) override;

    // Places this node's children only.
    virtual void Arrange() = 0;

protected:
    // Along x (0) from the left, or along y (1) from the top.
    void ArrangeInLine(int axis);
    // Fits the node to a block of this size, and answers where the block stands.
    Rect PlaceBlock(Vec2 size);
};

class RowLayout : public Layout {
public:
    void Arrange() override { ArrangeInLine(0); }
};

// From the top down.
class ColumnLayout : public Layout {
public:
    void Arrange() override { ArrangeInLine(1); }
};

// Rows of equal cells, filled from the top left; each child stands in the middle of its cell.
class GridLayout : public Layout {
public:
    Vec2 cell{100, 100};
    // 0: as many as fit the node's width.
    int columns = 0;

    void Describe(Fields& fields) override;
    void Arrange() override;
};

// Gives its node the preferred width of the label on it, so that a layout can place it.
class FitLabel : public Component {
public:
    void Fit();
};

}  // namespace engine
