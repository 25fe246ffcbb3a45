#pragma once

#include <ranges>
#include <span>

#include "profile/amount.h"

// What the sections of the save file are written and read with. Reading never fails: what the game cannot use
// is corrected or left out with a warning, so that one bad value does not cost the rest of the profile.
namespace game::SaveText {

// One field: a number, "True" or "False", a text as it is, or a row's own `Cv2String`.
template <class T>
std::string Field(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(ToInt(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (requires { value.Cv2String(); }) {
        return value.Cv2String();
    } else {
        return std::to_string(value);
    }
}

template <class T>
concept FieldList = std::ranges::range<T> && !std::convertible_to<T, std::string_view>;

// The values between separators; a list counts as its elements. Write("=", 7, flags) is 7=True=False.
template <class... T>
std::string Write(std::string_view separator, const T&... values) {
    List<std::string> fields;
    const auto append = [&fields]<class V>(const V& value) {
        if constexpr (FieldList<V>) {
            for (const auto& element : value) {
                fields.push_back(Field(element));
            }
        } else {
            fields.push_back(Field(value));
        }
    };
    (append(values), ...);
    return Join(fields, separator);
}

// As `Split`, but an empty text has no fields.
List<std::string> Fields(std::string_view text, std::string_view separator);

// Warns that this entry was left out.
void Skipped(std::string_view what, std::string_view entry);
void WarnOfSurplus(std::string_view text);
// How many times reading has left something out or corrected it since the start: a file whose reading adds
// to it held something that the profile no longer holds, and is kept under another name.
int Mended();
// While one lives, what reading leaves out or corrects is counted but not logged: for a look at a file that
// is reported when it is read, or a second reading of what has been reported.
class Quietly {
public:
    Quietly();
    ~Quietly();
    Quietly(const Quietly&) = delete;
    Quietly& operator=(const Quietly&) = delete;
};

// These leave `value` alone, warn and answer false when the field is not of its kind.
bool ReadField(std::string_view field, int& value);
bool ReadField(std::string_view field, Amount& value);
bool ReadField(std::string_view field, bool& value);
bool ReadField(std::string_view field, std::string& value);
// Every 64-bit field is a time in seconds.
bool ReadField(std::string_view field, int64_t& value);

// For an enumeration that lists its values, as NAMED_ENUM does.
template <class E>
requires std::is_enum_v<E>
bool ReadField(std::string_view field, E& value) {
    const std::optional<int> number = ParseInt(field);
    if (!number || !EnumTable::Of<E>().Values().Contains(*number)) {
        Skipped("state", field);
        return false;
    }
    value = static_cast<E>(*number);
    return true;
}

template <class Row>
requires requires(Row& row) {
    row.ParseFromText("");
}
bool ReadField(std::string_view field, Row& row) {
    row.ParseFromText(field);
    return true;
}

// The reverse of `Write`; a list takes as many fields as it has elements. Values beyond the text's end keep
// what they hold, and surplus fields are dropped. True when every value was read.
template <class... T>
bool Read(std::string_view text, std::string_view separator, T&... values) {
    const List<std::string> fields = Fields(text, separator);
    int next = 0;
    bool complete = true;
    const auto takeOne = [&](auto& value) {
        if (next == fields.Count() || !ReadField(fields[next++], value)) complete = false;
    };
    const auto take = [&]<class V>(V& value) {
        if constexpr (FieldList<V>) {
            for (auto& element : value) {
                takeOne(element);
            }
        } else {
            takeOne(value);
        }
    };
    (take(values), ...);
    if (next < fields.Count()) WarnOfSurplus(text);
    return complete;
}

// A JSON string.
std::string Quoted(std::string_view text);

// Builds a JSON object without blanks, members in the order given.
class Object {
public:
    Object& Number(std::string_view key, int64_t value) { return Member(key, std::to_string(value)); }
    Object& Text(std::string_view key, std::string_view text) { return Member(key, Quoted(text)); }
    // Each row's `Cv2String` is JSON already.
    template <FieldList Rows>
    Object& Array(std::string_view key, const Rows& rows) {
        return Member(key, "[" + Write(",", rows) + "]");
    }
    std::string Json() const { return "{" + Join(members_, ",") + "}"; }

private:
    Object& Member(std::string_view key, const std::string& json);

    List<std::string> members_;
};

inline constexpr int kNoLimit = INT32_MAX;

// A JSON member that holds a time in seconds; 0 when it is missing or absurd.
int64_t ReadTime(const Data& member);
// A JSON member that holds a number from 0 to `highest`; 0 when it is missing.
int ReadCount(const Data& member, int highest = kNoLimit);

// `value` held to low..high, with a warning that names `what` when it lay outside.
int Corrected(std::string_view what, int value, int low, int high = kNoLimit);
void CorrectAll(std::string_view what, std::span<int> values, int low, int high = kNoLimit);
// Makes each text `length` digits from '0' to `highest`; what is missing or unfit becomes '0'.
void CorrectDigits(std::string_view what, std::span<std::string> texts, int length, char highest);

}  // namespace game::SaveText
