#pragma once

#include "engine/core/names.h"
#include "engine/render/graphic.h"

namespace engine {

NAMED_ENUM(Fill, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

// A picture over its node's rectangle; without a sprite, a plain colour. A picture with slice borders keeps
// them; any other keeps its proportions unless `stretch` is set. A node without a size takes the picture's.
class Image : public Graphic {
public:
    Sprite sprite;
    bool stretch = false;
    // The way in which `fillAmount` (0..1) uncovers it; the round ones begin at the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
    // Stops the pointer, as a dimmed backdrop does. Nodes that listen to the pointer do so anyway.
    bool blocksInput = false;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    void SetNativeSize();

private:
    bool HasNoSize() const;
    // The node's rectangle, or the picture's where the node has no size.
    Rect Frame() const;
};

}  // namespace engine
