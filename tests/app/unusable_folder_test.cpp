// A data folder that cannot be made or opened at the start is no reason not to play, for the game or for the
// driver: both play on, and are told that nothing can be saved.
#include <filesystem>

#include "programs.h"
#include "support/temp_folder.h"

namespace {

using namespace programs;
namespace fs = std::filesystem;

struct UnusableFolder {
    const char* what;
    // Makes the folder's case under `root` and answers the path to give as `--data`.
    std::string (*make)(const std::string& root);
};

const UnusableFolder kFolders[] = {
    {"a link to a drive not mounted yet",
     [](const std::string& root) {
         fs::create_directory_symlink(root + "/not-mounted", root + "/data");
         return root + "/data";
     }},
    {"a folder under a file",
     [](const std::string& root) {
         std::ofstream(root + "/file") << "not a folder";
         return root + "/file/data";
     }},
};

class UnusableDataFolder : public testing::TestWithParam<UnusableFolder> {
protected:
    std::string Log() const { return ReadFile(log_.Path() + "/stderr"); }

    // Runs the driver on `folder` with this script and answers its exit code; -1 when it did not end.
    int Drive(const std::string& folder, const std::string& script) {
        Process driver({DUNMARROW_DRIVER, "--data", folder, "-"}, {}, log_.Path() + "/stderr");
        driver.Send(script);
        driver.CloseInput();
        const std::optional<int> status = driver.Wait(60s);
        if (!status) return -1;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    TempFolder root_;
    TempFolder log_;
};

TEST_P(UnusableDataFolder, TheDriverPlaysOnIt) {
    const std::string folder = GetParam().make(root_.Path());
    EXPECT_EQ(Drive(folder, "allow-error \"Could not\"\nonline off\nstart\nwait 2\nstate\n"), 0) << Log();
    // It played: the film of a new player's first start is on the screen.
    EXPECT_NE(ReadFile(log_.Path() + "/stderr.out").find(R"("scene":"Start")"), std::string::npos) << Log();
}

// A script that starts from a save of its own cannot have it there: it is told so, rather than played on as
// a new player.
TEST_P(UnusableDataFolder, TheDriverFailsToStartFromASaveThere) {
    const std::string folder = GetParam().make(root_.Path());
    EXPECT_EQ(Drive(folder, "allow-error \"Could not\"\nsave tests/saves/late.dat\nstart\nstate\n"), 1)
        << Log();
    EXPECT_NE(Log().find("line 2: save tests/saves/late.dat: cannot write " + folder + "/user.dat"),
              std::string::npos)
        << Log();
    EXPECT_EQ(ReadFile(log_.Path() + "/stderr.out"), "");
}

TEST_P(UnusableDataFolder, TheGamePlaysOnItUntilItIsEnded) {
    const std::string folder = GetParam().make(root_.Path());
    Process game(
        {DUNMARROW_PROGRAM, "--data", folder},
        {"SDL_VIDEODRIVER=offscreen", "DISPLAY=", "LSAN_OPTIONS=suppressions=tests/app/display_leaks.supp"},
        log_.Path() + "/stderr");
    ASSERT_FALSE(game.Wait(3s)) << "the game ended by itself:\n" << Log();
    game.Signal(SIGTERM);
    const std::optional<int> status = game.Wait(60s);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Log();
}

INSTANTIATE_TEST_SUITE_P(Folders, UnusableDataFolder, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<UnusableFolder>& info) {
                             std::string name;
                             for (const char* letter = info.param.what; *letter; ++letter) {
                                 if (std::isalnum(static_cast<unsigned char>(*letter))) name += *letter;
                             }
                             return name;
                         });

}  // namespace
