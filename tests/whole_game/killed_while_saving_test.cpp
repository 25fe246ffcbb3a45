/*
 * Checks that a SIGKILL at an arbitrary moment of saving leaves a profile that loads whole. A
 * forked child raises the gold, saves, then reports the sum through a pipe; the parent kills it
 * and starts the game on the files left behind. Progress carries over from one kill to the next.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/io/storage.h"
#include "profile/save_file.h"
#include "profile/user.h"
#include "save_abuse.h"

namespace game {
namespace {

class KilledWhileSaving : public SaveAbuse {
protected:
    // Earns and saves without end, and reports each sum once it has been written.
    [[noreturn]] void SaveForEver(int reports) {
        try {
            driver.Start();
            for (User& user = *User::Instance();;) {
                // Ruby takes the gold's value, so one number describes the whole expected profile:
                // 123456 and 780 both become 123457.
                const int gold = user.mRuby = user.mGold += 1;
                Prefs::SetInt("earned", gold);
                Prefs::Save();
                user.OnApplicationPause(true);
                if (write(reports, &gold, sizeof gold) != sizeof gold) break;
            }
        } catch (const std::exception&) {
        }
        // Also ends the child when saving throws, so it never returns into the parent's test run;
        // the exit then fails the SIGKILL check.
        _exit(1);
    }

    // Runs such a game in a process of its own, kills it this long after its first save, and answers the last
    // sum that it reported.
    int RunAndKill(int microseconds) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t game = fork();
        if (game < 0) throw std::runtime_error("no process");
        if (game == 0) {
            close(ends[0]);
            SaveForEver(ends[1]);
        }
        // While the parent held a write end, the draining loop below would never meet the end of
        // the pipe.
        close(ends[1]);

        int saved = -1;
        const auto readReport = [&] { return read(ends[0], &saved, sizeof saved) == sizeof saved; };
        if (readReport()) usleep(microseconds);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Reports written before the kill are still in the pipe; the last one read wins.
        while (readReport()) {
        }
        close(ends[0]);
        return saved;
    }
};

TEST_F(KilledWhileSaving, TheNextStartHasTheLastWholeProfile) {
    const std::string veteran = ReadFile("tests/profile/saves/veteran.dat");
    Put("user.dat", veteran);
    Do("online off");
    std::mt19937 dice(1);
    const int kills = Setting("ABUSE_RUNS", 20);
    int midWrite = 0;
    for (int run = 0; run < kills; ++run) {
        const int saved = RunAndKill(static_cast<int>(dice() % 20'000));
        midWrite += std::filesystem::exists(PathOf("user.dat.tmp"));

        driver.Start();
        const int gold = User::Instance()->mGold;
        // The kill can fall between the save and its report, so after 123460 was reported 123461
        // is valid too.
        ASSERT_TRUE(gold == saved || gold == saved + 1) << gold << " after " << saved << " was saved";
        ASSERT_EQ(SaveFile::Text(*User::Instance()),
                  Replace(veteran, R"(123456,"ruby":780)", fmt::format(R"({0},"ruby":{0})", gold)));
        // Prefs are saved before the profile, so they may be ahead of the report but not behind
        // it.
        ASSERT_GE(Prefs::GetInt("earned"), saved);
        driver.Quit();
    }
    EXPECT_EQ(driver.errors.Count("[Save]"), 0);
    fmt::print("{} kills, {} of them with the profile half written\n", kills, midWrite);
}

}  // namespace
}  // namespace game
