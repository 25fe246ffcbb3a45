/*
 * Turns the text fields and JSON members of a save into values, and replaces or leaves out what
 * cannot be used. The `ReadField` overloads that can fail hand their parsed result to `Take`,
 * which stores it or reports the field through `Skipped`. Numbers out of range are clamped by
 * `Corrected` instead. Both ways end in `Mend`, which adds to one count for the whole process and
 * logs only while no `Quietly` lives, so comparing `Mended` before and after a reading shows
 * whether anything was lost.
 */
#include "profile/save_text.h"

#include "engine/core/data.h"

namespace game::SaveText {

namespace {

// Tens of thousands of years: no clock gives more, and sums and day counts of such times cannot overflow.
constexpr int64_t kLongestTime = 1'000'000'000'000;

// Every warning below adds one.
int mended = 0;
// While above 0, the warnings are counted but not logged.
int quiet = 0;

template <class... Args>
void Mend(fmt::format_string<Args...> text, Args&&... args) {
    ++mended;
    if (quiet == 0) Log::Warning(text, std::forward<Args>(args)...);
}

bool IsTime(int64_t seconds) {
    return seconds >= -kLongestTime && seconds <= kLongestTime;
}

// Tests scalars only, so a member of another kind passes without a warning. A number with a
// fraction counts as a number here.
void WarnUnlessNumber(const Data& member) {
    if (member.IsScalar() && !ParseFloat(member.Text())) Skipped(member.Key(), member.Text());
}

template <class T, class Parsed>
bool Take(std::string_view field, const std::optional<Parsed>& parsed, T& value) {
    if (parsed) {
        value = *parsed;
    } else {
        Skipped("field", field);
    }
    return parsed.has_value();
}

}  // namespace

// An empty list is written as an empty text and has to come back as no entries, not as one
// unreadable field.
List<std::string> Fields(std::string_view text, std::string_view separator) {
    return text.empty() ? List<std::string>() : Split(text, separator);
}

bool ReadField(std::string_view field, int& value) {
    return Take(field, ParseInt(field), value);
}

bool ReadField(std::string_view field, Amount& value) {
    return Take(field, ParseInt(field), value);
}

// Case and outer blanks do not matter: " TRUE " reads as true, while "1" is refused.
bool ReadField(std::string_view field, bool& value) {
    const std::string word = ToLower(Trim(field));
    return Take(field, word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt,
                value);
}

bool ReadField(std::string_view field, std::string& value) {
    value = field;
    return true;
}

bool ReadField(std::string_view field, int64_t& value) {
    const std::optional<int64_t> seconds = ParseLong(field);
    return Take(field, seconds && IsTime(*seconds) ? seconds : std::nullopt, value);
}

void WarnOfSurplus(std::string_view text) {
    Mend("[Save] Dropped the surplus fields of \"{}\"", text);
}

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\' || c < ' ') {
            json += fmt::format("\\u{:04x}", c);
        } else {
            json += static_cast<char>(c);
        }
    }
    return json + '"';
}

Object& Object::Member(std::string_view key, const std::string& json) {
    members_.push_back(Quoted(key) + ":" + json);
    return *this;
}

int64_t ReadTime(const Data& member) {
    WarnUnlessNumber(member);
    if (IsTime(member.Long())) return member.Long();
    Skipped(member.Key(), member.Text());
    return 0;
}

int ReadCount(const Data& member, int highest) {
    WarnUnlessNumber(member);
    return Corrected(member.Key(), member.Int(), 0, highest);
}

int Corrected(std::string_view what, int value, int low, int high) {
    const int usable = Clamp(value, low, high);
    if (usable != value) Mend("[Save] Corrected {} from {} to {}", what, value, usable);
    return usable;
}

void CorrectAll(std::string_view what, std::span<int> values, int low, int high) {
    for (int& value : values) {
        value = Corrected(what, value, low, high);
    }
}

// With length 4 and highest '2', "13" is padded to "1300" and then becomes "1000", with one
// warning for the whole text.
void CorrectDigits(std::string_view what, std::span<std::string> texts, int length, char highest) {
    for (std::string& text : texts) {
        std::string usable = text;
        usable.resize(length, '0');
        std::ranges::replace_if(
            usable, [highest](char digit) { return digit < '0' || digit > highest; }, '0');
        if (usable != text) Mend("[Save] Corrected {} from \"{}\" to \"{}\"", what, text, usable);
        text = usable;
    }
}

void Skipped(std::string_view what, std::string_view entry) {
    Mend("[Save] Left out the unusable {} \"{}\"", what, entry);
}

int Mended() {
    return mended;
}

// A count rather than a flag, so that the end of an inner `Quietly` does not bring the log back
// while an outer one lives.
Quietly::Quietly() {
    ++quiet;
}

Quietly::~Quietly() {
    --quiet;
}

}  // namespace game::SaveText
