/*
 * Implements what graphics share, single sprites, and cut-outs whose parts are nodes of their own.
 * A cut-out builds its nodes for its art, reusing those already there, and drawing then follows
 * them as they are moved, tinted or switched off. Its `Draw` and `Bounds` go through `BindNodes`
 * first, which refreshes the plain pointers they read.
 */
#include "engine/render/graphic.h"

#include "engine/render/picture.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A copy of a live cut-out already has its nodes.
Node& ChildNamed(Node& parent, const std::string& name, Vec2 restPosition = {0, 0}) {
    // A node found here keeps its present position; `restPosition` is for a new one. The first
    // match wins, so sibling parts need names that differ.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).name == name) return parent.Child(i);
    }
    Node& child = *Node::Create(name, &parent);
    child.SetLocalPosition(restPosition);
    return child;
}

}  // namespace

void Graphic::Describe(Fields& fields) {
    OPTIONAL(color, additive, grey, shine);
}

bool Graphic::IsInUi() const {
    return static_cast<bool>(node->GetInParent<Canvas>());
}

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(sprite, flipX, flipY);
}

Transform SpriteRenderer::Placement() const {
    const Transform& world = node->WorldTransform();
    // Flipping negates an axis but not the origin, so the picture mirrors about its pivot.
    return {world.x * ((flipX ? -1 : 1) / kPixelsPerUnit), world.y * ((flipY ? -1 : 1) / kPixelsPerUnit),
            world.origin};
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (sprite) painter.Quad(sprite, Placement(), sprite.GetPicture()->Area(), GetLook());
}

Rect SpriteRenderer::Bounds() const {
    return Placement().Bounds(sprite ? sprite.GetPicture()->Area() : Rect{});
}

REGISTER_COMPONENT(Cutout);

void Cutout::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(art_);
}

void Cutout::Awake() {
    Build();
}

void Cutout::OnEnable() {
    FitToSurface();
}

void Cutout::SetArt(Sprite art) {
    art_ = art;
    // Before `Awake` there is nothing to rebuild, and it will use the stored art. Afterwards the
    // old nodes must go at once, or `Build` would find them by name and take them over.
    if (!pixels_) return;
    pixels_->DestroyImmediate();
    Build();
}

void Cutout::Build() {
    pixels_ = &ChildNamed(*node, "cutout pixels");
    rig_ = &ChildNamed(*pixels_, "rig");
    FitToSurface();
    parts_.assign(art_ ? art_.GetPicture()->parts.size() : 0, nullptr);
    for (int i = 0; i < std::ssize(parts_); ++i) {
        BuildPart(i);
    }
    unbound_ = true;
}

Node& Cutout::BuildPart(int index) {
    if (parts_[index]) return *parts_[index];
    const Picture& whole = *art_.GetPicture();
    const Picture::Part& part = whole.parts[index];
    // Builds the parent first, wherever it stands in the list; the check above returns parts
    // already made. Parent links must therefore end at a negative index.
    Node& parent = part.parent < 0 ? *rig_ : BuildPart(part.parent);
    const Vec2 parentPivot = part.parent < 0 ? whole.pivot : whole.parts[part.parent].picture.pivot;
    const std::string name = part.name.empty() ? fmt::format("part {}", index) : part.name;
    // A pivot at {30, 50} under a parent's at {20, 10} rests at {10, 40}.
    Node& made = ChildNamed(parent, name, part.picture.pivot - parentPivot);
    if (part.hidden) made.SetActive(false);
    parts_[index] = &made;
    return made;
}

void Cutout::FitToSurface() {
    if (pixels_) pixels_->SetScale(IsInUi() ? 1 : 1 / kPixelsPerUnit);
}

void Cutout::BindNodes() const {
    if (!unbound_ && node->Departures() == departures_) return;
    departures_ = node->Departures();
    rigNode_ = rig_.Get();
    // A node outside this tree could go without changing the count of departures, so the handles
    // are then read at every call.
    unbound_ = rigNode_ && !rigNode_->IsUnder(*node);
    partNodes_.resize(parts_.size());
    for (size_t i = 0; i < parts_.size(); ++i) {
        partNodes_[i] = parts_[i].Get();
        unbound_ |= partNodes_[i] && !partNodes_[i]->IsUnder(*node);
    }
}

void Cutout::Draw(Painter& painter) const {
    BindNodes();
    if (!art_ || !rigNode_) return;
    const auto& parts = art_.GetPicture()->parts;
    for (int i = 0; i < std::ssize(partNodes_); ++i) {
        const Node* part = partNodes_[i];
        if (!part || !part->IsActiveInHierarchy()) continue;
        Look look = GetLook();
        look.color = look.color * rigNode_->tint;
        // Tints multiply from the part upwards by the picture's parent links; the rig's was
        // applied above.
        for (int above = i; above >= 0 && partNodes_[above]; above = parts[above].parent) {
            look.color = look.color * partNodes_[above]->tint;
        }
        painter.Quad(Sprite(&parts[i].picture), part->WorldTransform(), parts[i].picture.Area(), look);
    }
}

Rect Cutout::Bounds() const {
    BindNodes();
    if (!art_ || !rigNode_) return {};
    // Limbs swing beyond the picture at rest.
    const Rect rest = art_.GetPicture()->Area();
    // Half the size on each side: a picture of 100 by 60 gets bounds of 200 by 120.
    const Vec2 reach = rest.Size() * 0.5f;
    return rigNode_->WorldTransform().Bounds({rest.min - reach, rest.max + reach});
}

}  // namespace engine
