#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "profile/save_section.h"

// What a section of a damaged save still holds: a list with no usable entry is taken from the other file,
// and members that the game does not know are told, since they are left out. Each of these leaves the
// profile's section as it found it, unless it says otherwise.
namespace game {

using KeyTest = std::function<bool(std::string_view key)>;

// Warns once of the members of `object` that `isKnown` does not name, `where` in the file. True when there
// are any: they are left out.
bool LeavesOutUnknown(const Data& object, std::string_view where, const KeyTest& isKnown);
// The same for the object section in `save` and the rows of its lists, against a new player's section
// `filledFresh`.
bool LeavesOutUnknown(const Section& section, const Data& save, const Data& filledFresh);

// Whether the section reads from `save` without leaving out or correcting anything; quietly.
bool ReadsWhole(const Section& section, User& user, const Data& save, const std::string& fresh,
                const Data& filledFresh);
// A new player's section, `fresh`, as the file would have it once the profile has added its rows.
Data FilledFresh(const Section& section, User& user, const std::string& fresh);

// After the profile has read the section from `save`, the file `name`, leaving something out: each list of it
// that held entries and now reads as a new player's is taken from `backup` when that holds it usable, and
// `used` is given what was read.
void MendLists(const Section& section, User& user, std::string_view name, const Data& save,
               const Data* backup, const std::string& fresh, const Data& filledFresh, Data& used);

}  // namespace game
