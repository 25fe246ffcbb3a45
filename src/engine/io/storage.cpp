#include "engine/io/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/io/folder_lock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefsFile = "prefs.json";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    // Stops once it holds more than `most` bytes: a file may grow while it is read.
    std::optional<std::string> ReadAll(size_t most) const {
        std::string text;
        char block[16384];
        while (text.size() <= most) {
            const ssize_t count = read(number_, block, sizeof block);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) text.append(block, count);
        }
        return text;
    }

    bool WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = write(number_, text.data(), text.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) text.remove_prefix(count);
        }
        return true;
    }

    bool Sync() const { return fsync(number_) == 0; }

    // None when it is no regular file.
    std::optional<off_t> RegularSize() const {
        struct stat found {};
        if (fstat(number_, &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
        return found.st_size;
    }

    bool IsOpen() const { return number_ >= 0; }

private:
    int number_;
};

fs::path Folder() {
    return Engine::GetHost().dataFolder;
}

// The folder is synced too, or a power cut could undo the rename.
bool RenameDurably(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    Descriptor(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

// Never over anything already there. Where the file system cannot rename so (EINVAL), the name is looked
// at first.
bool RenameOverNothing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        Descriptor(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        return true;
    }
    if (errno != EINVAL) return false;
    struct stat found {};
    if (lstat(to.c_str(), &found) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && RenameDurably(from, to);
}

// What stands at a path that is not a file, for the log.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// Only a regular file is read, and it is opened without waiting: a named pipe or a device in its place would
// hold the game at its start for ever.
Files::Found ReadAt(const fs::path& path) {
    using enum Files::Found::What;
    using Found = Files::Found;
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) {
        // A missing folder is a first start too; one that may not be searched hides what it holds.
        const int reason = errno;
        return reason == ENOENT ? Found{Missing} : Found{Unreadable, {}, std::strerror(reason)};
    }
    if (stat(path.c_str(), &found) != 0) {
        const int reason = errno;
        if (reason == ENOENT) return {Unreadable, {}, "it is a link to a file that is not there"};
        return {Unreadable, {}, std::strerror(reason)};
    }
    if (!S_ISREG(found.st_mode)) return {Unreadable, {}, fmt::format("it is {}", KindOf(found.st_mode))};

    // Opened before its size is judged: a file that the game may not read is never taken for one too large
    // to be a save, which would be moved aside, however large it is.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) return {Unreadable, {}, std::strerror(errno)};
    const std::optional<off_t> size = file.RegularSize();
    if (!size) return {Unreadable, {}, "it is no regular file"};
    if (static_cast<uintmax_t>(*size) > Files::kLargestFile) {
        return {TooLarge, {}, fmt::format("it holds {} bytes, far more than any file of the game", *size)};
    }
    std::optional<std::string> text = file.ReadAll(Files::kLargestFile);
    if (!text) return {Unreadable, {}, std::strerror(errno)};
    if (text->size() > Files::kLargestFile) {
        return {TooLarge, {}, fmt::format("it grew past {} bytes while it was read", Files::kLargestFile)};
    }
    return {Text, std::move(*text)};
}

// Where a file of the data folder is written: the file itself or, when it is a link to a save kept
// elsewhere, the file at the end of its links, so that the link stays. None when that is no regular file
// (it is never written over) or a link leads nowhere (a drive that is not mounted yet).
std::optional<fs::path> Destination(fs::path path) {
    // As many links as the system follows.
    for (int links = 0; links <= 40; ++links) {
        struct stat found {};
        if (lstat(path.c_str(), &found) != 0) {
            if (errno == ENOENT && links == 0) return path;
            return std::nullopt;
        }
        if (S_ISREG(found.st_mode)) return path;
        if (!S_ISLNK(found.st_mode)) return std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = path.parent_path() / target;
    }
    return std::nullopt;
}

// The temporary file is always made anew beside the file it becomes, and no link is followed to it: one left
// in its place is removed, never written through. `rename` puts it in place once it is whole and synced.
template <class Rename>
bool WriteByTemporary(const fs::path& destination, std::string_view text, const Rename& rename) {
    const fs::path temporary = destination.string() + ".tmp";
    constexpr int kAnew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    std::optional<Descriptor> file(std::in_place, temporary, kAnew);
    if (!file->IsOpen() && errno == EEXIST && unlink(temporary.c_str()) == 0) file.emplace(temporary, kAnew);
    if (!file->IsOpen()) return false;
    if (file->WriteAll(text) && file->Sync() && rename(temporary, destination)) return true;
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

// Keeps a damaged file under the first name "STEM.damaged-N" that nothing holds, where `keep` puts it, never
// over anything. A name that already holds it (as `holdsIt` tells from the name and what stands there), given
// at a start that did not live to write over it, is taken again rather than a new one, so that however often
// the game starts on a damaged file it is kept once. None when keeping fails for a reason other than a name
// taken in the meantime.
template <class HoldsIt, class Keep>
std::optional<fs::path> KeepAside(const fs::path& stem, const HoldsIt& holdsIt, const Keep& keep) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", stem.string(), number);
        struct stat found {};
        if (lstat(aside.c_str(), &found) == 0) {
            if (holdsIt(aside, found)) return aside;
            continue;
        }
        if (keep(aside)) return aside;
        if (errno != EEXIST) return std::nullopt;
    }
}

// Writing needs the data folder's lock: two copies of the game never both write there. A folder that could
// not be made or opened at the start is taken at its first write. On a file system that takes no lock at all,
// the game saves as it did before there was one: refusing would lose every save of the run.
struct WritersLock {
    FolderLock lock{Folder().string()};
    // What the log was last told, so that it hears of each refusal once.
    std::optional<FolderLock::State> told;
};

bool MayWrite() {
    using enum FolderLock::State;
    WritersLock& writers = Service<WritersLock>();
    const FolderLock::State state = writers.lock.Take();
    if (state == Unsupported && writers.told != state) {
        Log::Warning(
            "Writing in {} without its lock, which the system refuses ({}): a second copy of the game "
            "on it is not kept off",
            writers.lock.Folder(), writers.lock.Problem());
    } else if (state != Held && state != Unsupported && writers.told != state) {
        Log::Warning("Not writing in {}: it could not be locked ({})", writers.lock.Folder(),
                     writers.lock.Problem());
    }
    writers.told = state;
    return state == Held || state == Unsupported;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The members of a file that is no longer one whole object. It is written one member a line, so each line
// that still holds a whole key and value is kept. A line is whole once a comma or the closing brace follows
// it: the last line of a file cut short may have lost digits.
Data Salvage(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (const auto line = Trimmed(text.substr(start, end - start)); !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    Data members(Data::Kind::Map);
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        if (line.starts_with('{')) line.remove_prefix(1);
        const bool closedBelow = index + 1 < lines.size() && lines[index + 1].starts_with('}');
        const bool ended = line.ends_with(',') || line.ends_with('}');
        if (!ended && !closedBelow) continue;
        if (ended) line.remove_suffix(1);
        const std::optional<Data> member = Data::TryJson("{" + std::string(line) + "}");
        if (!member || !member->IsMap()) continue;
        for (const Data& value : member->Items()) {
            members.Set(value.Key(), value);
        }
    }
    return members;
}

using Preference = std::variant<int, float, std::string>;

// A number that JSON wrote without a point or an exponent is an integer, kept only when it fits one; the rest
// are kept only when a float holds them.
std::optional<Preference> PreferenceIn(const Data& value) {
    if (value.IsString()) return value.Text();
    if (!value.IsScalar()) return {};
    const std::string& text = value.Text();
    if (text.find_first_of(".eE") == std::string::npos) {
        const std::optional<int64_t> whole = ParseLong(text);
        if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
            return {};
        }
        return static_cast<int>(*whole);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const float single = static_cast<float>(number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(single)) return {};
    return single;
}

struct Preferences {
    using Value = Preference;

    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    // Not read from the folder: written only while the folder holds no such file, until a write succeeds.
    bool mustFindNone = false;
    bool toldHeldBack = false;
    bool damaged = false;
    // The bytes of a file of which not everything was kept, until a copy of it is kept beside it.
    std::optional<std::string> unkept;
    bool toldUnkept = false;

    Preferences() {
        const Files::Found found = Files::ReadWhole(kPrefsFile);
        if (found.what == Files::Found::What::TooLarge) {
            // Moved, not copied: the copy could fill the disk. One that cannot be moved is not written over.
            damaged = true;
            const std::optional<std::string> aside = Files::MoveAside(kPrefsFile);
            mustFindNone = !aside;
            Log::Warning("{} is not read, because {}; {}, and the default preferences are used", kPrefsFile,
                         found.problem,
                         aside ? fmt::format("it is kept as {}", *aside) : "it could not be moved aside");
            return;
        }
        if (found.what != Files::Found::What::Text) {
            mustFindNone = true;
            if (found.what == Files::Found::What::Unreadable) {
                Log::Warning("Could not read {} ({}); playing on with the default preferences", kPrefsFile,
                             found.problem);
            }
            return;
        }
        std::optional<Data> json = Data::TryJson(found.text);
        if (!json || !json->IsMap()) {
            json = Salvage(found.text);
            damaged = true;
            unkept = found.text;
            Log::Warning("{} is damaged; kept the {} preferences that could still be read", kPrefsFile,
                         json->Count());
        }
        for (const Data& value : json->Items()) {
            if (const std::optional<Value> kept = PreferenceIn(value)) {
                values[value.Key()] = *kept;
            } else {
                Log::Warning("{} holds \"{}\" as a value of a kind that no preference has; it is left out",
                             kPrefsFile, value.Key());
                unkept = found.text;
            }
        }
    }

    // What the file held and was not kept stays in a copy: made before the file is first written over, and
    // once, however often the game starts on it.
    bool KeepUnkept() {
        if (!unkept) return true;
        if (const std::optional<std::string> aside = Files::CopyAside(kPrefsFile, *unkept)) {
            Log::Warning("The damaged {} is kept as {}", kPrefsFile, *aside);
            unkept.reset();
            return true;
        }
        if (!std::exchange(toldUnkept, true)) {
            Log::Warning("Could not keep the damaged {}; the preferences are not saved over it", kPrefsFile);
        }
        return false;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, const Value& value) {
        const auto [entry, isNew] = values.try_emplace(std::string(key), value);
        changed |= isNew || entry->second != value;
        entry->second = value;
    }

    std::string ToJson() const {
        auto json = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            std::visit([&entry = json[key]](const auto& held) { entry = held; }, value);
        }
        return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    }
};

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Service<Preferences>().Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Service<Preferences>().Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Service<Preferences>().Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Service<Preferences>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Service<Preferences>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Service<Preferences>().Set(key, std::string(value));
}

bool Prefs::Has(std::string_view key) {
    return Service<Preferences>().values.contains(key);
}

bool Prefs::WereDamaged() {
    return Service<Preferences>().damaged;
}

// Preferences that were not read are never written over a file that may hold the player's own: one that
// refused to be read at the start, or one that has appeared since (a folder that could not be looked into,
// or a late home folder).
void Prefs::Save() {
    auto& preferences = Service<Preferences>();
    if (!preferences.changed) return;
    if (preferences.mustFindNone && Files::ReadWhole(kPrefsFile).what != Files::Found::What::Missing) {
        if (!std::exchange(preferences.toldHeldBack, true)) {
            Log::Warning(
                "{} was not read at the start; the preferences are not saved while the folder may hold it",
                kPrefsFile);
        }
        return;
    }
    if (!preferences.KeepUnkept()) return;
    preferences.changed = !Files::Write(kPrefsFile, preferences.ToJson());
    if (preferences.changed) {
        Log::Warning("Could not save the preferences in {}", Folder().string());
    } else {
        preferences.mustFindNone = false;
    }
}

void frame::SavePreferences() {
    Prefs::Save();
}

bool Files::Exists(std::string_view name) {
    // A link counts, whether or not its target is there.
    struct stat found {};
    return lstat((Folder() / name).c_str(), &found) == 0;
}

Files::Found Files::ReadWhole(std::string_view name) {
    return ReadAt(Folder() / name);
}

std::optional<std::string> Files::Read(std::string_view name) {
    Found found = ReadWhole(name);
    if (found.what != Found::What::Text) return std::nullopt;
    return std::move(found.text);
}

// Through a link, the file at its end is replaced by a temporary file beside it.
bool Files::Write(std::string_view name, std::string_view text) {
    std::error_code error;
    fs::create_directories(Folder(), error);
    if (error || !MayWrite()) return false;
    const std::optional<fs::path> destination = Destination(Folder() / name);
    if (!destination) return false;

    return WriteByTemporary(*destination, text, RenameDurably);
}

// Only a regular file is moved, and never over anything else.
bool Files::Rename(std::string_view from, std::string_view to) {
    struct stat found {};
    const fs::path source = Folder() / from;
    if (lstat(source.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return false;
    if (lstat((Folder() / to).c_str(), &found) == 0 && !S_ISREG(found.st_mode)) return false;
    return MayWrite() && RenameDurably(source, Folder() / to);
}

// A moved file keeps its bytes where they were: no copy, which could fill the disk. A file behind a link gets
// a second name instead (a hard link), so that the link stays and the next write through it replaces the file
// it names, as for any linked file; where the folder is on another file system, that name stands beside the
// file.
std::optional<std::string> Files::MoveAside(std::string_view name) {
    const fs::path source = Folder() / name;
    const std::optional<fs::path> file = Destination(source);
    struct stat kept {};
    if (!file || stat(file->c_str(), &kept) != 0 || !MayWrite()) return std::nullopt;
    const auto holdsIt = [&kept](const fs::path&, const struct stat& found) {
        return found.st_dev == kept.st_dev && found.st_ino == kept.st_ino;
    };
    const auto link = [&file](const fs::path& aside) {
        if (::link(file->c_str(), aside.c_str()) != 0) return false;
        Descriptor(aside.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        return true;
    };
    std::optional<fs::path> aside;
    if (*file == source) {
        aside = KeepAside(source, holdsIt,
                          [&source](const fs::path& to) { return RenameOverNothing(source, to); });
    } else if (!(aside = KeepAside(source, holdsIt, link))) {
        aside = KeepAside(*file, holdsIt, link);
    }
    if (!aside) return std::nullopt;
    return aside->parent_path() == source.parent_path() ? aside->filename().string() : aside->string();
}

// The copy is written whole before it takes its name, as any file is, and never over anything.
std::optional<std::string> Files::CopyAside(std::string_view name, std::string_view text) {
    if (!MayWrite()) return std::nullopt;
    const auto holdsIt = [text](const fs::path& aside, const struct stat&) {
        const Found found = ReadAt(aside);
        return found.what == Found::What::Text && found.text == text;
    };
    const auto copy = [text](const fs::path& aside) {
        return WriteByTemporary(aside, text, RenameOverNothing);
    };
    const std::optional<fs::path> aside = KeepAside(Folder() / name, holdsIt, copy);
    if (!aside) return std::nullopt;
    return aside->filename().string();
}

void Files::Delete(std::string_view name) {
    if (MayWrite()) unlink((Folder() / name).c_str());
}

}  // namespace engine
