#include "engine/io/storage.h"

#include <filesystem>

#include "engine/core/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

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
        if (!refusedAtStart) std::filesystem::create_symlink("/dev/full", path + ".tmp");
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

    std::filesystem::create_symlink("/dev/full", folder.Path() + "/user.dat.tmp");
    EXPECT_FALSE(Files::Write("user.dat", "new"));
    EXPECT_EQ(Files::Read("user.dat"), old);

    EXPECT_TRUE(Files::Write("user.dat", "new"));
    EXPECT_TRUE(Files::Rename("user.dat", "user.bak"));
    EXPECT_FALSE(Files::Rename("user.dat", "user.bak"));
    EXPECT_EQ(Files::Read("user.bak"), "new");
    Files::Delete("user.bak");
    EXPECT_FALSE(Files::Exists("user.bak"));
}

}  // namespace
}  // namespace engine
