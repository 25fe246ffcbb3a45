#pragma once

#include "engine/scene/node.h"

namespace engine {

// The template at this path: a dormant tree to copy, loaded once. Unset when there is no such file; a
// mistake in the file throws ContentError.
Ref<Node> LoadTemplate(std::string_view path);
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const Ref<Node> root = LoadTemplate(path);
    return root ? root->Get<T>() : nullptr;
}

// A deep copy of a template or a live node, as the last child of `parent` or as a root. References inside
// the original point inside the copy. Its creation and enable hooks have run when this returns.
Ref<Node> Instantiate(const Node& original, Node* parent = nullptr);
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Node* parent = nullptr) {
    return Instantiate(*original.node, parent)->template Get<T>();
}

// The classes whose instances pass a test, remembered between look-ups.
struct TypeQuery {
    bool (*test)(const Component&);
    std::vector<ComponentClass*> classes = {};
    size_t tested = 0;
    // Every instance of those classes, active or not, oldest first, as of `sortedAt` changes.
    std::vector<std::pair<uint64_t, Component*>> sorted = {};
    uint64_t sortedAt = 0;

    Component* First();
    std::vector<Component*> All();

    template <class T>
    static TypeQuery& For() {
        static TypeQuery query{ComponentClass::IsA<T>};
        return query;
    }
};

// The oldest `T` on an active node, or unset. Indexed: cheap enough for every frame.
template <class T>
Ref<T> FindFirst() {
    return static_cast<T*>(TypeQuery::For<T>().First());
}

// Every `T` on an active node, oldest first.
template <class T>
List<Ref<T>> FindAll() {
    List<Ref<T>> all;
    for (Component* found : TypeQuery::For<T>().All()) {
        all.push_back(static_cast<T*>(found));
    }
    return all;
}

// A scene change under way. The scene takes over at the beginning of a frame once it is allowed to.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    // Stops at 0.9 while the activation is held back.
    float progress = 0;
    bool isDone = false;
};

namespace SceneManager {
// Loads "Scenes/<name>" in place of any change still pending.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);
const std::string& ActiveScene();
// The parent of every root, for walking the whole tree.
const Node& Top();
}  // namespace SceneManager

}  // namespace engine
