#pragma once

#include <array>
#include <map>

#include "engine/core/curve.h"
#include "engine/core/data.h"
#include "engine/core/names.h"
#include "engine/core/service.h"
#include "engine/io/content.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"

// A class lists its template fields once, for loading, copying and error messages:
//
//     REGISTER_COMPONENT(PopupRevive);
//
//     void PopupRevive::Describe(Fields& fields) {
//         Panel::Describe(fields);
//         REQUIRED(btnYes, btnNo);
//         OPTIONAL(delay);
//         HANDLER(OnYes);
//     }
//
// A plain struct with such a `Describe` is a record: it can be a field, an `Asset`, or read from JSON.
// A member's trailing underscore is no part of its name. Include this header in .cpp files only.
#define REQUIRED(...) fields.AddAll(true, #__VA_ARGS__, __VA_ARGS__)
#define OPTIONAL(...) fields.AddAll(false, #__VA_ARGS__, __VA_ARGS__)
// A member function that takes nothing or one int.
#define HANDLER(Name) fields.AddHandler(#Name, this, &std::remove_pointer_t<decltype(this)>::Name)
#define REGISTER_COMPONENT(Class)                          \
    [[maybe_unused]] static const bool registered##Class = \
        engine::Register(engine::ComponentClass::Of<Class>())

namespace engine {

class Copier;
class Sprite;

bool Register(ComponentClass& componentClass);

struct LoadContext {
    // Where `$name` and handlers are looked for; null in an asset.
    Node* owner = nullptr;
    // JSON may hold keys that a record does not list.
    bool allowUnknownKeys = false;
};

class Fields {
public:
    struct Type {
        void (*load)(void* value, const Data& data, const LoadContext& context);
        // Points the references inside a copied value at the copies of their objects.
        void (*copy)(void* to, const void* from, const Copier& copier);
        // For a reference: binds it to what `node` holds, and answers whether it could.
        bool (*bind)(void* value, Node& node);
    };
    struct Slot {
        std::string_view name;
        void* value;
        const Type* type;
        bool required;
    };
    struct HandlerSlot {
        std::string_view name;
        std::function<void(int)> call;
    };

    std::vector<Slot> slots;
    std::vector<HandlerSlot> handlers;

    template <class T>
    void Add(std::string_view name, T& value, bool required = false);

    template <class... T>
    void AddAll(bool required, std::string_view names, T&... values) {
        (Add(TakeName(names), values, required), ...);
    }

    template <class Self, class Method>
    void AddHandler(std::string_view name, Self* self, Method method) {
        handlers.push_back({name, [self, method]([[maybe_unused]] int argument) {
                                if constexpr (std::invocable<Method, Self*>) {
                                    (self->*method)();
                                } else {
                                    (self->*method)(argument);
                                }
                            }});
    }

    // `owner` names the class in messages.
    void Load(const Data& map, const LoadContext& context, const std::string& owner) const;
    void CopyFrom(const Fields& original, const Copier& copier) const;

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

private:
    static std::string_view TakeName(std::string_view& names);
};

template <class T>
concept Record = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

// How each type is read. Another type becomes a field by an overload of `LoadValue` in its own namespace.
void LoadValue(bool& value, const Data& data, const LoadContext& context);
void LoadValue(int& value, const Data& data, const LoadContext& context);
void LoadValue(int64_t& value, const Data& data, const LoadContext& context);
void LoadValue(float& value, const Data& data, const LoadContext& context);
void LoadValue(std::string& value, const Data& data, const LoadContext& context);
void LoadValue(Vec2& value, const Data& data, const LoadContext& context);
void LoadValue(Color& value, const Data& data, const LoadContext& context);
void LoadValue(Curve& value, const Data& data, const LoadContext& context);
void LoadValue(Sprite& value, const Data& data, const LoadContext& context);
void LoadValue(Handler& value, const Data& data, const LoadContext& context);
int LoadEnumerator(const EnumTable& table, const Data& data);
// The node that "$name" or a template's path stands for.
Node& ResolveNode(const Data& data, const LoadContext& context);
// The children of the holder in "$holder/*".
List<Ref<Node>> ResolveChildren(const Data& data, const LoadContext& context);
// The copy of an object, or the object itself when it lies outside what is being copied.
Object* CopyOf(Object* original, const Copier& copier);

template <class E>
requires std::is_enum_v<E>
void LoadValue(E& value, const Data& data, const LoadContext&) {
    value = static_cast<E>(LoadEnumerator(EnumTable::Of<E>(), data));
}

template <Record T>
void LoadValue(T& value, const Data& data, const LoadContext& context) {
    Fields::Of(value).Load(data, context, TypeName<T>());
}

template <class T>
bool BindTo(Ref<T>& value, Node& node) {
    if constexpr (std::same_as<T, Node>) {
        value = &node;
    } else {
        value = node.Get<T>();
    }
    return static_cast<bool>(value);
}

template <class T>
void LoadValue(Ref<T>& value, const Data& data, const LoadContext& context) {
    if (!BindTo(value, ResolveNode(data, context))) data.Fail(data.Text() + " has no " + TypeName<T>());
}

template <class T>
void LoadValue(List<T>& list, const Data& data, const LoadContext& context) {
    list.clear();
    if constexpr (requires(T & item, Node & node) { BindTo(item, node); }) {
        if (data.IsScalar()) {
            for (const auto& child : ResolveChildren(data, context)) {
                if (!BindTo(list.emplace_back(), *child))
                    data.Fail("child " + child->name + " lacks the component");
            }
            return;
        }
    }
    if (!data.IsList()) data.Fail("expected a list");
    for (const Data& element : data.Items()) {
        T item{};
        if (!element.IsNull()) LoadValue(item, element, context);
        list.push_back(std::move(item));
    }
}

template <class T>
void LoadValue(std::map<std::string, T>& map, const Data& data, const LoadContext& context) {
    if (!data.IsMap()) data.Fail("expected a map");
    for (const Data& element : data.Items()) {
        LoadValue(map[element.Key()], element, context);
    }
}

template <class T>
Asset<T> MakeAsset(const Data& map) {
    auto asset = std::make_shared<T>();
    LoadValue(*asset, Content::WithBase(map), LoadContext{});
    return Asset<T>(std::move(asset));
}

// The record in this YAML file, read once.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    auto& loaded = Service<std::map<std::string, Asset<T>>>();
    if (!loaded[path]) loaded[path] = MakeAsset<T>(Content::Yaml(path));
    return loaded[path];
}

template <class T>
void LoadValue(Asset<T>& value, const Data& data, const LoadContext&) {
    if (data.IsScalar() && Content::Locate(data.Text(), ".yaml").empty())
        data.Fail("no asset " + data.Text());
    value = data.IsScalar() ? LoadAsset<T>(data.Text()) : MakeAsset<T>(data);
}

// One value, as strictly as a field.
template <class T>
T ReadAs(const Data& data) {
    T value{};
    LoadValue(value, data, LoadContext{});
    return value;
}

// Fills a record from JSON, whose other keys are ignored.
template <Record T>
T FromJson(const Data& json) {
    T value{};
    LoadValue(value, json, LoadContext{.allowUnknownKeys = true});
    return value;
}

template <class T>
void CopyValue(T& to, const T& from, const Copier& copier) {
    to = from;
    if constexpr (Record<T>) Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copier);
}

template <class T>
void CopyValue(Ref<T>& to, const Ref<T>& from, const Copier& copier) {
    to = static_cast<T*>(CopyOf(from.Get(), copier));
}

void CopyValue(Handler& to, const Handler& from, const Copier& copier);

template <class T>
void CopyValue(List<T>& to, const List<T>& from, const Copier& copier) {
    to = from;
    if constexpr (std::is_class_v<T>) {
        for (int i = 0; i < to.Count(); ++i) {
            CopyValue(to[i], from[i], copier);
        }
    }
}

template <class T>
inline constexpr Fields::Type kFieldType{[](void* value, const Data& data, const LoadContext& context) {
                                             LoadValue(*static_cast<T*>(value), data, context);
                                         },
                                         [](void* to, const void* from, const Copier& copier) {
                                             CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from),
                                                       copier);
                                         },
                                         []([[maybe_unused]] void* value, [[maybe_unused]] Node& node) {
                                             if constexpr (requires(T & ref) { BindTo(ref, node); }) {
                                                 return BindTo(*static_cast<T*>(value), node);
                                             } else {
                                                 return false;
                                             }
                                         }};

template <class T>
void Fields::Add(std::string_view name, T& value, bool required) {
    slots.push_back({name, &value, &kFieldType<T>, required});
}

}  // namespace engine
