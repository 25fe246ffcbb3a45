#pragma once

#include <string>

namespace game {

class User;

// The profile on disk, user.dat. It is the player's only copy, so a write is all or nothing, and a file that
// cannot be loaded is kept under another name before anything takes its place.
class SaveFile {
public:
    static constexpr std::string_view kFileName = "user.dat";

    // The whole file, as `Write` would leave it now.
    static std::string Text(const User& user);

    // False, with `user` untouched, when there is no usable file.
    bool Load(User& user);
    // A failure is logged and leaves the last good file.
    void Write(const User& user);

private:
    bool SetAside();

    // An unusable file still stands where the profile belongs.
    bool inTheWay_ = false;
};

}  // namespace game
