#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/list.h"

// An `enum class` whose enumerators know their names. Values are integer literals or left out.
//     NAMED_ENUM(TypeItem, None, Gold = 5, Heart);
#define NAMED_ENUM(Name, ...)                   \
    enum class Name { __VA_ARGS__ };            \
    constexpr const char* EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                    \
    }

// The same, inside a class.
#define NESTED_ENUM(Name, ...)                         \
    enum class Name { __VA_ARGS__ };                   \
    friend constexpr const char* EnumeratorsOf(Name) { \
        return #__VA_ARGS__;                           \
    }

namespace engine {

// A class's name without its namespaces.
const std::string& TypeName(const std::type_info& type);
template <class T>
const std::string& TypeName() {
    static const std::string& name = TypeName(typeid(T));
    return name;
}

class EnumTable {
public:
    explicit EnumTable(const char* enumerators);
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    const List<int>& Values() const { return values_; }

    template <class E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumeratorsOf(E{}));
        return table;
    }

private:
    List<std::string> names_;
    List<int> values_;
};

// A value without an enumerator gives its number.
template <class E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
List<E> EnumValues() {
    List<E> values;
    for (int value : EnumTable::Of<E>().Values()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace engine
