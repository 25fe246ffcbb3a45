#pragma once

#include "framework/core/text_keys.h"
#include "framework/game.h"

namespace engine {
struct LoadContext;
}

namespace game {

// The values of `User::mLanguage`.
inline constexpr int kVietnamese = 0;
inline constexpr int kEnglish = 1;

// The text table of content/Texts, read in the player's language.
namespace TextUtils {

// "0" while there is no profile. A key that the table lacks throws.
std::string getText(TextKey key);

// The entry with its "{0}", "{1}" ... filled in.
template <class... Values>
std::string Format(TextKey key, const Values&... values) {
    return fmt::vformat(getText(key), fmt::make_format_args(values...));
}

// The key of a composed name, such as "PERK_BOM_INFO_" + level. `Named` throws when there is none.
TextKey Named(std::string_view name);
bool Has(std::string_view name);

// For a caption that the table lacks.
std::string InLanguage(std::string_view vietnamese, std::string_view english);

}  // namespace TextUtils

// A price beside what the player holds, "owned/needed", the owned part in red while it falls short and in
// `enoughColor` once it is met.
std::string OwnedOfNeeded(std::string_view owned, std::string_view needed, bool enough,
                          std::string_view enoughColor);

// Lets a key be a template field, checked when it is loaded.
void LoadValue(TextKey& value, const Data& data, const LoadContext& context);

// Writes a caption into its node's label whenever it is shown: an entry of the table, `{key: MAIN_PLAY}`, or
// one that only this template needs, `{text: [Vietnamese, English]}`.
class LocalText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    struct Wording {
        std::string vietnamese;
        std::string english;
    };
    friend void LoadValue(Wording& value, const Data& data, const LoadContext& context);

    TextKey key_;
    Wording text_;
};

}  // namespace game
