#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Keeps a data folder to one running copy of the game, so that two copies never write their own profiles
// over each other's. The hold is the system's lock on the folder itself: it needs no right to write there,
// leaves no file behind, and ends with the process however that ends, a kill included.
//
// Holders in one process share one hold, which lasts until the last of them is gone.
class FolderLock {
public:
    enum class State {
        Held,
        // Another process holds the folder: another copy of the game plays on it.
        HeldElsewhere,
        // There is no such folder yet, or it cannot be opened; `Problem` says why.
        Unavailable,
        // The folder is there, but its file system takes no lock on it (a network drive, which locks only
        // what is open for writing, and a folder never is): nothing can keep a second copy off it.
        Unsupported,
    };

    // Tries at once.
    explicit FolderLock(std::string folder);
    // The data folder of a game about to start: made where it is missing, then held. One that cannot be made
    // or opened yet (a link to a drive not mounted yet, a home folder that comes late, a path through a file)
    // is no reason not to play: its lock is Unavailable, and the first write there takes it.
    static FolderLock MadeAndHeld(std::string folder);
    FolderLock(FolderLock&&) noexcept;
    FolderLock& operator=(FolderLock&&) noexcept;
    ~FolderLock();

    // Tries again unless the folder is held already: one that could not be opened may be there now, and
    // another copy may have ended.
    State Take();
    State GetState() const { return state_; }
    const std::string& Folder() const { return folder_; }
    const std::string& Problem() const { return problem_; }

private:
    struct Hold;
    // The holds of this process, by the folder's identity rather than its name: two names of one folder are
    // one folder.
    static std::vector<std::weak_ptr<const Hold>>& Holds();

    std::string folder_;
    std::shared_ptr<const Hold> hold_;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace engine
