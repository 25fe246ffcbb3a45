/*
 * Tells what the player can see and touch, from the live node tree. Questions about nodes, texts
 * and buttons start with a fresh walk, which yields a flat list in drawing order with what each
 * node inherits: its panel, canvas order, opacity and clip. Whether a finger gets to a node is
 * then found by hit tests at sample points, judged against that list. Nothing is cached, so an
 * answer may be out of date after the next frame.
 */
#include "drive/screen.h"

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/ui/panel.h"

namespace drive::screen {

namespace {

// Rects that do not meet give a negative size, which FindPoint turns away: 0 to 10 and 20 to 30
// give 20 to 10.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// `here` is a copy, so what a node passes down reaches its children but not its siblings. An
// inactive or dying node takes its whole subtree out.
void Walk(Shown here, bool inCanvas, List<Shown>& all) {
    const Node& node = *here.node;
    if (!node.IsActive() || node.IsDying()) return;
    if (const auto* canvas = node.TryGet<Canvas>()) {
        inCanvas = true;
        here.canvasOrder = canvas->order;
    }
    if (const auto* panel = node.TryGet<Panel>()) here.panel = panel->ClassName();
    if (const auto* group = node.TryGet<CanvasGroup>()) here.alpha *= group->alpha;
    if (node.TryGet<Mask>()) here.clip = Intersection(here.clip, node.WorldRect());
    here.alpha *= node.tint.a;
    if (inCanvas) all.push_back(here);
    for (int i = 0; i < node.ChildCount(); ++i) {
        Shown child = here;
        child.node = &node.Child(i);
        Walk(child, inCanvas, all);
    }
}

// In drawing order. Only roots with a canvas in them are walked: the battlefield is large.
List<Shown> Everything() {
    List<Shown> all;
    for (const auto& root : SceneManager::Top().Children()) {
        const auto isAbove = [&](const Ref<Canvas>& canvas) { return canvas->node->IsUnder(*root); };
        if (std::ranges::none_of(FindAll<Canvas>(), isAbove)) continue;
        // The root's name stands in for the panel until a Panel is met.
        Walk({root.Get(), root->name, 0, 1, {{0, 0}, {kScreenWidth, kScreenHeight}}}, false, all);
    }
    // Stable, so that nodes of equal canvas order stay in tree order, parents before children;
    // ReachShown relies on it.
    std::ranges::stable_sort(all, {}, &Shown::canvasOrder);
    return all;
}

const Label* VisibleLabel(const Shown& shown) {
    const auto* label = shown.node->TryGet<Label>();
    if (!label || !label->IsRunning() || label->text.empty()) return nullptr;
    const bool seen = shown.alpha * label->color.a > 0.01f && shown.node->WorldTransform().Determinant() != 0;
    return seen && label->Bounds().Overlaps(shown.clip) ? label : nullptr;
}

const Node* ListenerOf(const Node* node) {
    while (node && !node->TryGet<PointerListener>()) {
        node = node->Parent().Get();
    }
    return node;
}

// The middle first, then a coarse grid.
template <class Test>
std::optional<Vec2> FindPoint(const Rect& area, Test reaches) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return std::nullopt;
    // Up to 25 points. Across an area 100 wide from x 200 they are at 250, 225, 275, 206 and 294;
    // the outer ones can find a node with only an edge free.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.06f, 0.94f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.06f, 0.94f}) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            if (reaches(HitTest(point).Get())) return point;
        }
    }
    return std::nullopt;
}

// `shown` must be an element of `all` itself, not a copy, because the last test compares addresses
// in the list. A listener is reached when the hit is the node or something below it with no nearer
// listener.
std::optional<Vec2> ReachShown(const List<Shown>& all, const Shown& shown) {
    const Node& node = *shown.node;
    if (node.TryGet<PointerListener>()) {
        return FindPoint(Intersection(node.WorldRect(), shown.clip),
                         [&](const Node* hit) { return ListenerOf(hit) == &node; });
    }
    // Anything else is reached where nothing foreign lies over it.
    const auto* label = node.TryGet<Label>();
    return FindPoint(Intersection(label ? label->Bounds() : node.WorldRect(), shown.clip),
                     [&](const Node* hit) {
                         if (!hit || hit->IsUnder(node)) return true;
                         const Node* listener = ListenerOf(hit);
                         // Hitting the button around a text reaches the text. A surrounding panel
                         // does not count here; it must pass the test below, which asks that the
                         // hit is drawn before the node.
                         if (listener && !listener->TryGet<Panel>() && node.IsUnder(*listener)) return true;
                         return &*std::ranges::find(all, hit, &Shown::node) < &shown;
                     });
}

}  // namespace

List<Shown> Drawing() {
    return Everything();
}

List<std::string> Panels() {
    List<std::string> panels;
    for (const Shown& shown : Everything()) {
        if (shown.node->TryGet<Panel>()) panels.emplace_back(shown.panel);
    }
    return panels;
}

bool Shows(std::string_view panel) {
    // Asks for the panels directly: opacity, clipping and what lies over them play no part.
    return std::ranges::any_of(FindAll<Panel>(),
                               [&](const auto& shown) { return shown->ClassName() == panel; });
}

List<std::string> Texts() {
    List<std::string> texts;
    for (const Shown& shown : Everything()) {
        if (const Label* label = VisibleLabel(shown)) texts.push_back(label->PlainText());
    }
    return texts;
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

List<std::string> OverflowingTexts() {
    List<std::string> texts;
    for (const Shown& shown : Everything()) {
        const Label* label = VisibleLabel(shown);
        if (label && label->Overflows()) texts.push_back(shown.node->Path() + ": " + label->PlainText());
    }
    return texts;
}

List<Target> Buttons() {
    List<Target> buttons;
    std::map<std::string, int> namesakes;
    const List<Shown> all = Everything();
    for (const Shown& shown : all) {
        std::string name = fmt::format("{}/{}", shown.panel, shown.node->name);
        // Counted before the node is judged, so the numbers agree with FindNode even when the
        // first namesake is no button. The second is `#2`; the first has no number.
        if (const int nth = ++namesakes[name]; nth > 1) name += fmt::format("#{}", nth);
        const bool isPanelOnly = shown.node->TryGet<Panel>() && !shown.node->TryGet<Button>();
        if (!shown.node->TryGet<PointerListener>() || isPanelOnly) continue;
        if (const auto point = ReachShown(all, shown)) buttons.push_back({name, shown.node, *point});
    }
    return buttons;
}

Ref<Node> FindNode(std::string_view name) {
    const List<std::string> numbered = Split(name, "#");
    // `Shop/buy#2` skips one match and takes the next. A number of 0, or one that cannot be read,
    // matches nothing.
    int nth = numbered.Count() > 1 ? ParseInt(numbered[1]).value_or(0) : 1;
    for (const Shown& shown : Everything()) {
        if (fmt::format("{}/{}", shown.panel, shown.node->name) == numbered[0] && --nth == 0)
            return shown.node;
    }
    return nullptr;
}

std::optional<Vec2> Reach(const Node& node) {
    const List<Shown> all = Everything();
    const auto shown = std::ranges::find(all, &node, &Shown::node);
    return shown == all.end() ? std::nullopt : ReachShown(all, *shown);
}

std::optional<Vec2> ReachText(std::string_view text) {
    const List<Shown> all = Everything();
    // A whole text that can be reached wins over partial ones wherever they lie: `Play` finds
    // `Play` before `Play again`. Within a pass the topmost comes first, and a match out of reach
    // is passed over.
    for (const bool exactly : {true, false}) {
        for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
            const Label* label = VisibleLabel(*shown);
            if (!label) continue;
            const std::string plain = label->PlainText();
            if (exactly ? plain != text : plain.find(text) == plain.npos) continue;
            if (const auto point = ReachShown(all, *shown)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace drive::screen
