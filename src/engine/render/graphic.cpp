#include "engine/render/graphic.h"

#include "engine/render/picture.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A copy of a live cut-out already has its nodes.
Node& ChildNamed(Node& parent, const std::string& name, Vec2 restPosition = {0, 0}) {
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
}

Node& Cutout::BuildPart(int index) {
    if (parts_[index]) return *parts_[index];
    const Picture& whole = *art_.GetPicture();
    const Picture::Part& part = whole.parts[index];
    Node& parent = part.parent < 0 ? *rig_ : BuildPart(part.parent);
    const Vec2 parentPivot = part.parent < 0 ? whole.pivot : whole.parts[part.parent].picture.pivot;
    const std::string name = part.name.empty() ? fmt::format("part {}", index) : part.name;
    Node& made = ChildNamed(parent, name, part.picture.pivot - parentPivot);
    if (part.hidden) made.SetActive(false);
    parts_[index] = &made;
    return made;
}

void Cutout::FitToSurface() {
    if (pixels_) pixels_->SetScale(IsInUi() ? 1 : 1 / kPixelsPerUnit);
}

void Cutout::Draw(Painter& painter) const {
    if (!art_ || !rig_) return;
    const auto& parts = art_.GetPicture()->parts;
    for (int i = 0; i < std::ssize(parts_); ++i) {
        const Node* part = parts_[i].Get();
        if (!part || !part->IsActiveInHierarchy()) continue;
        Look look = GetLook();
        look.color = look.color * rig_->tint;
        for (int above = i; above >= 0 && parts_[above]; above = parts[above].parent) {
            look.color = look.color * parts_[above]->tint;
        }
        painter.Quad(Sprite(&parts[i].picture), part->WorldTransform(), parts[i].picture.Area(), look);
    }
}

Rect Cutout::Bounds() const {
    if (!art_ || !rig_) return {};
    // Limbs swing beyond the picture at rest.
    const Rect rest = art_.GetPicture()->Area();
    const Vec2 reach = rest.Size() * 0.5f;
    return rig_->WorldTransform().Bounds({rest.min - reach, rest.max + reach});
}

}  // namespace engine
