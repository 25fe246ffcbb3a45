#pragma once

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

// Anything that is drawn. Below a `Canvas` the tree's order decides what lies on top; elsewhere the camera
// sees it, sorted by the nodes' order and z, then by the tree.
class Graphic : public Component {
public:
    Color color;
    bool additive = false;
    bool grey = false;
    // See `Look`.
    float shine = 0;

    void Describe(Fields& fields) override;

    virtual void Draw(Painter& painter) const = 0;
    // World coordinates; what lies off screen is not drawn.
    virtual Rect Bounds() const { return node->WorldRect(); }

protected:
    Look GetLook() const { return {color, additive, grey, shine}; }
    bool IsInUi() const;
};

// A picture on the battlefield, at its own size with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

private:
    // From the picture's pixels to the world.
    Transform Placement() const;
};

// A picture in moving parts (docs/content.md), on the battlefield or in the UI. At its creation it makes a
// node "rig", and below that a node for each part, all in pixels. Their tints and switches hold for the
// parts.
class Cutout : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    // "art" in a template. Setting it builds the parts anew.
    Sprite Art() const { return art_; }
    void SetArt(Sprite art);

private:
    void Build();
    Node& BuildPart(int index);
    void FitToSurface();
    // Brings `rigNode_` and `partNodes_` up to date with the handles.
    void BindNodes() const;

    Sprite art_;
    // Between the node and the rig: scales pixels to the world's lengths.
    Ref<Node> pixels_;
    Ref<Node> rig_;
    std::vector<Ref<Node>> parts_;
    // What the handles above read, for drawing, which asks every frame: a handle costs a read elsewhere in
    // memory. They are read anew only once a node has left the tree below this one, or while one of them
    // lives outside it.
    mutable const Node* rigNode_ = nullptr;
    mutable std::vector<const Node*> partNodes_;
    mutable uint32_t departures_ = 0;
    mutable bool unbound_ = true;
};

}  // namespace engine
