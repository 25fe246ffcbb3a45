#pragma once

#include <optional>
#include <string>

#include "engine/core/data.h"
#include "profile/save_file.h"

// How the save file's sections are read and written, for the save file and the mending of what a damaged one
// still holds. Nothing outside the save file uses this.
namespace game {

class User;

// One member of the file after the plain numbers.
struct Section {
    enum class Form { Text, Object };
    // Where a section written as text holds its lists: the fields from `from` on, cut at `separator`. Each of
    // `count` fields is a list of its own; with a count of 0 the fields from `from` on are one list together.
    struct Lists {
        std::string_view separator;
        int from = 0;
        int count = 0;
    };

    std::string_view key;
    Form form;
    std::string (*write)(const User&);
    void (*read)(User&, const Data&);
    // Early saves have none.
    bool optional = false;
    // None when a text section holds plain numbers only. An object section's lists are its texts and lists.
    std::optional<Lists> lists;
    // What the profile adds after loading, the rows that early saves did not have yet.
    void (*fill)(User&) = nullptr;

    constexpr Section ListsAt(std::string_view separator, int from, int count = 0) const {
        Section section = *this;
        section.lists = Lists{separator, from, count};
        return section;
    }
    constexpr Section FilledBy(void (*rows)(User&)) const {
        Section section = *this;
        section.fill = rows;
        return section;
    }

    // The section as `read` takes it, from its text as the file has it.
    Data Value(const std::string& text) const {
        return form == Form::Text ? Data(Data::Kind::Scalar, text, true)
                                  : Data::TryJson(text).value_or(Data());
    }
    // Back to a new player's section, `fresh`.
    void Reset(User& user, const std::string& fresh) const { read(user, Value(fresh)); }
    // The section as the file would have it once the profile has added the rows that it adds after loading.
    Data Filled(User& user) const {
        if (fill) fill(user);
        return Value(write(user));
    }

    // Why this section cannot be read from `save`, by its form alone; empty when it can. `fresh` is a new
    // player's section as the file has it.
    std::string_view FindDamage(const Data& save, const std::string& fresh) const {
        const Data& value = save[key];
        if (form == Form::Text && value.IsString()) return {};
        if (form == Form::Object && value.IsMap()) {
            const Data members = Data::TryJson(fresh).value_or(Data());
            const bool holdsOne =
                members.Count() == 0 ||
                std::ranges::any_of(value.Items(), [&](const Data& item) { return members.Has(item.Key()); });
            return holdsOne ? "" : "it holds none of its members";
        }
        if (!save.Has(key)) return "it is missing";
        if (value.IsNull()) return "it is null";
        return form == Form::Text ? "it is not a text" : "it is not an object";
    }

    // Reads this section from `save` into a profile that still holds a new player's section, `fresh`. Why it
    // could not be read, when it could not; the profile then still holds a new player's section.
    std::string_view ReadFrom(User& user, const Data& save, const std::string& fresh) const {
        if (const std::string_view damage = FindDamage(save, fresh); !damage.empty()) return damage;
        const Data& value = save[key];
        read(user, value);
        const bool keptNothing = form == Form::Text && value.Text() != fresh && write(user) == fresh;
        return keptNothing ? "nothing in it could be read" : "";
    }
};

// user.dat for user.dat.last, and the reverse.
inline std::string_view OtherFile(std::string_view name) {
    return name == SaveFile::kFileName ? SaveFile::kBackupName : SaveFile::kFileName;
}

}  // namespace game
