// The real program, ended from outside while a save waits for its delay: the quit's save must hold it.
#include <fmt/core.h>
#include <sys/socket.h>

#include <filesystem>
#include <functional>

#include "programs.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using namespace programs;

// The time that the test's time service tells, and the end of its day: the day that the veteran's quests
// roll over to.
constexpr int64_t kServerTime = 1800000000;
constexpr int64_t kEndOfThatDay = 1800057600;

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
