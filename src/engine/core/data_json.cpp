#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace engine {

namespace {

// No file of the game's own nests lists and objects more than a few deep; a value nested deeper than this is
// taken for damage, as a bad byte would be.
constexpr size_t kDeepest = 100;

// Builds the tree straight from the parser's events, without a tree of the parser's own in between: nothing
// here recurses, so that no nesting can run the stack out, and each value is touched once.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

    // What was read, or the reason why it could not be.
    Data Take() { return std::move(result_); }
    const std::string& Problem() const { return problem_; }

    bool null() override { return Add(Data()); }
    bool boolean(bool value) override { return Add(Data(Data::Kind::Scalar, value ? "true" : "false")); }
    bool number_integer(number_integer_t value) override {
        return Add(Data(Data::Kind::Scalar, std::to_string(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Add(Data(Data::Kind::Scalar, std::to_string(value)));
    }
    // The shortest text that reads back as the same number, as the file would be written again.
    bool number_float(number_float_t value, const string_t&) override {
        return Add(Data(Data::Kind::Scalar, nlohmann::json(value).dump()));
    }
    bool string(string_t& value) override { return Add(Data(Data::Kind::Scalar, std::move(value), true)); }
    bool binary(binary_t&) override { return Add(Data()); }
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool start_object(size_t) override { return Open(Data::Kind::Map); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Data::Kind::List); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        problem_ = error.what();
        return false;
    }

private:
    bool Add(Data value) {
        value.SetPlace(file_, 0);
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Data& parent = open_.back().value; parent.IsMap()) {
            // The later of a key given twice, where the first stood.
            parent.Set(key_, std::move(value));
        } else {
            parent.Items().push_back(std::move(value));
        }
        return true;
    }

    bool Open(Data::Kind kind) {
        if (open_.size() >= kDeepest) {
            problem_ = fmt::format("nested more than {} deep", kDeepest);
            return false;
        }
        open_.push_back({Data(kind), std::move(key_)});
        return true;
    }

    bool Close() {
        Pending done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        return Add(std::move(done.value));
    }

    // A list or object still being read, and its key in the object that holds it.
    struct Pending {
        Data value;
        std::string key;
    };

    std::shared_ptr<const std::string> file_;
    std::vector<Pending> open_;
    std::string key_;
    Data result_;
    std::string problem_;
};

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
    Builder builder(std::make_shared<const std::string>(file));
    if (!nlohmann::json::sax_parse(text, &builder)) throw ContentError(file + ": " + builder.Problem());
    return builder.Take();
}

// Without an exception: the salvage of a damaged file tries every member, and may find none that reads.
std::optional<Data> Data::TryJson(std::string_view text) {
    Builder builder(std::make_shared<const std::string>("JSON"));
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.Take();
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
