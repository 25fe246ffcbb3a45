// One copy of the game to a data folder: a second one, the game or the driver, says so and writes nothing,
// and a copy that was killed leaves nothing behind that stops the next.
#include <filesystem>
#include <map>

#include "programs.h"
#include "support/temp_folder.h"

namespace {

using namespace programs;
namespace fs = std::filesystem;

constexpr std::string_view kAlreadyRunning = "the game is already running with the save in ";

class OneCopy : public testing::Test {
protected:
    OneCopy() {
        std::ofstream(data_.Path() + "/user.dat") << ReadFile("tests/profile/saves/veteran.dat");
        std::ofstream(data_.Path() + "/prefs.json") << "{\n  \"SaveTutorial\": \"FinishTutorial\"\n}\n";
    }

    // Every file of the folder, with its bytes and the time it was last changed.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> Files() const {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& file : fs::directory_iterator(data_.Path())) {
            files[file.path().filename()] = {ReadFile(file.path()), file.last_write_time()};
        }
        return files;
    }

    std::string Log(const std::string& name) const { return ReadFile(log_.Path() + "/" + name); }

    // The driver, playing on the folder until its script, its standard input, ends; once it has started.
    std::unique_ptr<Process> StartDriver(const std::string& name) {
        auto driver =
            std::make_unique<Process>(std::vector<std::string>{DUNMARROW_DRIVER, "--data", data_.Path(), "-"},
                                      std::vector<std::string>{}, log_.Path() + "/" + name);
        driver->Send("online off\nstart\nstate\n");
        for (const auto giveUp = Clock::now() + 60s; Log(name + ".out").empty() && Clock::now() < giveUp;) {
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_NE(Log(name + ".out"), "") << Log(name);
        return driver;
    }

    // Runs a second copy to its end, which must be a refusal that leaves the folder as it was.
    void ExpectRefused(
        const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        const std::function<void()>& whileShown = [] {}) {
        const auto before = Files();
        std::vector<std::string> settings = environment;
        settings.push_back("LSAN_OPTIONS=suppressions=tests/app/display_leaks.supp");
        Process second(arguments, settings, log_.Path() + "/second");
        second.Send("start\n");
        second.CloseInput();
        whileShown();
        const std::optional<int> status = second.Wait(60s);
        ASSERT_TRUE(status) << "the second copy did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << Log("second");
        EXPECT_NE(Log("second").find(kAlreadyRunning), std::string::npos) << Log("second");
        EXPECT_EQ(Files(), before);
    }

    TempFolder data_;
    TempFolder log_;
};

TEST_F(OneCopy, ASecondCopyOnTheSameFolderSaysSoAndWritesNothing) {
    const std::string veteran = ReadFile("tests/profile/saves/veteran.dat");
    const std::unique_ptr<Process> first = StartDriver("first");
    {
        SCOPED_TRACE("the driver");
        ExpectRefused({DUNMARROW_DRIVER, "--data", data_.Path(), "-"}, {});
    }
    {
        SCOPED_TRACE("the game");
        ExpectRefused({DUNMARROW_PROGRAM, "--data", data_.Path()}, {"SDL_VIDEODRIVER=offscreen", "DISPLAY="});
    }

    first->CloseInput();
    const std::optional<int> status = first->Wait(60s);
    ASSERT_TRUE(status) << "the first copy did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Log("first");
    EXPECT_EQ(ReadFile(data_.Path() + "/user.dat"), veteran);
}

TEST_F(OneCopy, WithADisplayTheSecondCopySaysSoInABoxThatClosesByItself) {
    VirtualDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << "Xvfb could not be started";
    const std::unique_ptr<Process> first = StartDriver("first");
    ExpectRefused({DUNMARROW_PROGRAM, "--data", data_.Path()}, {"DISPLAY=" + display.name}, [&] {
        bool shown = false;
        for (const auto giveUp = Clock::now() + 10s; !shown && Clock::now() < giveUp;) {
            std::this_thread::sleep_for(50ms);
            shown = display.Shows("Dunmarrow");
        }
        EXPECT_TRUE(shown) << "no box was shown";
    });
    // Nor is anything of it left behind.
    EXPECT_FALSE(display.Shows("Dunmarrow"));
}

TEST_F(OneCopy, ACopyStartedAfterTheFirstWasKilledPlaysAndSaves) {
    const std::unique_ptr<Process> first = StartDriver("first");
    first->Signal(SIGKILL);
    ASSERT_TRUE(first->Wait(30s));

    Process next({DUNMARROW_DRIVER, "--data", data_.Path(), "-"}, {}, log_.Path() + "/next");
    next.Send("pref timeshowfull 31\nonline off\nstart\nwait 1\n");
    next.CloseInput();
    const std::optional<int> status = next.Wait(60s);
    ASSERT_TRUE(status) << "the next copy did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Log("next");
    EXPECT_NE(ReadFile(data_.Path() + "/prefs.json").find("\"timeshowfull\": 31"), std::string::npos);
}

}  // namespace
