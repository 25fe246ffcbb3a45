#include "profile/save_mending.h"

#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

// Whether two values hold the same, members in the same order. One of them is always a list of a new
// player's, so this goes no deeper than that list, however deep the other one is.
bool Same(const Data& one, const Data& other) {
    if (one.IsNull() != other.IsNull() || one.IsScalar() != other.IsScalar() ||
        one.IsMap() != other.IsMap() || one.Text() != other.Text() || one.Count() != other.Count()) {
        return false;
    }
    for (int index = 0; index < one.Count(); ++index) {
        if (one[index].Key() != other[index].Key() || !Same(one[index], other[index])) return false;
    }
    return true;
}

// One list of entries in a section: a text or a list that is a member of an object section, or a text member
// of one of that list's rows (`row` 0 and up), or the fields `part` of a text section.
struct ListPlace {
    std::string member;
    int row = -1;
    std::string field;
    int part = 0;

    std::string Name(const Section& section) const {
        if (section.form == Section::Form::Text) {
            return fmt::format("list {} of \"{}\"", part + 1, section.key);
        }
        if (row < 0) return fmt::format("\"{}\" of \"{}\"", member, section.key);
        return fmt::format("\"{}\" of row {} of \"{}\" of \"{}\"", field, row + 1, member, section.key);
    }
};

// Every list in the section, as a new player's section `like` shows them.
List<ListPlace> ListsOf(const Section& section, const Data& like) {
    List<ListPlace> places;
    if (section.form == Section::Form::Text) {
        if (!section.lists) return places;
        for (int part = 0; part < std::max(section.lists->count, 1); ++part) {
            places.push_back({.part = part});
        }
        return places;
    }
    for (const Data& member : like.Items()) {
        if (!member.IsString() && !member.IsList()) continue;
        places.push_back({member.Key()});
        if (!member.IsList()) continue;
        for (int row = 0; row < member.Count(); ++row) {
            for (const Data& field : member[row].Items()) {
                if (field.IsString()) places.push_back({member.Key(), row, field.Key()});
            }
        }
    }
    return places;
}

// The fields [first, end) that the list at `place` spans in a text section of `count` fields.
std::pair<int, int> FieldsOf(const Section::Lists& lists, const ListPlace& place, int count) {
    const int first = std::min(lists.from + place.part, count);
    return {first, lists.count == 0 ? count : std::min(first + 1, count)};
}

// The list at `place` in the section `value`; null where it holds none.
Data ListAt(const Section& section, const Data& value, const ListPlace& place) {
    if (section.form == Section::Form::Text) {
        const std::string_view separator = section.lists->separator;
        const List<std::string> fields = SaveText::Fields(value.Text(), separator);
        const auto [first, end] = FieldsOf(*section.lists, place, fields.Count());
        const List<std::string> entries(fields.begin() + first, fields.begin() + end);
        return Data(Data::Kind::Scalar, Join(entries, separator), true);
    }
    const Data& member = value[place.member];
    if (place.row < 0) return member;
    return member.IsList() && place.row < member.Count() ? member[place.row][place.field] : Data();
}

// The section `value` with `list` at `place`, the rest as it was.
Data WithList(const Section& section, const Data& value, const ListPlace& place, const Data& list) {
    if (section.form == Section::Form::Text) {
        const std::string_view separator = section.lists->separator;
        List<std::string> fields = SaveText::Fields(value.Text(), separator);
        const auto [first, end] = FieldsOf(*section.lists, place, fields.Count());
        // A list of its own is one field, whatever it holds.
        const List<std::string> entries = section.lists->count == 0 ? SaveText::Fields(list.Text(), separator)
                                                                    : List<std::string>{list.Text()};
        fields.erase(fields.begin() + first, fields.begin() + end);
        fields.insert(fields.begin() + first, entries.begin(), entries.end());
        return Data(Data::Kind::Scalar, Join(fields, separator), true);
    }
    Data object = value;
    if (place.row < 0) {
        object.Set(place.member, list);
    } else if (Data* rows = object.Find(place.member); rows && place.row < rows->Count()) {
        rows->Items()[place.row].Set(place.field, list);
    }
    return object;
}

bool HoldsEntries(const Data& list) {
    return list.IsScalar() ? !list.Text().empty() : list.Count() > 0;
}

// The members of one or more objects of the file that the game does not know; they are left out.
class Unknown {
public:
    // Counts the members of `object` that `isKnown` does not name.
    void Count(const Data& object, const auto& isKnown) {
        for (const Data& member : object.Items()) {
            if (isKnown(member.Key())) continue;
            if (count_++ == 0) first_ = member.Key();
        }
    }
    // Warns of them once, `where` in the file. True when there are any.
    bool Warn(std::string_view where) const {
        if (count_ > 0) {
            Log::Warning("[Save] Left out {} member(s) of {} that the game does not know, \"{}\" first",
                         count_, where, first_);
        }
        return count_ > 0;
    }

private:
    int count_ = 0;
    std::string first_;
};

// `list` reads as a new player's: nothing that the file held there could be used, or only entries that a new
// player holds too.
void WarnOfNewPlayers(std::string_view list) {
    Log::Warning("[Save] Gave {} a new player's entries, because neither file holds others that can be used",
                 list);
}

}  // namespace

// Warns of the members of `object` that `isKnown` does not name, `where` in the file: they are left out. True
// when there are any.
bool LeavesOutUnknown(const Data& object, std::string_view where, const KeyTest& isKnown) {
    Unknown members;
    members.Count(object, isKnown);
    return members.Warn(where);
}

// Warns of the members of the object section in `save`, and of the rows of its lists, that a new player's
// section, `filledFresh`, does not have. True when there are any.
bool LeavesOutUnknown(const Section& section, const Data& save, const Data& filledFresh) {
    const Data& value = save[section.key];
    if (section.form != Section::Form::Object || !value.IsMap()) return false;
    bool leavesOut = LeavesOutUnknown(value, fmt::format("\"{}\"", section.key),
                                      [&filledFresh](std::string_view key) { return filledFresh.Has(key); });
    for (const Data& list : filledFresh.Items()) {
        const Data& rows = value[list.Key()];
        if (!list.IsList() || list.Count() == 0 || !list[0].IsMap() || !rows.IsList()) continue;
        Unknown inRows;
        for (const Data& row : rows.Items()) {
            if (row.IsMap()) inRows.Count(row, [&list](std::string_view key) { return list[0].Has(key); });
        }
        leavesOut |= inRows.Warn(fmt::format("the rows of \"{}\" of \"{}\"", list.Key(), section.key));
    }
    return leavesOut;
}

// Whether the section reads from `save` without leaving out or correcting anything. The profile holds a new
// player's section, `fresh`, before and after.
bool ReadsWhole(const Section& section, User& user, const Data& save, const std::string& fresh,
                const Data& filledFresh) {
    if (!section.FindDamage(save, fresh).empty()) return true;
    const int mended = SaveText::Mended();
    const SaveText::Quietly quietly;
    section.read(user, save[section.key]);
    section.Reset(user, fresh);
    return SaveText::Mended() == mended && !LeavesOutUnknown(section, save, filledFresh);
}

// A new player's section as the file would have it once the profile has added its rows; the profile holds a
// new player's section, `fresh`, before and after.
Data FilledFresh(const Section& section, User& user, const std::string& fresh) {
    if (!section.fill) return section.Value(fresh);
    const Data filled = section.Filled(user);
    section.Reset(user, fresh);
    return filled;
}

// A list that held entries in the section that the profile has just read from `save`, leaving something out,
// none of which could be used, has read as a new player's, `filledFresh`. It is taken from `backup` when that
// holds it usable, and `used` is then given what was read. The profile then holds the section as it was read,
// with its rows added.
void MendLists(const Section& section, User& user, std::string_view name, const Data& save,
               const Data* backup, const std::string& fresh, const Data& filledFresh, Data& used) {
    const std::string_view other = OtherFile(name);
    Data value = save[section.key];
    Data now = section.Filled(user);
    for (const ListPlace& place : ListsOf(section, filledFresh)) {
        const Data held = ListAt(section, value, place);
        const Data newPlayers = ListAt(section, filledFresh, place);
        if (!HoldsEntries(held) || Same(held, newPlayers) || !Same(ListAt(section, now, place), newPlayers)) {
            continue;
        }
        const Data older = backup ? ListAt(section, (*backup)[section.key], place) : Data();
        if (!HoldsEntries(older) || !section.FindDamage(*backup, fresh).empty()) {
            WarnOfNewPlayers(place.Name(section));
            continue;
        }
        const Data taken = WithList(section, value, place, older);
        section.Reset(user, fresh);
        section.read(user, taken);
        const Data tried = section.Filled(user);
        if (Same(ListAt(section, tried, place), newPlayers)) {
            WarnOfNewPlayers(place.Name(section));
            const SaveText::Quietly quietly;
            section.Reset(user, fresh);
            section.read(user, value);
            section.Filled(user);
            continue;
        }
        Log::Warning("[Save] Took {} from {}, because in {} none of its entries could be used",
                     place.Name(section), other, name);
        value = taken;
        now = tried;
        used.Set(section.key, value);
    }
}

}  // namespace game
