/*
 * Gives types and enumerators their readable names. Type names are demangled once and cached; an
 * enum's table is built from the text of its own declaration and kept as two parallel lists,
 * searched from either side.
 */
#include "engine/core/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/core/text.h"

namespace engine {

const std::string& TypeName(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, std::string> names;
    std::string& name = names[&type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = full ? full.get() : type.name();
        // Searching back from the first '<' leaves the scopes inside template arguments alone:
        // `engine::Ref<game::Item>` becomes `Ref<game::Item>`.
        const size_t scope = name.rfind("::", name.find('<'));
        if (scope != std::string::npos) name.erase(0, scope + 2);
    }
    return name;
}

EnumTable::EnumTable(const char* enumerators) {
    int next = 0;
    for (const std::string& enumerator : Split(enumerators, ",")) {
        const List<std::string> sides = Split(enumerator, "=");
        if (Trim(sides[0]).empty()) continue;
        // Counts on as the language does: `None, Gold = 5, Heart` gives 0, 5, 6.
        if (sides.Count() > 1) next = ParseInt(Replace(sides[1], " ", "")).value();
        names_.emplace_back(Trim(sides[0]));
        values_.push_back(next++);
    }
}

std::string EnumTable::Name(int value) const {
    const int index = values_.IndexOf(value);
    return index >= 0 ? names_[index] : std::to_string(value);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const int index = names_.IndexOf(name);
    return index >= 0 ? std::optional(values_[index]) : std::nullopt;
}

}  // namespace engine
