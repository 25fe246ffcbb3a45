#pragma once

#include <optional>
#include <string>

#include "framework/core/text_keys.h"
#include "framework/game.h"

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

    // False, with `user` untouched, when there is no usable file. What user.dat cannot give is taken from
    // user.dat.last, and only what neither gives is left with a new player's values; a number that neither
    // holds at all reads as 0.
    bool Load(User& user);
    // A failure is logged and leaves the last good file.
    void Write(const User& user);

    // What the player should be told about saving and has not been told yet.
    std::optional<TextKey> TakeNotice();

private:
    bool ReadProfile(User& user, std::string_view name, const Data& save, const Data* backup);
    bool ReadScalars(User& user, std::string_view name, const Data& save, const Data* backup, Data& used);
    bool Blocked(std::string_view name, const std::string& problem);
    bool FindsNoSave();
    bool WriteBoth(const std::string& text);
    bool MayReplaceBackup();
    void KeepDamaged(const std::string& text);
    bool MoveDamaged();
    static bool SetAside(std::string_view name, const std::string& text);
    static bool MoveAside(std::string_view name);
    // Whether a damaged file is kept under that name, which the log hears.
    static bool Kept(std::string_view name, const std::optional<std::string>& aside);

    // The profile was not read from the folder, so it may not be written over anything found there.
    bool mustFindNoSave_ = false;
    // A file that could not be read stands where the profile belongs: nothing is saved.
    bool blocked_ = false;
    // A damaged user.dat that could not yet be kept under another name, and its bytes.
    std::optional<std::string> damaged_;
    // A user.dat too large to be a save, which is moved aside, not copied, before anything takes its place.
    bool moveDamaged_ = false;
    // What user.dat holds, when that is a whole profile.
    std::string lastGood_;
    // What user.dat.last holds, when known.
    std::optional<std::string> backup_;
    // False while user.dat.last holds something other than a whole profile: it is kept under another name
    // before it is written over.
    bool backupWhole_ = true;
    // user.dat.last is too large to be a save: it is moved aside, not copied, before it is written over.
    bool backupTooLarge_ = false;
    // user.dat.last was there but could not be read: it is never written over.
    bool backupUnread_ = false;
    // Since the last write that succeeded; the player hears of it once.
    bool failing_ = false;
    std::optional<TextKey> notice_;
};

}  // namespace game
