/*
 * Plays the game over folders in which a file, or the folder itself, has lost its permissions, and
 * checks that what could not be read is neither replaced nor moved. A test lays out its files with
 * Folder, takes permissions away with chmod, plays through AsPlayer and then compares what is on
 * disk. Under root the play runs in a forked child as another user, so the profile and the game's
 * errors are checked inside the lambda, and the parent learns the outcome from the exit code and
 * the files.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "drive/script.h"
#include "engine/io/content.h"
#include "engine/io/storage.h"
#include "profile/save_file.h"
#include "profile_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The preferences of a player who has finished the tutorial and agreed to the policy.
constexpr std::string_view kPlayersPrefs =
    "{\n  \"SaveTutorial\": \"FinishTutorial\",\n  \"key_policy_x\": 1\n}\n";

// The game's content where the player may read it, whatever folder the build lies in: a copy, made once.
const std::string& PlayersContent() {
    static const TempFolder copy;
    // Runs on the first call, which SetUp makes in the parent before a fork, so the children find
    // the copy ready instead of making their own.
    static const std::string content = [] {
        const std::string path = copy.Path() + "/content";
        fs::copy("content", path, fs::copy_options::recursive);
        // The outer folder is opened too: another user needs the execute bit on each folder along
        // a path to get through it.
        fs::permissions(copy.Path(), fs::perms(0755));
        fs::permissions(path, fs::perms(0755));
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
        }
        return path;
    }();
    return content;
}

// A player's files that refuse to be read or written. Permissions do not hold for root, which CI runs as, so
// there the game is played by another user in a process of its own.
class Unreadable : public ProfileTest {
protected:
    void SetUp() override {
        // Without root, permissions already bind the test's own user, so player_ stays empty and
        // AsPlayer plays in this process.
        if (geteuid() != 0) return;
        const passwd* player = getpwnam("nobody");
        if (!player) GTEST_SKIP() << "These need a user other than root to play, and there is no \"nobody\"";
        player_ = {player->pw_uid, player->pw_gid};
        PlayersContent();
        // The player's folders stand in the test's.
        chmod(root_.Path().c_str(), 0711);
    }

    // A folder of the player's own; with a copy of the veteran's save, under this name, when asked, and the
    // player's preferences beside it.
    std::string Folder(const std::string& name, bool withSave, const std::string& save = "user.dat",
                       bool withPrefs = false) const {
        const std::string path = root_.Path() + "/" + name;
        fs::create_directory(path);
        if (withSave) std::ofstream(path + "/" + save) << Veteran();
        if (withPrefs) std::ofstream(path + "/prefs.json") << kPlayersPrefs;
        // Files made by root belong to root. The player must own them, so that the modes set by
        // the tests decide what is refused, and not the ownership. A file that a test adds after
        // this call has to be handed over by the test itself.
        if (player_) {
            for (const std::string& file : {path, path + "/" + save, path + "/prefs.json"}) {
                if (fs::exists(file) && chown(file.c_str(), player_->first, player_->second) != 0) {
                    ADD_FAILURE() << "could not give " << file << " to the player";
                }
            }
        }
        return path;
    }

    // Runs `play` as the player, on a game of its own over `folder`.
    void AsPlayer(const std::string& folder, const std::function<void(drive::Driver&)>& play) {
        if (!player_) {
            drive::Driver game(folder);
            return play(game);
        }
        // Output still buffered at the fork would be printed by both processes.
        std::fflush(nullptr);
        // The child works on a copy of the memory: whatever `play` changes in captured variables
        // or in the profile does not come back to the parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stays 1 when a step of the change of user fails: `play` is then not run as root, and
            // the parent still reports a failure.
            int code = 1;
            engine::Content::MoveBase(PlayersContent());
            // The user is changed last, because a process that has given up root may no longer
            // change its groups. Before that, setgroups drops the supplementary groups inherited
            // from root.
            if (setgroups(0, nullptr) == 0 && setgid(player_->second) == 0 && setuid(player_->first) == 0) {
                try {
                    drive::Driver game(folder);
                    play(game);
                    game.Quit();
                } catch (const std::exception& error) {
                    // An exception let out of here would unwind into the child's copy of the test
                    // runner, which would go on running tests there.
                    ADD_FAILURE() << error.what();
                }
                // HasFailure also covers failures recorded before the fork, such as a failed chown
                // in Folder, since the child inherits them.
                code = HasFailure() ? 1 : 0;
            }
            // _exit skips the destructors of statics such as the shared content folder, which the
            // parent still uses. It skips the flushing of buffers too, so failure messages have to
            // go out here.
            std::fflush(nullptr);
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit code and fails at WIFEXITED.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the player's game failed, as told above";
    }

    static void Run(drive::Driver& game, const std::string& script) {
        std::istringstream lines(script);
        drive::RunScript(game, lines, "script");
    }

    // Gold earned and a save asked for, as any reward does.
    static void Earn(drive::Driver& game) {
        Me().mGold += 5;
        Me().SaveData();
        game.Wait(0.3f);
    }

    // The game's files in the folder, beside the preferences.
    static List<std::string> SaveFiles(const std::string& folder) {
        List<std::string> names;
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().filename();
            // The prefix also takes in names such as user.dat.last and user.dat.damaged-1, so a
            // file left behind by saving shows up in the comparison. The names are sorted because
            // a directory is listed in no fixed order.
            if (name.starts_with(SaveFile::kFileName)) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    TempFolder root_;
    // The player's user and group ids; empty when the tests do not run as root.
    std::optional<std::pair<uid_t, gid_t>> player_;
};

TEST_F(Unreadable, ASaveThatRefusesToBeReadIsNeitherMovedNorWrittenOver) {
    // The last save, or the one before it when that is all there is.
    for (const std::string save : {"user.dat", "user.dat.last"}) {
        SCOPED_TRACE(save);
        const std::string folder = Folder(save == "user.dat" ? "last" : "before", true, save);
        // Mode 0 keeps even the owner from opening the file, but renaming or replacing it depends
        // on the folder, which stays writable. The game could therefore still move it or put
        // another in its place, and the checks below would show that.
        chmod((folder + "/" + save).c_str(), 0);
        AsPlayer(folder, [](drive::Driver& game) {
            game.errors.Allow("Could not read user.dat");
            Run(game, "online off\nstart\nwait 1\nexpect text \"Save cannot be read\"");
            Earn(game);
            // The notice must be gone after this wait, and the second Earn must not bring it back.
            Run(game, "wait 3");
            Earn(game);
            Run(game, "expect no-text \"Save cannot be read\"");
            // The text is also the beginning of the message about user.dat.last, so it counts in
            // both passes. Two saves after the failed read must add no further error.
            EXPECT_EQ(game.errors.Count("Could not read user.dat"), 1);
        });
        // A test that does not run as root needs the permission back to compare the contents.
        chmod((folder + "/" + save).c_str(), 0600);
        EXPECT_EQ(SaveFiles(folder), List<std::string>{save});
        EXPECT_EQ(ReadFile(folder + "/" + save), Veteran());
    }
}

TEST_F(Unreadable, ASaveBeforeTheLastThatRefusesToBeReadIsLeftAsItIsAndSavingGoesOn) {
    const std::string folder = Folder("backup", true);
    const std::string backup = folder + "/user.dat.last";
    // With a gold of its own, the older save cannot be mistaken for a copy of user.dat written
    // over it.
    const std::string before = Replace(Veteran(), R"("gold":123456)", R"("gold":120000)");
    std::ofstream(backup) << before;
    if (player_ && chown(backup.c_str(), player_->first, player_->second) != 0) ADD_FAILURE();
    chmod(backup.c_str(), 0);
    AsPlayer(folder, [](drive::Driver& game) {
        Run(game, "online off\nstart\nwait 1\nexpect no-text \"Save cannot be read\"");
        EXPECT_EQ(Me().mGold, 123456);
        Earn(game);
        Earn(game);
        EXPECT_EQ(game.errors.Count("Could not read user.dat.last"), 1);
    });
    chmod(backup.c_str(), 0600);
    EXPECT_EQ(SaveFiles(folder), (List<std::string>{"user.dat", "user.dat.last"}));
    EXPECT_EQ(ReadFile(backup), before);
    // 123456 and twice the 5 of Earn: both saves reached user.dat although the older file was out
    // of reach.
    EXPECT_NE(ReadFile(folder + "/user.dat").find(R"("gold":123466,)"), std::string::npos);
}

TEST_F(Unreadable,
       ADamagedSaveBesideASaveBeforeItThatRefusesToBeReadIsKeptOnceHoweverOftenThePlayerComesBack) {
    const std::string folder = Folder("both", true, "user.dat.last");
    // The byte 0xff cannot occur in UTF-8, so the bags are damaged, while the gold can still be
    // read, as the 123456 below shows.
    const std::string damaged = Replace(Veteran(), "\"bags\":\"1=20", "\"bags\":\"1=\xff");
    std::ofstream(folder + "/user.dat") << damaged;
    if (player_ && chown((folder + "/user.dat").c_str(), player_->first, player_->second) != 0) ADD_FAILURE();
    chmod((folder + "/user.dat.last").c_str(), 0);
    // A copy kept at each start would leave damaged-1 to damaged-3; the three starts must leave
    // just the first.
    for (int start = 0; start < 3; ++start) {
        AsPlayer(folder, [](drive::Driver& game) {
            game.errors.Allow("Could not read user.dat.last");
            Run(game, "online off\nstart\nwait 5\nexpect text \"Save cannot be read\"");
            EXPECT_EQ(Me().mGold, 123456);
            Earn(game);
        });
    }
    chmod((folder + "/user.dat.last").c_str(), 0600);
    EXPECT_EQ(SaveFiles(folder), (List<std::string>{"user.dat", "user.dat.damaged-1", "user.dat.last"}));
    EXPECT_EQ(ReadFile(folder + "/user.dat"), damaged);
    EXPECT_EQ(ReadFile(folder + "/user.dat.damaged-1"), damaged);
    EXPECT_EQ(ReadFile(folder + "/user.dat.last"), Veteran());
}

// A save before it that refuses to be read may be the profile: a user.dat too large to be one is not moved
// aside either, and nothing is saved.
TEST_F(Unreadable, ASaveTooLargeToBeReadBesideASaveBeforeItThatRefusesToBeReadStaysWhereItIs) {
    const std::string folder = Folder("large", true, "user.dat.last");
    const std::string save = folder + "/user.dat";
    std::ofstream(save) << "{";
    // 64 << 20 is 67108864 bytes; the file is extended with zeros after the brace.
    fs::resize_file(save, 64 << 20);
    if (player_ && chown(save.c_str(), player_->first, player_->second) != 0) ADD_FAILURE();
    struct stat made {};
    stat(save.c_str(), &made);
    chmod((folder + "/user.dat.last").c_str(), 0);
    AsPlayer(folder, [](drive::Driver& game) {
        game.errors.Allow("Could not read user.dat.last");
        Run(game, "online off\nstart\nwait 1\nexpect text \"Save cannot be read\"");
        EXPECT_EQ(Me().mGold, 0);
        Earn(game);
    });
    chmod((folder + "/user.dat.last").c_str(), 0600);
    EXPECT_EQ(SaveFiles(folder), (List<std::string>{"user.dat", "user.dat.last"}));
    struct stat found {};
    stat(save.c_str(), &found);
    // The same inode number means that this is still the file made above, not a new one written
    // under its name.
    EXPECT_EQ(found.st_ino, made.st_ino);
    EXPECT_EQ(found.st_size, 64 << 20);
    EXPECT_EQ(ReadFile(folder + "/user.dat.last"), Veteran());
}

// However large it is, a file that the player's game cannot read may be the player's: it is not moved aside
// as one too large to be a save would be, and nothing is written over it.
TEST_F(Unreadable, AFileThatRefusesToBeReadIsNotMovedAsideHoweverLargeItIs) {
    for (const std::string file : {"user.dat", "user.dat.last", "prefs.json"}) {
        SCOPED_TRACE(file);
        // Only when user.dat is the refused file does the folder start without the veteran's save,
        // which is why the gold expected below is 0 in that pass and 123456 in the others.
        const std::string folder = Folder(file, file != "user.dat");
        const std::string path = folder + "/" + file;
        std::ofstream(path) << "{";
        fs::resize_file(path, 64 << 20);
        if (player_ && chown(path.c_str(), player_->first, player_->second) != 0) ADD_FAILURE();
        chmod(path.c_str(), 0);
        struct stat made {};
        stat(path.c_str(), &made);
        AsPlayer(folder, [&file](drive::Driver& game) {
            game.errors.Allow("Could not read user.dat");
            Run(game, "online off\nstart\nwait 1");
            EXPECT_EQ(Me().mGold, file == "user.dat" ? 0 : 123456);
            // Gives Prefs::Save a change to write, so that the pass with prefs.json tries to write
            // over the refused file.
            engine::Prefs::SetInt("timeshowfull", 30);
            engine::Prefs::Save();
            Earn(game);
            Earn(game);
        });
        chmod(path.c_str(), 0600);
        struct stat found {};
        stat(path.c_str(), &found);
        EXPECT_EQ(found.st_ino, made.st_ino);
        EXPECT_EQ(found.st_size, 64 << 20);
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(Unreadable, AFolderThatCouldNotBeLookedIntoKeepsItsSaveWhenItComesBack) {
    for (const bool withSave : {true, false}) {
        const std::string folder = Folder(withSave ? "mended" : "empty", withSave, "user.dat", withSave);
        // Without permissions on the folder the game cannot tell whether a save exists, so the
        // notice is expected in both passes.
        chmod(folder.c_str(), 0);
        AsPlayer(folder, [&folder](drive::Driver& game) {
            game.errors.Allow("Could not read user.dat");
            Run(game, "online off\nstart\nwait 1\nexpect text \"Save cannot be read\"");
            EXPECT_EQ(Me().mGold, 0);
            engine::Prefs::SetInt("timeshowfull", 30);
            // The player owns the folder and can open it again in the middle of the game. Writing
            // would work from here on, so the files are spared only if the game remembers that it
            // could not look before.
            chmod(folder.c_str(), 0700);
            Earn(game);
            engine::Prefs::Save();
        });
        if (withSave) {
            EXPECT_EQ(SaveFiles(folder), List<std::string>{"user.dat"});
            EXPECT_EQ(ReadFile(folder + "/user.dat"), Veteran());
            EXPECT_EQ(ReadFile(folder + "/prefs.json"), kPlayersPrefs);
        } else {
            // Nothing was there to be written over.
            EXPECT_NE(ReadFile(folder + "/user.dat").find(R"("gold":5,)"), std::string::npos);
            EXPECT_NE(ReadFile(folder + "/prefs.json").find(R"("timeshowfull": 30)"), std::string::npos);
        }
    }
}

TEST_F(Unreadable, PreferencesThatRefuseToBeReadArePlayedOnAsDefaultsAndNotWrittenOver) {
    const std::string folder = Folder("prefs", true, "user.dat", true);
    chmod((folder + "/prefs.json").c_str(), 0);
    AsPlayer(folder, [](drive::Driver& game) {
        Run(game, "online off\nstart");
        EXPECT_EQ(Me().mGold, 123456);
        // The file does hold this key; the game must carry on as if it had no preferences.
        EXPECT_FALSE(engine::Prefs::Has("SaveTutorial"));
        engine::Prefs::SetInt("timeshowfull", 30);
        engine::Prefs::Save();
        Earn(game);
    });
    chmod((folder + "/prefs.json").c_str(), 0600);
    EXPECT_EQ(ReadFile(folder + "/prefs.json"), kPlayersPrefs);
}

TEST_F(Unreadable, AReadOnlyFolderIsPlayedOnAndThePlayerIsToldThatNothingIsSaved) {
    const std::string folder = Folder("readonly", true);
    // 0500 lets the player list and read, but not create, rename or delete names in the folder.
    // user.dat keeps its own write permission, so a save written straight into it would go through
    // and fail the last check.
    chmod(folder.c_str(), 0500);
    AsPlayer(folder, [](drive::Driver& game) {
        game.errors.Allow("Could not write user.dat");
        // With no preferences the veteran goes home, past the film.
        Run(game, "online off\nstart\ndismiss 6");
        EXPECT_EQ(Me().mGold, 123456);
        Earn(game);
        Run(game, "expect text \"Progress cannot be saved\"");
    });
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(SaveFiles(folder), List<std::string>{"user.dat"});
    EXPECT_EQ(ReadFile(folder + "/user.dat"), Veteran());
}

}  // namespace
}  // namespace game
