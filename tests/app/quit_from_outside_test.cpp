// The real program, ended from outside while a save waits for its delay: the quit's save must hold it.
#include <X11/Xlib.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The time that the test's time service tells, and the end of its day: the day that the veteran's quests
// roll over to.
constexpr int64_t kServerTime = 1800000000;
constexpr int64_t kEndOfThatDay = 1800057600;

std::string ReadFile(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

bool Readable(int descriptor, std::chrono::milliseconds patience) {
    pollfd wanted{descriptor, POLLIN, 0};
    return poll(&wanted, 1, static_cast<int>(patience.count())) == 1;
}

// A time service on loopback that answers the first request it gets.
class TimeService {
public:
    TimeService() {
        const LoopbackListener listener = ListenOnLoopback();
        socket_ = listener.socket;
        url = listener.url;
    }
    ~TimeService() { close(socket_); }

    // Whether a request came in time and was answered.
    bool Answer() {
        if (!Readable(socket_, 60s)) return false;
        const int client = accept(socket_, nullptr, nullptr);
        std::string request;
        char byte;
        while (!request.ends_with("\r\n\r\n") && Readable(client, 10s) && read(client, &byte, 1) == 1) {
            request += byte;
        }
        const std::string body = fmt::format(R"({{"unixtime":{}}})", kServerTime);
        const std::string answer =
            fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        const bool sent = send(client, answer.data(), answer.size(), MSG_NOSIGNAL) == std::ssize(answer);
        close(client);
        return sent;
    }

    std::string url;

private:
    int socket_ = -1;
};

// A program of its own, ended at the latest with the test.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log) {
        pid_ = fork();
        if (pid_ != 0) return;
        for (const std::string& setting : environment) {
            putenv(strdup(setting.c_str()));
        }
        freopen(log.c_str(), "w", stderr);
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
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void Signal(int number) const { kill(pid_, number); }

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
    std::optional<int> status_;
};

class QuitFromOutside : public testing::Test {
protected:
    std::string SavePath() const { return data_.Path() + "/user.dat"; }

    // Plays on the veteran's save until the time service has answered and the rollover is waiting to be
    // written, then `end`s the game. Answers whether the game ended well, with the rollover in its save.
    // Tries again, waiting longer, when the answer had not yet been taken, or was written already.
    void PlayAndEnd(const std::vector<std::string>& environment, const std::function<void(Process&)>& end) {
        const std::string veteran = ReadFile("tests/profile/saves/veteran.dat");
        ASSERT_FALSE(veteran.empty());
        bool shown = false;
        for (const auto wait : {30ms, 60ms, 100ms}) {
            SCOPED_TRACE(wait.count());
            std::filesystem::remove_all(data_.Path() + "/");
            std::filesystem::create_directories(data_.Path());
            std::ofstream(SavePath()) << veteran;
            TimeService service;
            std::vector<std::string> settings = environment;
            settings.push_back("no_proxy=127.0.0.1");
            settings.push_back("LSAN_OPTIONS=suppressions=tests/app/display_leaks.supp");
            Process game({DUNMARROW_PROGRAM, "--data", data_.Path(), "--time-service", service.url}, settings,
                         log_.Path() + "/stderr");
            ASSERT_TRUE(service.Answer()) << ReadFile(log_.Path() + "/stderr");
            std::this_thread::sleep_for(wait);
            const bool written = ReadFile(SavePath()) != veteran;
            end(game);

            const std::optional<int> status = game.Wait(30s);
            ASSERT_TRUE(status) << "the game did not end";
            ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
            ASSERT_EQ(WEXITSTATUS(*status), 0) << ReadFile(log_.Path() + "/stderr");
            const std::string saved = ReadFile(SavePath());
            const bool rolledOver = saved.find(fmt::format(R"("dlquest":{{"info":"{}=0=0=0=20")",
                                                           kEndOfThatDay)) != std::string::npos;
            ASSERT_TRUE(rolledOver || saved == veteran) << saved;
            if (rolledOver && !written) {
                shown = true;
                break;
            }
        }
        EXPECT_TRUE(shown) << "the rollover was never caught between the answer and its write";
    }

    TempFolder data_;
    TempFolder log_;
};

TEST_F(QuitFromOutside, TheTerminalHangingUpSavesAtOnce) {
    PlayAndEnd({"SDL_VIDEODRIVER=offscreen"}, [](Process& game) { game.Signal(SIGHUP); });
}

TEST_F(QuitFromOutside, ADataFolderThatCannotBeMadeIsNoReasonNotToPlay) {
    // A folder whose parent is a file: as a home folder that is not there yet, also for root.
    const std::string blocker = data_.Path() + "/home";
    std::ofstream(blocker) << "not a folder";
    Process game({DUNMARROW_PROGRAM, "--data", blocker + "/dunmarrow"},
                 {"SDL_VIDEODRIVER=offscreen", "LSAN_OPTIONS=suppressions=tests/app/display_leaks.supp"},
                 log_.Path() + "/stderr");
    ASSERT_FALSE(game.Wait(3s)) << ReadFile(log_.Path() + "/stderr");
    game.Signal(SIGTERM);
    const std::optional<int> status = game.Wait(30s);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << ReadFile(log_.Path() + "/stderr");
    EXPECT_NE(ReadFile(log_.Path() + "/stderr").find("Could not read user.dat"), std::string::npos);
    EXPECT_EQ(ReadFile(blocker), "not a folder");
}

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

    // Destroys the top-level window of that title, as another program can, or closes the connection of the
    // program that made it, as a window manager's forced close does; answers whether there was one.
    bool Destroy(const std::string& title, bool itsConnection = false) {
        ::Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        bool found = false;
        for (unsigned child = 0; child < count; ++child) {
            char* name = nullptr;
            if (XFetchName(display_, children[child], &name) && name) {
                if (title == name) {
                    itsConnection ? XKillClient(display_, children[child])
                                  : XDestroyWindow(display_, children[child]);
                    found = true;
                }
                XFree(name);
            }
        }
        if (children) XFree(children);
        XSync(display_, False);
        return found;
    }

    std::string name;

private:
    pid_t server_ = -1;
    Display* display_ = nullptr;
};

TEST_F(QuitFromOutside, AWindowDestroyedByAnotherProgramSavesAtOnce) {
    VirtualDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << "Xvfb could not be started";
    PlayAndEnd({"DISPLAY=" + display.name}, [&](Process&) { EXPECT_TRUE(display.Destroy("Dunmarrow")); });
}

TEST_F(QuitFromOutside, AConnectionToTheDisplayClosedByAnotherProgramSavesAtOnce) {
    VirtualDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << "Xvfb could not be started";
    PlayAndEnd({"DISPLAY=" + display.name},
               [&](Process&) { EXPECT_TRUE(display.Destroy("Dunmarrow", true)); });
}

}  // namespace
