#pragma once

#include <optional>
#include <string>

#include "framework/core/text_keys.h"

namespace game {

class User;

// The profile on disk, user.dat. It is the player's only copy, so a write is all or nothing, the save before
// it is kept whole beside it, and a file that cannot be loaded is kept under another name before anything
// takes its place. Nothing is written over a file that could not be read.
class SaveFile {
public:
    static constexpr std::string_view kFileName = "user.dat";
    // The save before the last one, for when the last one is not whole.
    static constexpr std::string_view kBackupName = "user.dat.last";

    // The whole file, as `Write` would leave it now.
    static std::string Text(const User& user);

    // False, with `user` untouched, when there is no usable file. A damaged section is left with a new
    // player's values.
    bool Load(User& user);
    // A failure is logged and leaves the last good file.
    void Write(const User& user);

    // What the player should be told about saving and has not been told yet.
    std::optional<TextKey> TakeNotice();

private:
    bool LoadFrom(User& user, std::string_view name, const std::string& text);
    bool Blocked(std::string_view name, const std::string& problem);
    bool FindsNoSave();
    bool WriteBoth(const std::string& text);
    void KeepDamaged(const std::string& text);
    bool SetAside();

    // The profile was not read from the folder, so it may not be written over anything found there.
    bool mustFindNoSave_ = false;
    // A file that could not be read stands where the profile belongs: nothing is saved.
    bool blocked_ = false;
    // A damaged file that could not yet be kept under another name, and its bytes.
    std::optional<std::string> damaged_;
    // What user.dat holds, when that is a whole profile.
    std::string lastGood_;
    // What user.dat.last holds, when known.
    std::optional<std::string> backup_;
    // Since the last write that succeeded; the player hears of it once.
    bool failing_ = false;
    std::optional<TextKey> notice_;
};

}  // namespace game
