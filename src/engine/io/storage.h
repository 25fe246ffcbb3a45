#pragma once

#include <optional>
#include <string>

namespace engine {

// Small settings that outlast the run. A key of another kind reads as the fallback; a damaged file keeps the
// keys that can still be read. A file that refuses to be read leaves the defaults, and is not saved over.
namespace Prefs {
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
// Whether the file read at the start was damaged, so that keys may have been lost with it.
bool WereDamaged();
// The engine also saves when the app goes to the background or quits.
void Save();
}  // namespace Prefs

// Whole files in the data folder, by name ("user.dat").
namespace Files {

// No file of the data folder is read past this many bytes. The game's largest saves hold some 12 KB and its
// preferences less than one, so a file of more than 300 times that is none that the game wrote: a sparse file
// of gigabytes, say, which read whole would cost the start seconds and all the memory there is. The densest
// file of this size, half a million members that the game does not know, adds some 0.4 s to the start.
constexpr size_t kLargestFile = 4 << 20;

// What a reading found. `Missing` only when the folder could be looked into and holds no such file (or there
// is no folder yet); a file or folder that is there but refuses to be read is `Unreadable`, and so is
// anything that is no regular file (a pipe, a device, a folder) and a link to nothing. A link to a file is
// followed. A regular file larger than `kLargestFile`, also one that grows past it while it is read, is
// `TooLarge`, and its text is not kept; one that refuses to be opened is `Unreadable` however large it is.
struct Found {
    enum class What { Text, Missing, Unreadable, TooLarge };

    What what = What::Missing;
    std::string text;
    // The system's reason, when unreadable.
    std::string problem;
};

// A link counts, also one to nothing.
bool Exists(std::string_view name);
Found ReadWhole(std::string_view name);
// The text only when the whole file could be read.
std::optional<std::string> Read(std::string_view name);
// All or nothing, even across a crash: a temporary file, a sync, a rename. Through a link, the file that it
// names is replaced and the link stays. False when it failed, when the name stands for no regular file, and
// while another process holds the folder (see FolderLock).
[[nodiscard]] bool Write(std::string_view name, std::string_view text);
[[nodiscard]] bool Rename(std::string_view from, std::string_view to);
// Keeps a damaged file under the first name "NAME.damaged-N" that nothing holds, never over anything, without
// copying a byte: a file too large to be copied is kept so. A file is moved; the file behind a link gets that
// name as a second one (beside it, where the folder is on another file system), and the link stays. A name
// that already holds the file is taken again. That name, or none when there is no regular file, or it could
// not be kept.
std::optional<std::string> MoveAside(std::string_view name);
// Keeps `text`, what a damaged file held, as a copy under the first name "NAME.damaged-N" that nothing holds,
// never over anything; a name that already holds the same bytes is taken again. That name, or none when it
// could not be written (see `Write`).
std::optional<std::string> CopyAside(std::string_view name, std::string_view text);
void Delete(std::string_view name);
}  // namespace Files

}  // namespace engine
