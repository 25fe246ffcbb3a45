/*
 * Turns a template path into a tree of nodes and caches it by path. LoadTemplate makes a loader
 * for one call; Load expands the template, hangs a new root under the world's shelf, and then
 * works in two passes. Build creates the nodes, applies their keys and attaches components, noting
 * each component with its values. Fill then reads those values into the components. The result is
 * a model, which OpenScene copies into the scene.
 */
#include "engine/scene/fields.h"
#include "engine/scene/template_bases.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct AnchorPreset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

// y grows upwards, so the top is 1. Equal minimum and maximum pin the node to a point; where they
// differ it spans that range, as stretch-x does from 0 to 1 across at half height.
constexpr AnchorPreset kAnchors[] = {
    {"center", .5f, .5f, .5f, .5f}, {"top", .5f, 1, .5f, 1},        {"bottom", .5f, 0, .5f, 0},
    {"left", 0, .5f, 0, .5f},       {"right", 1, .5f, 1, .5f},      {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},      {"bottom-left", 0, 0, 0, 0},    {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},        {"stretch-x", 0, .5f, 1, .5f},  {"stretch-y", .5f, 0, .5f, 1},
    {"stretch-top", 0, 1, 1, 1},    {"stretch-bottom", 0, 0, 1, 0}, {"stretch-left", 0, 0, 0, 1},
    {"stretch-right", 1, 0, 1, 1},
};

void SetAnchor(Node& node, const Data& data) {
    // Minimum x and y, then maximum x and y: [0, 0, 1, 0.5] is the lower half. A list of another
    // length goes on to the lookup by name.
    if (data.IsList() && data.Count() == 4) {
        const auto edges = ReadAs<List<float>>(data);
        node.SetAnchors({edges[0], edges[1]}, {edges[2], edges[3]});
        return;
    }
    const auto preset = std::ranges::find(kAnchors, data.Text(), &AnchorPreset::name);
    if (preset == std::end(kAnchors)) data.Fail("no anchor \"" + data.Text() + "\"");
    node.SetAnchors({preset->minX, preset->minY}, {preset->maxX, preset->maxY});
}

struct NodeKey {
    std::string_view name;
    void (*apply)(Node& node, const Data& value);
};

constexpr NodeKey kNodeKeys[] = {
    {"name", [](Node& node, const Data& value) { node.name = ReadAs<std::string>(value); }},
    {"tag", [](Node& node, const Data& value) { node.tag = ReadAs<std::string>(value); }},
    {"layer", [](Node& node, const Data& value) { node.layer = ReadAs<int>(value); }},
    {"tint", [](Node& node, const Data& value) { node.tint = ReadAs<Color>(value); }},
    {"order", [](Node& node, const Data& value) { node.order = ReadAs<int>(value); }},
    {"z", [](Node& node, const Data& value) { node.z = ReadAs<float>(value); }},
    {"active", [](Node& node, const Data& value) { node.SetActive(ReadAs<bool>(value)); }},
    {"at", [](Node& node, const Data& value) { node.SetAnchoredPosition(ReadAs<Vec2>(value)); }},
    {"rot", [](Node& node, const Data& value) { node.SetLocalRotation(ReadAs<float>(value)); }},
    {"scale", [](Node& node, const Data& value) { node.SetScale(ReadAs<Vec2>(value)); }},
    {"size", [](Node& node, const Data& value) { node.SetSizeDelta(ReadAs<Vec2>(value)); }},
    {"pivot", [](Node& node, const Data& value) { node.SetPivot(ReadAs<Vec2>(value)); }},
    {"anchor", SetAnchor},
};

}  // namespace

// Builds the whole tree before it reads any field, so that a reference may point anywhere in it.
class TemplateLoader {
public:
    Ref<Node> Load(const std::string& path) {
        auto& loaded = Service<std::map<std::string, Ref<Node>>>();
        if (loaded[path]) return loaded[path];
        if (Content::Locate(path, ".yaml").empty()) return nullptr;
        const Data& data = ExpandedTemplate(path);
        Node& root = World::Get().Shelf().AddChild();
        // "Scenes/Main" gives "Main"; without a slash, npos + 1 wraps to 0 and the whole path is
        // kept. A `name` key in the template replaces this in Build.
        root.name = path.substr(path.rfind('/') + 1);
        // Known from here on: templates may refer to each other.
        loaded[path] = &root;
        try {
            Build(root, data);
            for (const auto& [component, values] : components_) {
                Fill(*component, *values);
            }
        } catch (...) {
            // Dropping the pointer that Detach returns deletes the half-built tree.
            root.Detach();
            throw;
        }
        return &root;
    }

private:
    void Build(Node& node, const Data& data) {
        for (const Data& item : data.Items()) {
            if (IsComponentKey(item.Key())) {
                ComponentClass* componentClass = FindComponentClass(item.Key());
                if (!componentClass) item.Fail("no such component class");
                components_.emplace_back(&node.Attach(*componentClass), &item);
            } else if (item.Key() != "children") {
                const auto key = std::ranges::find(kNodeKeys, item.Key(), &NodeKey::name);
                if (key == std::end(kNodeKeys)) item.Fail("a node has no such key");
                // A key with no value leaves the node's default, though its name is checked first.
                // A component with no value is still attached.
                if (!item.IsNull()) key->apply(node, item);
            }
        }
        for (const Data& child : data["children"].Items()) {
            Build(node.AddChild(), child);
        }
    }

    static void Fill(Component& component, const Data& values) {
        Fields::Of(component).Load(values, {component.node}, component.ClassName());
    }

    // Parents come before their children. The values point into the expanded template, which has
    // to stay alive until Load is done. The list is not emptied, so a loader serves one Load.
    std::vector<std::pair<Component*, const Data*>> components_;
};

Ref<Node> LoadTemplate(std::string_view path) {
    return TemplateLoader().Load(std::string(path));
}

}  // namespace engine
