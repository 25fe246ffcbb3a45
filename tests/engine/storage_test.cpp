#include "engine/io/storage.h"

#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "support/engine_test.h"
#include "support/pipe_rescue.h"

// The error that every lock in this program fails with while it is not 0: a file system that refuses locks.
// Every call of flock goes through the wrapper below (see cmake/tests.cmake).
static int refusedLocks = 0;

extern "C" int __real_flock(int descriptor, int operation);

extern "C" int __wrap_flock(int descriptor, int operation) {
    if (refusedLocks == 0) return __real_flock(descriptor, operation);
    errno = refusedLocks;
    return -1;
}

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

// While it lasts, no file may grow past this many bytes: a disk that fills up in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class StorageTest : public EngineTest {
protected:
    void Restart() {
        engine.reset();
        engine = std::make_unique<Engine>(Host{.dataFolder = folder.Path()});
    }
};

TEST_F(StorageTest, PreferencesOutlastTheRunAndKeepTheirKind) {
    Prefs::SetInt("level", -7);
    Prefs::SetFloat("volume", 1);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetString("name", "Đạt \"2\"\n");
    engine->SetBackground(true);
    Restart();

    EXPECT_EQ(Prefs::GetInt("level"), -7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "Đạt \"2\"\n");
    EXPECT_EQ(Prefs::GetInt("volume", 5), 5);
}

TEST_F(StorageTest, DamagedPreferencesReadAsEmpty) {
    for (const std::string& text : List<std::string>{"", "{\"a\": 1", "[1]", "\xff\xfe", "{\"a\": [1]}",
                                                     "{\"a\": 99999999999}", std::string(100000, '[')}) {
        ASSERT_TRUE(Files::Write("prefs.json", text));
        Restart();
        EXPECT_FALSE(Prefs::Has("a"));
    }
}

TEST_F(StorageTest, DamagedPreferencesKeepEveryLineThatCanStillBeRead) {
    Prefs::SetInt("lang", 0);
    Prefs::SetString("SaveTutorial", "FinishTutorial");
    Prefs::SetFloat("VolumeMusic", 0.25f);
    Prefs::SetInt("key_policy_x", 1);
    Prefs::SetInt("key_height_screen_x", 1920);
    Prefs::SetInt("timeshowfull", 30);
    Prefs::Save();
    const std::string whole = Files::Read("prefs.json").value();

    struct Case {
        std::string damaged;
        List<std::string> lost;
    };
    const Case cases[] = {
        // Cut short in the middle of a number, and of a key.
        {whole.substr(0, whole.find("1920") + 2),
         {"key_height_screen_x", "key_policy_x", "lang", "timeshowfull"}},
        {whole.substr(0, whole.find("y_policy")), {"key_policy_x", "lang", "timeshowfull"}},
        // A line of junk, a line torn in two, a value that is no JSON, and no opening brace.
        {Replace(whole, "\"lang\"", "\x01#\n\"lang"), {"lang"}},
        {Replace(whole, "FinishTutorial\"", "FinishTu\xffrial\""), {"SaveTutorial"}},
        {Replace(Replace(whole, "0.25", "0.2.5"), "{", ""), {"VolumeMusic"}},
        // A value nested far deeper than any preference, in a whole file and in one that lost its brace.
        {Replace(whole, "0.25", std::string(300000, '[') + std::string(300000, ']')), {"VolumeMusic"}},
        {Replace(Replace(whole, "0.25", std::string(300000, '[') + std::string(300000, ']')), "{", ""),
         {"VolumeMusic"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damaged);
        ASSERT_TRUE(Files::Write("prefs.json", test.damaged));
        Restart();
        for (const std::string key :
             {"lang", "SaveTutorial", "VolumeMusic", "key_policy_x", "key_height_screen_x", "timeshowfull"}) {
            EXPECT_EQ(Prefs::Has(key), !test.lost.Contains(key)) << key;
        }
        EXPECT_EQ(Prefs::GetString("SaveTutorial", "kept"),
                  test.lost.Contains("SaveTutorial") ? "kept" : "FinishTutorial");
        EXPECT_EQ(Prefs::GetFloat("VolumeMusic", 1), test.lost.Contains("VolumeMusic") ? 1 : 0.25f);
        EXPECT_EQ(Prefs::GetInt("key_height_screen_x", 0),
                  test.lost.Contains("key_height_screen_x") ? 0 : 1920);
    }
}

// What the preferences could not keep of a damaged file (lines that no longer read, a value of a kind that no
// preference has) is in a copy of it before the file is first written over: one copy, however often the game
// starts on it, and none while another copy of the game holds the folder.
TEST_F(StorageTest, DamagedPreferencesAreKeptOnceBeforeTheyAreWrittenOver) {
    const std::string path = folder.Path() + "/prefs.json";
    struct Case {
        std::string file;
        bool damaged;
    };
    const Case cases[] = {
        {"{\n  \"lang\": 0,\n  \"VolumeMusic\": 0.2.5\n}\n", true},
        {"{\n  \"lang\": 0,\n  \"VolumeMusic\": 0.25\n", true},
        {"{\n  \"lang\": 0,\n  \"position\": [1, 2]\n}\n", true},
        {"{\"lang\": 0, \"huge\": 99999999999, \"none\": null}", true},
        {"{\n  \"lang\": 0,\n  \"VolumeMusic\": 0.25\n}\n", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        for (const auto& file : fs::directory_iterator(folder.Path()))
            fs::remove_all(file);
        std::ofstream(path) << test.file;
        const auto play = [&](bool held) {
            engine.reset();
            const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (held) {
                ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
            }
            Restart();
            EXPECT_EQ(Prefs::GetInt("lang", 1), 0);
            Prefs::SetInt("timeshowfull", 30);
            Prefs::Save();
            close(other);
        };
        // While another copy holds the folder, nothing is made.
        play(true);
        EXPECT_FALSE(fs::exists(path + ".damaged-1"));
        // A write that fails, after the copy was made.
        fs::create_directory(path + ".tmp");
        play(false);
        fs::remove(path + ".tmp");
        EXPECT_EQ(ReadFile(path), test.file);
        EXPECT_EQ(fs::exists(path + ".damaged-1"), test.damaged);
        // The next start finds its copy.
        play(false);
        EXPECT_EQ(Prefs::GetInt("timeshowfull"), 30);
        if (test.damaged) {
            EXPECT_EQ(ReadFile(path + ".damaged-1"), test.file);
        }
        EXPECT_FALSE(fs::exists(path + ".damaged-1") && !test.damaged);
        EXPECT_FALSE(fs::exists(path + ".damaged-2"));
        EXPECT_NE(ReadFile(path), test.file);
    }
}

// Preferences that were not read never replace a file that turns up later: one that refused to be read at the
// start (here a folder of that name, whose reading fails), or one that appears after a first write failed.
TEST_F(StorageTest, PreferencesThatWereNotReadAreNotSavedOverAFileThatTurnsUp) {
    const std::string path = folder.Path() + "/prefs.json";
    const std::string players = "{\n  \"SaveTutorial\": \"FinishTutorial\"\n}\n";
    for (const bool refusedAtStart : {true, false}) {
        SCOPED_TRACE(refusedAtStart ? "refused at the start" : "missing at the start");
        std::filesystem::remove_all(path);
        if (refusedAtStart) std::filesystem::create_directory(path);
        Restart();
        Prefs::SetInt("lang", 0);
        if (!refusedAtStart) std::filesystem::create_directory(path + ".tmp");
        Prefs::Save();

        std::filesystem::remove_all(path);
        std::filesystem::remove(path + ".tmp");
        ASSERT_TRUE(Files::Write("prefs.json", players));
        Prefs::Save();
        engine->SetBackground(true);
        EXPECT_EQ(Files::Read("prefs.json"), players);
        EXPECT_EQ(Prefs::GetInt("lang", 1), 0);

        // With the folder holding none again, there is nothing to write over.
        Files::Delete("prefs.json");
        Prefs::Save();
        EXPECT_NE(Files::Read("prefs.json").value_or("").find("\"lang\": 0"), std::string::npos);
    }
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old("old\0bytes", 9);
    EXPECT_EQ(Files::Read("user.dat"), std::nullopt);
    ASSERT_TRUE(Files::Write("user.dat", old));

    {
        const FileSizeLimit full(2);
        EXPECT_FALSE(Files::Write("user.dat", "new"));
    }
    EXPECT_EQ(Files::Read("user.dat"), old);
    EXPECT_FALSE(Files::Exists("user.dat.tmp"));

    EXPECT_TRUE(Files::Write("user.dat", "new"));
    EXPECT_TRUE(Files::Rename("user.dat", "user.bak"));
    EXPECT_FALSE(Files::Rename("user.dat", "user.bak"));
    EXPECT_EQ(Files::Read("user.bak"), "new");
    Files::Delete("user.bak");
    EXPECT_FALSE(Files::Exists("user.bak"));
}

// A pipe, a device or a folder where a file should be is never waited on, moved or written over.
TEST_F(StorageTest, WhatIsNoRegularFileIsUnreadableAndStaysAsItIs) {
    const std::string path = folder.Path() + "/user.dat";
    struct Case {
        std::string what;
        std::function<void()> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"a named pipe", [&] { mkfifo(path.c_str(), 0600); }, fs::file_type::fifo},
        {"a folder", [&] { fs::create_directory(path); }, fs::file_type::directory},
        {"a device",
         [&] {
             if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                 fs::create_symlink("/dev/null", path);
         },
         fs::file_type::character},
        // Behind a link too.
        {"a named pipe",
         [&] {
             mkfifo((folder.Path() + "/pipe").c_str(), 0600);
             fs::create_symlink("pipe", path);
         },
         fs::file_type::fifo},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(path);
        fs::remove_all(folder.Path() + "/pipe");
        test.make();
        PipeRescue rescue(folder.Path());
        const Files::Found found = Files::ReadWhole("user.dat");
        EXPECT_FALSE(rescue.Rescued()) << "the reading waited on it";
        EXPECT_EQ(found.what, Files::Found::What::Unreadable);
        EXPECT_EQ(found.problem, "it is " + test.what);
        EXPECT_TRUE(Files::Exists("user.dat"));
        EXPECT_FALSE(Files::Write("user.dat", "new"));
        EXPECT_FALSE(Files::Rename("user.dat", "moved"));
        EXPECT_FALSE(Files::Exists("moved"));
        EXPECT_FALSE(Files::Exists("user.dat.tmp"));
        EXPECT_EQ(fs::status(path).type(), test.type);
    }
}

// A save kept elsewhere, behind a link: the link stays, and the file it names takes the new text by the same
// road, beside itself. A link to nothing (a drive not mounted yet) is no missing file.
TEST_F(StorageTest, ALinkedFileIsReadAndReplacedThroughItsLink) {
    const TempFolder elsewhere;
    const std::string link = folder.Path() + "/user.dat";
    const std::string target = elsewhere.Path() + "/kept.dat";
    for (const std::string& named : {target, fs::relative(target, folder.Path()).string()}) {
        SCOPED_TRACE(named);
        fs::remove(link);
        std::ofstream(target) << "old";
        fs::create_symlink(named, link);
        EXPECT_EQ(Files::Read("user.dat"), "old");
        ASSERT_TRUE(Files::Write("user.dat", "new"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), named);
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_FALSE(fs::exists(target + ".tmp"));
        EXPECT_FALSE(Files::Exists("user.dat.tmp"));
    }

    fs::remove(target);
    const Files::Found found = Files::ReadWhole("user.dat");
    EXPECT_EQ(found.what, Files::Found::What::Unreadable);
    EXPECT_EQ(found.problem, "it is a link to a file that is not there");
    EXPECT_TRUE(Files::Exists("user.dat"));
    EXPECT_FALSE(Files::Write("user.dat", "new"));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(link));
}

// What a write cut short left behind, or a link someone put there, is replaced: nothing is written through
// it.
TEST_F(StorageTest, TheTemporaryFileIsMadeAnewEachTime) {
    const TempFolder elsewhere;
    const std::string temporary = folder.Path() + "/user.dat.tmp";
    const std::string victim = elsewhere.Path() + "/victim";
    std::ofstream(victim) << "untouched";
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a file");
        link ? fs::create_symlink(victim, temporary) : void(std::ofstream(temporary) << "half a sa");
        ASSERT_TRUE(Files::Write("user.dat", link ? "new" : "newer"));
        EXPECT_EQ(ReadFile(victim), "untouched");
        EXPECT_EQ(Files::Read("user.dat"), link ? "new" : "newer");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

ino_t InodeOf(const std::string& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 ? found.st_ino : 0;
}

// A file far larger than any that the game writes is not read, by its size or, where that says too little (a
// file of the system's, whose size reads 0), once it has grown past the bound while it is read.
TEST_F(StorageTest, AFileFarLargerThanAnyTheGameWritesIsNotRead) {
    const std::string path = folder.Path() + "/user.dat";
    // Each of these pages is a mapping of its own, and one more block of the process's own mappings file.
    const size_t page = sysconf(_SC_PAGESIZE);
    constexpr size_t kPages = 16384;
    char* const pages =
        static_cast<char*>(mmap(nullptr, kPages * page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    for (size_t index = 0; index < kPages; index += 2)
        mprotect(pages + index * page, page, PROT_NONE);
    struct Case {
        std::string what;
        std::function<void()> make;
        Files::Found::What found;
    };
    const Case cases[] = {
        {"as large as the bound", [&] { std::ofstream(path) << std::string(Files::kLargestFile, ' '); },
         Files::Found::What::Text},
        {"a byte larger", [&] { std::ofstream(path) << std::string(Files::kLargestFile + 1, ' '); },
         Files::Found::What::TooLarge},
        {"a sparse gigabyte",
         [&] {
             std::ofstream(path) << "{";
             fs::resize_file(path, 1 << 30);
         },
         Files::Found::What::TooLarge},
        {"larger than it says", [&] { fs::create_symlink("/proc/self/smaps", path); },
         Files::Found::What::TooLarge},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove(path);
        test.make();
        const Files::Found found = Files::ReadWhole("user.dat");
        EXPECT_EQ(found.what, test.found);
        EXPECT_EQ(found.text.size(), test.found == Files::Found::What::Text ? Files::kLargestFile : 0);
    }
    munmap(pages, kPages * page);
}

// Not copied, which could fill the disk: renamed, under the first name that nothing holds.
TEST_F(StorageTest, ADamagedFileIsMovedAsideUnderAFreeName) {
    const std::string path = folder.Path() + "/user.dat";
    std::ofstream(path) << "damaged";
    std::ofstream(path + ".damaged-1") << "another";
    fs::create_symlink("gone", path + ".damaged-2");
    const ino_t inode = InodeOf(path);
    EXPECT_EQ(Files::MoveAside("user.dat"), "user.dat.damaged-3");
    EXPECT_EQ(InodeOf(path + ".damaged-3"), inode);
    EXPECT_FALSE(Files::Exists("user.dat"));
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "another");
    EXPECT_TRUE(fs::is_symlink(path + ".damaged-2"));

    // A link stays: the file it names gets the name as a second one, once however often it is asked, and the
    // next write through the link replaces that file and leaves the damaged one under its name.
    const TempFolder elsewhere;
    const std::string kept = elsewhere.Path() + "/kept.dat";
    std::ofstream(kept) << "far";
    fs::create_symlink(kept, path);
    EXPECT_EQ(Files::MoveAside("user.dat"), "user.dat.damaged-4");
    EXPECT_EQ(Files::MoveAside("user.dat"), "user.dat.damaged-4");
    EXPECT_EQ(InodeOf(path + ".damaged-4"), InodeOf(kept));
    EXPECT_FALSE(fs::exists(path + ".damaged-5"));
    EXPECT_TRUE(Files::Write("user.dat", "whole"));
    EXPECT_EQ(fs::read_symlink(path), kept);
    EXPECT_EQ(ReadFile(kept), "whole");
    EXPECT_EQ(ReadFile(path + ".damaged-4"), "far");
    // Nothing is moved while another copy of the game holds the folder.
    fs::remove(path);
    std::ofstream(path) << "damaged";
    engine.reset();
    const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    Restart();
    EXPECT_EQ(Files::MoveAside("user.dat"), std::nullopt);
    EXPECT_EQ(ReadFile(path), "damaged");
    close(other);
}

// A small damaged file is copied, so that it stays where the game looks for it: under the first name that
// nothing holds, and once, however often it is asked.
TEST_F(StorageTest, ADamagedFileIsCopiedAsideOnceUnderAFreeName) {
    const std::string path = folder.Path() + "/prefs.json";
    std::ofstream(path + ".damaged-1") << "another";
    fs::create_symlink("gone", path + ".damaged-2");
    EXPECT_EQ(Files::CopyAside("prefs.json", "damaged"), "prefs.json.damaged-3");
    EXPECT_EQ(Files::CopyAside("prefs.json", "damaged"), "prefs.json.damaged-3");
    EXPECT_EQ(Files::CopyAside("prefs.json", "other"), "prefs.json.damaged-4");
    EXPECT_EQ(ReadFile(path + ".damaged-1"), "another");
    EXPECT_TRUE(fs::is_symlink(path + ".damaged-2"));
    EXPECT_EQ(ReadFile(path + ".damaged-3"), "damaged");
    EXPECT_EQ(ReadFile(path + ".damaged-4"), "other");
    EXPECT_FALSE(fs::exists(path + ".damaged-5"));
    EXPECT_FALSE(fs::exists(path + ".damaged-3.tmp"));
}

// Preferences far too large are damaged: the defaults, and the file moved aside. While another copy holds the
// folder it stays where it is, and is not written over.
TEST_F(StorageTest, PreferencesFarTooLargeAreMovedAsideAndLeaveTheDefaults) {
    const std::string path = folder.Path() + "/prefs.json";
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the folder held by another" : "the folder free");
        for (const auto& file : fs::directory_iterator(folder.Path()))
            fs::remove(file);
        std::ofstream(path) << "{\"lang\": 0,\n";
        fs::resize_file(path, 1 << 30);
        const ino_t inode = InodeOf(path);
        engine.reset();
        const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (held) {
            ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        }
        Restart();
        EXPECT_FALSE(Prefs::Has("lang"));
        EXPECT_TRUE(Prefs::WereDamaged());
        Prefs::SetInt("lang", 1);
        close(other);
        Prefs::Save();
        EXPECT_EQ(InodeOf(held ? path : path + ".damaged-1"), inode);
        EXPECT_EQ(fs::file_size(held ? path : path + ".damaged-1"), 1u << 30);
        EXPECT_EQ(Files::Read("prefs.json"), held ? std::nullopt : std::optional("{\n  \"lang\": 1\n}\n"));
    }
}

// Another copy of the game holds the folder: nothing is written until it lets go.
TEST_F(StorageTest, NothingIsWrittenWhileAnotherHoldsTheFolder) {
    const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    Prefs::SetInt("lang", 0);
    Prefs::Save();
    EXPECT_FALSE(Files::Write("user.dat", "mine"));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_EQ(errors.Count("could not be locked"), 1);

    close(other);
    EXPECT_TRUE(Files::Write("user.dat", "mine"));
    Prefs::Save();
    EXPECT_EQ(Files::Read("user.dat"), "mine");
    EXPECT_TRUE(Files::Exists("prefs.json"));
}

// A network drive locks only what is open for writing, and a folder never is: there the game saves as it did
// before it locked its folder, rather than losing every save, and the log says so once.
TEST_F(StorageTest, AFolderThatTheSystemWillNotLockIsStillWritten) {
    struct Refusal {
        explicit Refusal(int error) { refusedLocks = error; }
        ~Refusal() { refusedLocks = 0; }
    };
    for (const int error : {EBADF, ENOLCK}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove(folder.Path() + "/user.dat");
        fs::remove(folder.Path() + "/prefs.json");
        const Refusal refusal(error);
        Restart();
        EXPECT_TRUE(Files::Write("user.dat", "mine"));
        Prefs::SetInt("lang", 0);
        Prefs::Save();
        EXPECT_TRUE(Files::Write("user.dat", "more"));
        EXPECT_EQ(Files::Read("user.dat"), "more");
        EXPECT_TRUE(Files::Exists("prefs.json"));
    }
    EXPECT_EQ(errors.Count("without its lock"), 2);
    EXPECT_EQ(errors.Count("could not be locked"), 0);
}

}  // namespace
}  // namespace engine
