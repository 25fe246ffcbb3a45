/*
 * Turns YAML text into the tree by recursion over the parser's nodes, giving each value its file
 * and line. The parser's own errors become ContentErrors; the one thrown for a repeated key passes
 * through unchanged.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/data.h"

namespace engine {

namespace {

Data Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int line) {
    Data data;
    if (yaml.IsMap()) {
        data = Data(Data::Kind::Map);
        for (const auto& pair : yaml) {
            const std::string& key = pair.first.Scalar();
            // Asked before Set, which replaces the first value and would hide the repeat.
            const bool repeated = data.Has(key);
            // Marks count lines from 0, and a map's value takes the line of its key.
            const Data& value = data.Set(key, Convert(pair.second, file, pair.first.Mark().line + 1));
            if (repeated) value.Fail("given twice");
        }
    } else if (yaml.IsSequence()) {
        data = Data(Data::Kind::List);
        for (const auto& element : yaml) {
            data.Items().push_back(Convert(element, file, element.Mark().line + 1));
        }
    } else if (yaml.IsScalar()) {
        data = Data(Data::Kind::Scalar, yaml.Scalar());
    }
    data.SetPlace(file, line);
    return data;
}

}  // namespace

Data Data::FromYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), std::make_shared<const std::string>(file), 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace engine
