#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Data Convert(const Json& json, const std::shared_ptr<const std::string>& file, int depth) {
    constexpr int kDeepest = 100;
    if (depth > kDeepest) throw ContentError(*file + ": nested too deeply");
    Data data;
    if (json.is_object()) {
        data = Data(Data::Kind::Map);
        for (const auto& [key, value] : json.items()) {
            data.Set(key, Convert(value, file, depth + 1));
        }
    } else if (json.is_array()) {
        data = Data(Data::Kind::List);
        for (const Json& element : json) {
            data.Items().push_back(Convert(element, file, depth + 1));
        }
    } else if (!json.is_null()) {
        data = json.is_string() ? Data(Data::Kind::Scalar, json.get<std::string>(), true)
                                : Data(Data::Kind::Scalar, json.dump());
    }
    data.SetPlace(file, 0);
    return data;
}

// One member of a line of an object written a member a line, and whether a comma or the object's closing
// brace follows it: only then can it not have lost its end.
struct MemberText {
    std::string_view text;
    bool isClosed;
};

// The members of `line`, split at the commas outside strings, objects and lists. A string that lost its
// closing quote runs to the end of the line, so no member after it is taken for another.
List<MemberText> SplitMembers(std::string_view line) {
    List<MemberText> members;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    size_t start = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == '}') && depth == 0) {
            members.push_back({line.substr(start, at - start), true});
            // The object's own end.
            if (c == '}') return members;
            start = at + 1;
        }
    }
    members.push_back({line.substr(start), false});
    return members;
}

// The key of a member whose value cannot be read, when the key itself still can.
std::optional<std::string> KeyOf(std::string_view member) {
    const size_t close = member.starts_with('"') ? member.find('"', 1) : std::string_view::npos;
    if (close == std::string_view::npos || !Trim(member.substr(close + 1)).starts_with(':')) return {};
    const std::optional<Data> key = Data::TryJson("[" + std::string(member.substr(0, close + 1)) + "]");
    if (!key || !(*key)[0].IsString()) return {};
    return (*key)[0].Text();
}

}  // namespace

Data Data::FromJson(std::string_view text, const std::string& file) {
    try {
        return Convert(Json::parse(text), std::make_shared<const std::string>(file), 0);
    } catch (const Json::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

std::optional<Data> Data::TryJson(std::string_view text) {
    try {
        return FromJson(text, "JSON");
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

Data Data::SalvageJson(std::string_view text) {
    List<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (const std::string_view line = Trim(text.substr(start, end - start)); !line.empty()) {
            lines.push_back(line);
        }
        start = end + 1;
    }
    Data members(Kind::Map);
    for (int index = 0; index < lines.Count(); ++index) {
        std::string_view line = lines[index];
        if (line.starts_with('{')) line.remove_prefix(1);
        const bool closedBelow = index + 1 < lines.Count() && lines[index + 1].starts_with('}');
        for (const MemberText& piece : SplitMembers(line)) {
            const std::string_view member = Trim(piece.text);
            if (member.empty()) continue;
            const std::optional<Data> read =
                piece.isClosed || closedBelow ? TryJson("{" + std::string(member) + "}") : std::nullopt;
            if (read && read->IsMap() && read->Count() == 1) {
                members.Set(read->Items()[0].Key(), read->Items()[0]);
            } else if (const std::optional<std::string> key = KeyOf(member); key && !members.Has(*key)) {
                members.Set(*key, Data());
            }
        }
    }
    return members;
}

}  // namespace engine
