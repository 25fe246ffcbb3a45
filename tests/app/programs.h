#pragma once

// The real programs, started by a test as a player or a script would, and a display of their own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace programs {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline std::string ReadFile(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

inline bool Readable(int descriptor, std::chrono::milliseconds patience) {
    pollfd wanted{descriptor, POLLIN, 0};
    return poll(&wanted, 1, static_cast<int>(patience.count())) == 1;
}

// A program of its own, ended at the latest with the test. Its standard error goes to `log`, its standard
// output to `log` with ".out" added, and its standard input comes from `Send`, until `CloseInput`.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log) {
        int input[2];
        if (pipe(input) != 0) return;
        pid_ = fork();
        if (pid_ != 0) {
            close(input[0]);
            input_ = input[1];
            return;
        }
        close(input[1]);
        dup2(input[0], STDIN_FILENO);
        close(input[0]);
        for (const std::string& setting : environment) {
            putenv(strdup(setting.c_str()));
        }
        freopen(log.c_str(), "w", stderr);
        freopen((log + ".out").c_str(), "w", stdout);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() {
        CloseInput();
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Signal(int number) const { kill(pid_, number); }

    void Send(const std::string& text) const {
        if (input_ >= 0 && write(input_, text.data(), text.size()) != std::ssize(text)) {
            ADD_FAILURE() << "could not send " << text;
        }
    }

    void CloseInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    // The status of its end, or none when it did not end in time.
    std::optional<int> Wait(std::chrono::seconds patience) {
        for (const auto giveUp = Clock::now() + patience; !status_ && Clock::now() < giveUp;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
            } else {
                std::this_thread::sleep_for(10ms);
            }
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    std::optional<int> status_;
};

// A display of its own, with no window manager.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(ends[0]);
            const std::string descriptor = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "1280x2000x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        std::string number;
        char digit;
        while (Readable(ends[0], 10s) && read(ends[0], &digit, 1) == 1 && digit != '\n') {
            number += digit;
        }
        close(ends[0]);
        if (!number.empty()) name = ":" + number;
        if (!name.empty()) display_ = XOpenDisplay(name.c_str());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    bool IsOpen() const { return display_ != nullptr; }

    // Whether a top-level window of that title is shown.
    bool Shows(const std::string& title) {
        return ForEachTitled(title, [](::Window) {});
    }

    // Destroys the top-level window of that title, as another program can, or closes the connection of the
    // program that made it, as a window manager's forced close does; answers whether there was one.
    bool Destroy(const std::string& title, bool itsConnection = false) {
        const bool found = ForEachTitled(title, [&](::Window window) {
            itsConnection ? XKillClient(display_, window) : XDestroyWindow(display_, window);
        });
        XSync(display_, False);
        return found;
    }

    std::string name;

private:
    template <class Action>
    bool ForEachTitled(const std::string& title, const Action& action) {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        bool found = false;
        for (unsigned child = 0; child < count; ++child) {
            // In whichever encoding: the titles looked for are plain ASCII.
            XTextProperty name{};
            if (XGetWMName(display_, children[child], &name) && name.value) {
                if (title == std::string_view(reinterpret_cast<const char*>(name.value), name.nitems)) {
                    action(children[child]);
                    found = true;
                }
                XFree(name.value);
            }
        }
        if (children) XFree(children);
        return found;
    }

    pid_t server_ = -1;
    Display* display_ = nullptr;
};

}  // namespace programs
