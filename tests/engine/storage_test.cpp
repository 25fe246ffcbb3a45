#include "engine/io/storage.h"

#include <filesystem>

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
