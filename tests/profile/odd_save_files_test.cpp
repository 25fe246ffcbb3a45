/*
 * Runs the game against data folders in which user.dat, user.dat.last or prefs.json is a pipe, a
 * folder, a device, a link or a 64 MiB file, and checks what is played and what is left on disk.
 * Each row of one table builds its folder, says whether the veteran or a new player should come
 * up, and looks at the files after the game has quit. Between the two the shared loop starts the
 * game offline, compares the profile, earns 5 gold, saves and quits. Inodes recorded when a huge
 * file is made tell a move from a copy.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/data.h"
#include "engine/io/storage.h"
#include "profile/save_file.h"
#include "profile_test.h"
#include "support/pipe_rescue.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The player's files as something else than a file: a pipe, a device or a folder is never waited on, moved or
// written over; a save behind a link is played and saved through it, and a link to nothing is no missing
// save. A file far larger than any the game writes is damaged, and is moved aside, never copied.
class OddSaveFiles : public ProfileTest {
protected:
    std::string InData(const std::string& name) const { return driver.DataFolder() + "/" + name; }
    std::string Elsewhere(const std::string& name) const { return elsewhere_.Path() + "/" + name; }

    // The stream is a temporary, so it is closed and its text flushed at the end of the statement,
    // before the game can start.
    void Put(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }

    // Where mknod is refused, the path is a link and not a device itself, so the checks have to
    // use calls that follow links.
    static void MakeDevice(const std::string& path) {
        // A device of its own needs root; elsewhere a link to one stands in for it.
        if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", path);
    }

    // A sparse file far larger than the game reads, and where it stands now, by its inode.
    void MakeHuge(const std::string& path) {
        // One real byte, then a hole up to 67,108,864 bytes: the size is what the game sees, while
        // the disk holds next to nothing.
        std::ofstream(path) << "{";
        fs::resize_file(path, 64 << 20);
        huge_[path] = Inode(path);
    }

    // Uses lstat, so a link gives its own inode and not that of the file it names. A path with
    // nothing there gives 0 and does not throw, which lets a caller compare against a file that
    // has gone.
    static ino_t Inode(const std::string& path) {
        struct stat found {};
        return lstat(path.c_str(), &found) == 0 ? found.st_ino : 0;
    }

    // The huge file made at `from` is now `to`, kept whole: not copied, nor cut short. Something else stands
    // at `from`: nothing, or the save written there.
    void ExpectMoved(const std::string& from, const std::string& to) {
        // Without this check a failed lookup in MakeHuge would leave 0, and a missing file at the
        // new place, also 0, would pass for the moved one. The lookup with at() throws for a path
        // that MakeHuge was not given.
        EXPECT_NE(huge_.at(from), 0u);
        // A copy would have the same size and content but an inode of its own; the same number
        // proves a rename or a second name for the same file.
        EXPECT_EQ(Inode(to), huge_.at(from));
        EXPECT_EQ(fs::file_size(to), 64u << 20);
        EXPECT_NE(Inode(from), huge_.at(from));
    }

    // Gold earned and a save asked for, as any reward does.
    void Earn() {
        // SaveData only asks for a write, which follows a moment later; the wait lets it happen
        // while the game still runs, so that it is not just the write on quitting that gets
        // tested.
        Me().mGold += 5;
        Me().SaveData();
        driver.Wait(0.3f);
    }

    // Text that is no JSON, or JSON that is no object, gives false before a member is looked up.
    // Name and gold together tell the veteran's profile from a new player's.
    static bool IsSaveOf(const std::string& text, int gold) {
        const std::optional<Data> save = Data::TryJson(text);
        return save && save->IsMap() && (*save)["name"].Text() == "004213" && (*save)["gold"].Int() == gold;
    }

    // Holds the targets of links, outside the data folder. ExpectMoved wants the same inode in
    // both folders, so they must lie on one file system.
    TempFolder elsewhere_;
    // Keyed by the path the file was made at. Rows use the same paths again, and MakeHuge then
    // replaces the older entry.
    std::map<std::string, ino_t> huge_;
};

TEST_F(OddSaveFiles, AreLeftAsTheyAreOrFollowedAndTheProfileIsKept) {
    driver.errors.Allow("Could not read user.dat");
    // What the veteran's profile holds once it has earned.
    constexpr int kEarned = 123456 + 5;
    struct Case {
        std::string what;
        // Runs on two emptied folders while no game is running.
        std::function<void()> make;
        // Whether the veteran plays, or a new player.
        bool veteran;
        // Runs after the game has quit, so the write on leaving has been made too.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"user.dat is a named pipe",
         [&] {
             // Opening a pipe to read normally blocks until something opens it to write, so a
             // plain open here would hang the start. The profile has to come from user.dat.last.
             mkfifo(InData("user.dat").c_str(), 0600);
             Put(InData("user.dat.last"), Veteran());
         },
         true,
         [&] {
             EXPECT_TRUE(fs::is_fifo(InData("user.dat")));
             // Unchanged, so the 5 gold earned were not written here instead when user.dat could
             // not be replaced.
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"user.dat is a folder",
         [&] {
             fs::create_directory(InData("user.dat"));
             Put(InData("user.dat.last"), Veteran());
         },
         true,
         [&] {
             EXPECT_TRUE(fs::is_directory(InData("user.dat")));
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"user.dat is a device",
         [&] {
             MakeDevice(InData("user.dat"));
             Put(InData("user.dat.last"), Veteran());
         },
         true,
         [&] {
             // is_character_file follows links, so this holds for a real device as well as for the
             // link that stands in for one.
             EXPECT_TRUE(fs::is_character_file(InData("user.dat")));
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"user.dat.last is a named pipe",
         [&] {
             Put(InData("user.dat"), Veteran());
             mkfifo(InData("user.dat.last").c_str(), 0600);
         },
         true, [&] { EXPECT_TRUE(fs::is_fifo(InData("user.dat.last"))); }},
        {"prefs.json is a named pipe",
         [&] {
             Put(InData("user.dat"), Veteran());
             mkfifo(InData("prefs.json").c_str(), 0600);
         },
         true,
         [&] {
             EXPECT_TRUE(fs::is_fifo(InData("prefs.json")));
             // 123456 + 5 = 123461 gold: preferences that cannot be read or written do not keep
             // the profile from being saved.
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
         }},
        {"prefs.json is a device",
         [&] {
             Put(InData("user.dat"), Veteran());
             MakeDevice(InData("prefs.json"));
         },
         true,
         [&] {
             EXPECT_TRUE(fs::is_character_file(InData("prefs.json")));
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
         }},
        {"user.dat links to a save kept elsewhere",
         [&] {
             Put(Elsewhere("kept.dat"), Veteran());
             fs::create_symlink(Elsewhere("kept.dat"), InData("user.dat"));
         },
         true,
         [&] {
             // The write replaces the file behind the link and not the link itself. The save that
             // was there goes to user.dat.last in the data folder, and no temporary file stays
             // beside the target.
             EXPECT_EQ(fs::read_symlink(InData("user.dat")), Elsewhere("kept.dat"));
             EXPECT_TRUE(IsSaveOf(ReadFile(Elsewhere("kept.dat")), kEarned));
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
             EXPECT_FALSE(fs::exists(Elsewhere("kept.dat.tmp")));
         }},
        {"user.dat links to a save on a drive that is not there",
         [&] { fs::create_symlink(Elsewhere("drive/kept.dat"), InData("user.dat")); }, false,
         [&] {
             // A link whose target is missing is not the same as no file: a new player may play,
             // but the link is not replaced, the missing folder is not made, and no save before
             // the last turns up.
             EXPECT_EQ(fs::read_symlink(InData("user.dat")), Elsewhere("drive/kept.dat"));
             EXPECT_FALSE(fs::exists(Elsewhere("drive")));
             EXPECT_FALSE(fs::exists(InData("user.dat.last")));
         }},
        {"a user.dat.tmp link is left in the folder",
         [&] {
             Put(InData("user.dat"), Veteran());
             Put(Elsewhere("victim"), "untouched");
             // Opening user.dat.tmp for writing in the plain way would follow this link and
             // overwrite the file it names.
             fs::create_symlink(Elsewhere("victim"), InData("user.dat.tmp"));
         },
         true,
         [&] {
             EXPECT_EQ(ReadFile(Elsewhere("victim")), "untouched");
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
             // symlink_status looks at the link itself; a plain exists would follow it and tell
             // about the file it names.
             EXPECT_FALSE(fs::exists(fs::symlink_status(InData("user.dat.tmp"))));
         }},
        {"user.dat is far larger than any save",
         [&] {
             MakeHuge(InData("user.dat"));
             Put(InData("user.dat.last"), Veteran());
         },
         true,
         [&] {
             ExpectMoved(InData("user.dat"), InData("user.dat.damaged-1"));
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
             // The huge file must not go the usual way of a replaced save, into user.dat.last,
             // where it would push out the whole save that was just played.
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"user.dat.last is far larger than any save",
         [&] {
             Put(InData("user.dat"), Veteran());
             MakeHuge(InData("user.dat.last"));
         },
         true,
         [&] {
             ExpectMoved(InData("user.dat.last"), InData("user.dat.last.damaged-1"));
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
             // With the huge file out of the way, the first write puts the veteran's text here as
             // the save before the last.
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"both saves are far larger than any save",
         [&] {
             MakeHuge(InData("user.dat"));
             MakeHuge(InData("user.dat.last"));
         },
         false,
         [&] {
             ExpectMoved(InData("user.dat"), InData("user.dat.damaged-1"));
             const std::optional<Data> save = Data::TryJson(ReadFile(InData("user.dat")));
             // A new player has 0 gold and earns 5. The -1 makes a file that is no JSON fail with
             // a number that no good save gives.
             EXPECT_EQ(save ? (*save)["gold"].Int() : -1, 5);
         }},
        {"user.dat is far larger than any save, and the first names for it are taken",
         [&] {
             MakeHuge(InData("user.dat"));
             Put(InData("user.dat.last"), Veteran());
             Put(InData("user.dat.damaged-1"), "another");
             // A link to nothing: exists would call this name free, yet it is taken, so the next
             // free one is damaged-3.
             fs::create_symlink(Elsewhere("gone"), InData("user.dat.damaged-2"));
         },
         true,
         [&] {
             ExpectMoved(InData("user.dat"), InData("user.dat.damaged-3"));
             EXPECT_EQ(ReadFile(InData("user.dat.damaged-1")), "another");
             EXPECT_EQ(fs::read_symlink(InData("user.dat.damaged-2")), Elsewhere("gone"));
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
         }},
        // Behind a link, the file far too large gets its damaged name as a second one, and the link stays:
        // each write through it replaces the file it names, as for any linked file.
        {"user.dat links to a file far larger than any save",
         [&] {
             MakeHuge(Elsewhere("kept.dat"));
             fs::create_symlink(Elsewhere("kept.dat"), InData("user.dat"));
             Put(InData("user.dat.last"), Veteran());
         },
         true,
         [&] {
             // After the write through the link, kept.dat is a new file with another inode, while
             // the huge one lives on under its damaged name.
             ExpectMoved(Elsewhere("kept.dat"), InData("user.dat.damaged-1"));
             EXPECT_EQ(fs::read_symlink(InData("user.dat")), Elsewhere("kept.dat"));
             EXPECT_TRUE(IsSaveOf(ReadFile(Elsewhere("kept.dat")), kEarned));
             EXPECT_EQ(ReadFile(InData("user.dat.last")), Veteran());
         }},
        {"user.dat.last links to a file far larger than any save",
         [&] {
             Put(InData("user.dat"), Veteran());
             MakeHuge(Elsewhere("kept.dat"));
             fs::create_symlink(Elsewhere("kept.dat"), InData("user.dat.last"));
         },
         true,
         [&] {
             ExpectMoved(Elsewhere("kept.dat"), InData("user.dat.last.damaged-1"));
             EXPECT_EQ(fs::read_symlink(InData("user.dat.last")), Elsewhere("kept.dat"));
             EXPECT_EQ(ReadFile(Elsewhere("kept.dat")), Veteran());
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
         }},
        {"prefs.json links to a file far larger than any preferences",
         [&] {
             Put(InData("user.dat"), Veteran());
             MakeHuge(Elsewhere("prefs"));
             fs::create_symlink(Elsewhere("prefs"), InData("prefs.json"));
         },
         true,
         [&] {
             ExpectMoved(Elsewhere("prefs"), InData("prefs.json.damaged-1"));
             EXPECT_EQ(fs::read_symlink(InData("prefs.json")), Elsewhere("prefs"));
             const std::optional<Data> prefs = Data::TryJson(ReadFile(Elsewhere("prefs")));
             EXPECT_EQ(prefs ? (*prefs)["SaveTutorial"].Text() : "", "FinishTutorial");
         }},
        // The veteran's tutorial is over, so its step is written into the new preferences.
        {"prefs.json is far larger than any preferences",
         [&] {
             Put(InData("user.dat"), Veteran());
             MakeHuge(InData("prefs.json"));
         },
         true,
         [&] {
             ExpectMoved(InData("prefs.json"), InData("prefs.json.damaged-1"));
             const std::optional<Data> prefs = Data::TryJson(ReadFile(InData("prefs.json")));
             EXPECT_EQ(prefs ? (*prefs)["SaveTutorial"].Text() : "", "FinishTutorial");
             EXPECT_TRUE(IsSaveOf(ReadFile(InData("user.dat")), kEarned));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The game of the row before must be gone first, or its write on quitting would land in
        // the folder made for this row.
        driver.Quit();
        for (const std::string& folder : {driver.DataFolder(), elsewhere_.Path()}) {
            // Empties both folders but keeps the folders themselves. remove_all deletes a link and
            // not what it points to.
            for (const auto& file : fs::directory_iterator(folder))
                fs::remove_all(file);
        }
        test.make();
        {
            // Watches the folder while the game starts, plays, saves and quits; the quit belongs
            // inside this block because it writes the files too.
            PipeRescue rescue(driver.DataFolder());
            Do("online off\nstart");
            // The expectation hangs on the wording of the row's name: the two rows about huge
            // preferences must keep this phrase, and no other row may use it.
            EXPECT_EQ(engine::Prefs::WereDamaged(),
                      test.what.find("far larger than any preferences") != std::string::npos);
            if (test.veteran) {
                // The whole text is compared before Earn changes the gold, so a single lost member
                // would show.
                EXPECT_EQ(SaveFile::Text(Me()), Veteran());
            } else {
                EXPECT_EQ(Me().mLevel, 1);
                EXPECT_EQ(Me().mGold, 0);
                EXPECT_TRUE(Me().mEquipment->mLsItem.empty());
            }
            Earn();
            driver.Quit();
            EXPECT_FALSE(rescue.Rescued()) << "the game waited on a pipe";
        }
        test.check();
    }
}

}  // namespace
}  // namespace game
