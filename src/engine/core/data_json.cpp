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
        const bool ended = line.ends_with(',') || line.ends_with('}');
        if (!ended && !closedBelow) continue;
        if (ended) line.remove_suffix(1);
        const std::optional<Data> member = TryJson("{" + std::string(line) + "}");
        if (!member || !member->IsMap()) continue;
        for (const Data& value : member->Items()) {
            members.Set(value.Key(), value);
        }
    }
    return members;
}

}  // namespace engine
