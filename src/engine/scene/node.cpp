/*
 * Links nodes into a tree and works out where they lie in the world. A node owns its children and
 * points back at its parent, so moving one means taking it out with `Detach` and linking it in
 * again. The setters of place, size and turn only store local values and call `MarkMoved`; the
 * next read of `WorldTransform` does the computing, ancestors first. Entering the scene and
 * switching on or off are left to `World`.
 */
#include <deque>

#include "engine/scene/world.h"

namespace engine {

Ref<Node> Node::Create(std::string name, Node* parent) {
    World& world = World::Get();
    Node& node = (parent ? *parent : world.Top()).AddChild();
    node.name = std::move(name);
    // Copied straight from the parent instead of through `Refresh`: the node has no components yet
    // that would have to hear of it.
    node.inScene_ = node.parent_->inScene_;
    node.live_ = node.parent_->live_;
    return &node;
}

Node& Node::AddChild() {
    Node& child = *children_.emplace_back(std::make_unique<Node>());
    child.parent_ = this;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const int index = SiblingIndex();
    // Ownership leaves the list before the slot is removed; otherwise `RemoveAt` would delete the
    // node. The caller must link the result in again or let it die.
    std::unique_ptr<Node> self = std::move(parent_->children_[index]);
    parent_->children_.RemoveAt(index);
    for (Node* above = parent_; above; above = above->parent_) {
        ++above->departures_;
    }
    parent_ = nullptr;
    MarkMoved();
    return self;
}

void Node::Destroy() {
    if (!std::exchange(dying_, true)) World::Get().DestroyLater(*this);
}

void Node::DestroyImmediate() {
    World::Get().DestroyNow({this});
}

void Node::DestroyChildren() {
    for (const auto& child : children_) {
        child->Destroy();
    }
}

void Node::KeepAcrossScenes() {
    if (IsRoot()) {
        kept_ = true;
    } else {
        parent_->KeepAcrossScenes();
    }
}

void Node::SetActive(bool active) {
    if (active_ == active || !IsAlive()) return;
    active_ = active;
    World::Get().Refresh(*this);
}

void Node::SetParent(Node* parent, bool keepWorld) {
    World& world = World::Get();
    Node& target = parent ? *parent : world.Top();
    if (!IsAlive()) return;
    // Checked before anything changes, so a throw leaves the tree as it was. `IsUnder` includes
    // the node itself, so it cannot become its own parent either.
    if (target.IsUnder(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Read while the old parent is still linked, since all three depend on it.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    target.children_.push_back(Detach());
    parent_ = &target;
    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 now = WorldScale();
        // Example: a world scale of 2 is to be kept, the local scale is 1 and the new parent's is
        // 4. `now` is 4, so the local scale becomes 1 * 2 / 4 = 0.5. An axis of length zero cannot
        // be corrected by a ratio, and then the local scale stays.
        if (now.x > 0 && now.y > 0) SetScale(scale_ * scale / now);
    }
    world.Refresh(*this);
}

List<Ref<Node>> Node::Children() const {
    List<Ref<Node>> all;
    all.reserve(children_.size());
    for (const auto& child : children_) {
        all.push_back(child.get());
    }
    return all;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    // The count no longer includes this node. Of three children, `SetAsLastSibling` asks for index
    // 3, which is clamped to 2, the end of the remaining two.
    parent->children_.insert(parent->children_.begin() + Clamp(index, 0, parent->ChildCount()),
                             std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Goes level by level, so a nearer match wins. The rest of a path may lie at any depth below
    // the match: "a/b" also finds a/x/b. When one `a` has no `b`, the search goes on to the next.
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children_) {
            // Skipped before it is queued, so nothing below a dying node is found either.
            if (child->dying_) continue;
            open.push_back(child.get());
            if (child->name != first) continue;
            if (slash == path.npos) return child.get();
            if (auto found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::string Node::Path() const {
    return IsRoot() ? name : parent_->Path() + "/" + name;
}

Component& Node::Attach(ComponentClass& componentClass) {
    Component& component = *components_.emplace_back(componentClass.create());
    component.node = this;
    component.class_ = &componentClass;
    // Orders components by age for `TypeQuery`.
    component.serial_ = World::Get().NextSerial();
    return component;
}

Component& Node::Add(ComponentClass& componentClass) {
    Component& component = Attach(componentClass);
    if (inScene_) {
        World::Get().Enter(component);
        World::Get().Refresh(component);
    }
    return component;
}

void Node::MarkMoved() {
    moved_ = true;
    // Shared by all nodes: it makes each of them check its transform at the next read, as an
    // ancestor may be the one that moved.
    ++changes_;
}

void Node::RefreshTransform() const {
    // This must come before the parent's number is read, because it may give the parent a new one.
    const Transform* above = parent_ ? &parent_->WorldTransform() : nullptr;
    const uint64_t aboveNumber = parent_ ? parent_->transform_ : 0;
    // Example: the parent was number 7 when this transform was made and is 12 after moving, so the
    // child is made anew and gets its own new number, which its children notice in turn. Numbers
    // start at 1; 0 stands for no parent.
    if (moved_ || aboveNumber != parentTransform_) {
        const Transform local{axis_ * scale_.x, Vec2{-axis_.y, axis_.x} * scale_.y, LocalPosition()};
        world_ = above ? *above * local : local;
        transform_ = ++transforms_;
        parentTransform_ = aboveNumber;
        moved_ = false;
    }
    checked_ = changes_;
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {0, 0};
    // Measured from the parent's pivot. In a parent 200 wide with pivot 0.5, anchors at 1 give 200
    // * (1 - 0.5) = 100, its right edge.
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec2 Node::LocalPosition() const {
    return at_ + AnchorPoint();
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(IsRoot() ? position : parent_->WorldTransform().Inverse(position));
}

float Node::Rotation() const {
    return rotation_ + (parent_ ? parent_->Rotation() : 0);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    axis_ = Rotated({1, 0}, degrees);
    MarkMoved();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

Vec2 Node::WorldScale() const {
    return {Length(WorldTransform().x), Length(WorldTransform().y)};
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(at_, position) != position) MarkMoved();
}

void Node::SetSizeDelta(Vec2 size) {
    // The children's anchor points depend on this size. Marking the node gives it a new transform
    // number, by which they notice.
    if (std::exchange(sizeDelta_, size) != size) MarkMoved();
}

Vec2 Node::Size() const {
    if (anchorMin_ == anchorMax_ || !parent_) return sizeDelta_;
    // Example: a parent 200 wide, anchors from 0.25 to 0.75 and a delta of -20 give 100 - 20 = 80.
    return sizeDelta_ + parent_->Size() * (anchorMax_ - anchorMin_);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkMoved();
}

void Node::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    MarkMoved();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot_, size * (1.f - pivot_)};
}

}  // namespace engine
