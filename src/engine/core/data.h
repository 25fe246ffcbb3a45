#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/list.h"

namespace engine {

// A mistake in a file; the text begins with the file and line.
class ContentError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// A tree read from JSON or YAML that remembers where each value stood. Reading is forgiving: a missing key or
// index is a null, and a null or a value of the wrong kind reads as 0, false or empty.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    Data() = default;
    explicit Data(Kind kind, std::string text = {}, bool isString = false)
        : kind_(kind), isString_(isString), text_(std::move(text)) {}

    // These throw ContentError for a malformed text.
    static Data FromJson(std::string_view text, const std::string& file);
    static Data FromYaml(const std::string& text, const std::string& file);
    // For text from outside: nothing when it is malformed.
    static std::optional<Data> TryJson(std::string_view text);
    // What is left of a JSON object written one member a line, once it is no longer whole (cut short, a bad
    // byte): a map of every member that still reads alone, the later of a key given twice. A member is whole
    // once a comma or the closing brace follows it: the last one of a file cut short may have lost digits.
    // A member whose key still reads but whose value does not (a bad byte in it, or cut off) is a null, so
    // that it is told from one that was never there.
    static Data SalvageJson(std::string_view text);

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }
    // A scalar that JSON wrote in quotes, not a number or a boolean.
    bool IsString() const { return isString_; }

    // Numbers are also read from text ("12"); an integer read truncates and saturates.
    const std::string& Text() const { return text_; }
    int Int() const;
    int64_t Long() const;
    float Float() const;
    // "true" in any case.
    bool Bool() const;

    // A list's elements, or a map's values in the order written; each of the latter knows its `Key`.
    const List<Data>& Items() const { return items_; }
    // For a list; a map is changed through Set and Erase, which keep its keys found at once.
    List<Data>& Items();
    int Count() const { return items_.Count(); }
    const std::string& Key() const { return key_; }
    bool Has(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    const Data& operator[](int index) const;

    Data* Find(std::string_view key);
    Data& Set(std::string_view key, Data value);
    void Erase(std::string_view key);
    // Lays `over` on this: maps key by key, anything else replaced.
    void Merge(const Data& over);

    void SetPlace(std::shared_ptr<const std::string> file, int line);
    // Throws a ContentError that names this value's file and line.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    // Where each key of a large map stands among its items: a file of many members reads in linear time.
    class KeyIndex;
    void Reindex();

    Kind kind_ = Kind::Null;
    bool isString_ = false;
    std::string key_;
    std::string text_;
    List<Data> items_;
    std::shared_ptr<const std::string> file_;
    int line_ = 0;
    // Shared by the copies of a map until one of them changes; none below a few members.
    std::shared_ptr<KeyIndex> index_;
};

}  // namespace engine
