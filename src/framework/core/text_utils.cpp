/*
 * Looks captions up in a table that is read from the content files on first use, and picks the
 * wording by the player's language. Template loading goes through the same lookup, so a wrong key
 * stops the load instead of surfacing on screen.
 */
#include "framework/core/text_utils.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr int kLanguageCount = 2;

using TextTable = std::map<std::string, List<std::string>, std::less<>>;

// The exact count matters because callers index the result by language without checking.
List<std::string> ReadEntry(const Data& data) {
    if (data.Count() != kLanguageCount) data.Fail("expected [Vietnamese, English]");
    return ReadAs<List<std::string>>(data);
}

TextTable ReadTable() {
    TextTable table;
    for (const std::string& path : Content::Paths("Texts", ".yaml")) {
        for (const Data& entry : Content::Yaml(path).Items()) {
            // One table spans all the files, so a key repeated in another file fails too.
            if (!table.emplace(entry.Key(), ReadEntry(entry)).second) entry.Fail("this key is given twice");
        }
    }
    return table;
}

const TextTable& Table() {
    // Never changed once built, so references to its entries stay valid.
    static const TextTable table = ReadTable();
    return table;
}

const TextTable::value_type& EntryOf(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) throw ContentError(fmt::format("content/Texts: no text {}", name));
    // Returns the whole pair so that `Named` can use the table's own key string, not the caller's
    // possibly temporary one.
    return *found;
}

}  // namespace

std::string TextUtils::getText(TextKey key) {
    const List<std::string>& texts = EntryOf(key.name).second;
    return InLanguage(texts[kVietnamese], texts[kEnglish]);
}

TextKey TextUtils::Named(std::string_view name) {
    return {EntryOf(name).first};
}

bool TextUtils::Has(std::string_view name) {
    return Table().contains(name);
}

std::string TextUtils::InLanguage(std::string_view vietnamese, std::string_view english) {
    const Ref<User> user = User::Instance();
    if (!user) return "0";
    // Any language value other than `kVietnamese` reads as English.
    return std::string(user->mLanguage == kVietnamese ? vietnamese : english);
}

void LoadValue(TextKey& value, const Data& data, const LoadContext&) {
    // Checked first so that the failure is reported at the place in the data.
    if (!TextUtils::Has(data.Text())) data.Fail("no text " + data.Text());
    value = TextUtils::Named(data.Text());
}

void LoadValue(LocalText::Wording& value, const Data& data, const LoadContext&) {
    const List<std::string> texts = ReadEntry(data);
    value = {texts[kVietnamese], texts[kEnglish]};
}

REGISTER_COMPONENT(LocalText);

void LocalText::Describe(Fields& fields) {
    OPTIONAL(key_, text_);
}

void LocalText::OnEnable() {
    node->Get<Label>()->text =
        key_.name.empty() ? TextUtils::InLanguage(text_.vietnamese, text_.english) : TextUtils::getText(key_);
}

std::string OwnedOfNeeded(std::string_view owned, std::string_view needed, bool enough,
                          std::string_view enoughColor) {
    // For "3", "5" and not enough: `<color=red>3</color>/5`.
    return fmt::format("<color={}>{}</color>/{}", enough ? enoughColor : "red", owned, needed);
}

}  // namespace game
