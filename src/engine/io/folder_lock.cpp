/*
 * Keeps a folder for one process through `flock`, shared among the locks within that process.
 * `Take` opens the folder, looks in a guarded list for a hold on the same one, and asks the system
 * for the lock when it finds none. The outcome is a state with a problem text.
 */
#include "engine/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace engine {

// A descriptor of the folder, locked. Closing the last descriptor of it lets go; so does the end of the
// process. It is closed on exec, so that a browser the game opens does not keep the folder after the game.
struct FolderLock::Hold {
    dev_t device;
    ino_t node;
    int descriptor;

    Hold(dev_t device, ino_t node, int descriptor) : device(device), node(node), descriptor(descriptor) {}
    Hold(const Hold&) = delete;
    ~Hold() { close(descriptor); }
};

namespace {

std::mutex holdsGuard;

}  // namespace

std::vector<std::weak_ptr<const FolderLock::Hold>>& FolderLock::Holds() {
    // Weak, so that the list itself keeps no folder locked.
    static std::vector<std::weak_ptr<const Hold>> holds;
    return holds;
}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
    Take();
}

FolderLock FolderLock::MadeAndHeld(std::string folder) {
    std::error_code unusable;
    // A failure here is left to `Take`, whose `open` then reports it.
    std::filesystem::create_directories(folder, unusable);
    return FolderLock(std::move(folder));
}

FolderLock::FolderLock(FolderLock&&) noexcept = default;
FolderLock& FolderLock::operator=(FolderLock&&) noexcept = default;
FolderLock::~FolderLock() = default;

FolderLock::State FolderLock::Take() {
    // After an earlier failure a call tries again from the start.
    if (state_ == State::Held) return state_;
    const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat identity {};
    if (descriptor < 0 || fstat(descriptor, &identity) != 0) {
        problem_ = std::strerror(errno);
        if (descriptor >= 0) close(descriptor);
        return state_ = State::Unavailable;
    }

    const std::scoped_lock guard(holdsGuard);
    std::erase_if(Holds(), [](const auto& hold) { return hold.expired(); });
    for (const auto& weak : Holds()) {
        auto held = weak.lock();
        // Device and inode identify the folder, so two spellings of its path share one hold.
        // Without this search the process would be refused by its own lock, since `flock` belongs
        // to each separate opening; for the same reason, closing the new descriptor leaves the
        // held lock in place.
        if (held && held->device == identity.st_dev && held->node == identity.st_ino) {
            close(descriptor);
            hold_ = std::move(held);
            problem_.clear();
            return state_ = State::Held;
        }
    }
    int locked;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // `close` may change `errno`, so the reason is kept first.
        const int reason = errno;
        close(descriptor);
        if (reason == EWOULDBLOCK) {
            problem_ = "another process holds it";
            return state_ = State::HeldElsewhere;
        }
        problem_ = std::strerror(reason);
        return state_ = State::Unsupported;
    }
    // From here the hold owns the descriptor and closes it when the last lock sharing it goes.
    auto hold = std::make_shared<Hold>(identity.st_dev, identity.st_ino, descriptor);
    Holds().push_back(hold);
    hold_ = std::move(hold);
    problem_.clear();
    return state_ = State::Held;
}

}  // namespace engine
