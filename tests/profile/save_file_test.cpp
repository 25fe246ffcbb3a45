/*
 * Starts the game on good, damaged, cut and outdated save files and checks which profile comes up,
 * what is logged and what the folder holds afterwards. user.dat is the last save and user.dat.last
 * the one before it; a file that could not be used in full is kept under a numbered .damaged name.
 * Most tests swap one piece of the hand-written save for another, start the game and compare the
 * whole text the profile would be written as, so side effects on other members show too. The log
 * and the damaged files outlive a start, so tests take counts beforehand or remove files between
 * cases. The game must have quit before files are placed, as quitting writes the profile.
 */
#include "profile/save_file.h"

#include <filesystem>

#include "engine/core/data.h"

#include "profile/progress/chest_chapter.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/stamina.h"
#include "profile/shop/shops.h"
#include "profile_test.h"

namespace game {
namespace {

class Save : public ProfileTest {
protected:
    // As `StartFrom`, with no save before this one beside it.
    void StartAlone(const std::string& save) {
        // Quitting can write the profile and so renew user.dat.last; removing that file before the
        // quit would let it come back.
        driver.Quit();
        std::filesystem::remove(SavePath() + ".last");
        StartFrom(save);
    }
};

TEST_F(Save, ANewPlayerIsWrittenAMomentAfterTheStart) {
    Do("online off\nstart\nwait 0.3");
    // The name of a new player is drawn at random, so it is read from the profile and only its
    // form, six digits, is checked.
    const std::string name = Me().mDisplayName;
    EXPECT_EQ(name.size(), 6u);
    EXPECT_EQ(name.find_first_not_of("0123456789"), std::string::npos);

    // Pins the exact start of the file: the order of the members and a new player's values. The
    // pieces below do the same for some sections and for the closing lines.
    const std::string save = ReadFile(SavePath());
    EXPECT_TRUE(save.starts_with("{\n\"name\":\"" + name +
                                 R"(","gold":0,"ruby":0,"exp":0,"level":1,"lvrw":1,)"
                                 R"("point":0,"lang":1,"timeIns":-1,"goldsktr":0,"nfeast":1,"nfealv":0,)"));
    for (const char* part :
         {R"("heroes":"0=0-1=1-0=2-0=3-0=4-0=5-0=6-0")", R"("piggy":"1=-1=-1=0")", R"("bags":"")",
          R"("chest":{"idx":-1,"list":"0,0,4,-1=0,0,8,-1=0,0,0,-1=0,1,3,-1=)", "#19=-1\"\n}"}) {
        EXPECT_NE(save.find(part), std::string::npos) << part;
    }

    // What the game writes must read back to the same text without a warning, or each start would
    // change the save a little.
    StartFrom(save);
    EXPECT_EQ(SaveFile::Text(Me()), save);
    EXPECT_EQ(driver.errors.Count("[Save]"), 0);
}

TEST_F(Save, AHandWrittenSaveLoadsAndIsWrittenBackByteForByte) {
    StartFrom(Veteran());
    EXPECT_EQ(Me().mGold, 123456);
    EXPECT_EQ(Me().mGamePrg->GetIdxPass(), 6);
    EXPECT_EQ(Me().mStamina->mEndVideo, 1700000200);
    EXPECT_EQ(Me().mShop->mKeyGold, 2);
    EXPECT_EQ(Me().mShop->mLsGear[2].GetStar(), 7);
    EXPECT_EQ(Me().mEquipment->mLsItem[3]->mSlot, 3);
    // The warrior, with A1, B3 and B1, a weapon, an S necklace and a hat.
    EXPECT_EQ(Me().mHeroes->GetParams(), (Heroes::StatTexts{"386", "35", "1.3K"}));

    // With the file gone, what is read next must come from the write on quitting, and not be the
    // text that StartFrom put there.
    std::filesystem::remove(SavePath());
    driver.Quit();
    EXPECT_EQ(ReadFile(SavePath()), Veteran());
    EXPECT_EQ(driver.errors.Count("[Save]"), 0);
}

TEST_F(Save, EverySaveOfTheGamesOwnLoadsWithoutAWordAndIsKeptNowhereElse) {
    namespace fs = std::filesystem;
    for (const std::string folder : {"tests/saves", "tests/profile/saves"}) {
        for (const auto& file : fs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            const std::string save = ReadFile(file.path());
            // The log goes on over the whole loop, so each file is compared with the count before
            // its own start.
            const int warnings = driver.errors.Count("[Save]");
            StartFrom(save);
            // Placed while the game runs, so that the restart finds a whole save in both places
            // and has to judge both without a warning.
            std::ofstream(SavePath() + ".last") << save;
            Do("restart");
            // A whole save goes on to the save before the last as it is.
            const std::string loaded = ReadFile(SavePath());
            Me().mGold += 1;
            Me().SaveData();
            driver.Wait(0.2f);
            EXPECT_EQ(driver.errors.Count("[Save]"), warnings);
            // The text that was in user.dat before this write, byte for byte: the older file is
            // not written anew from the profile.
            EXPECT_EQ(ReadFile(SavePath() + ".last"), loaded);
            EXPECT_FALSE(fs::exists(SavePath() + ".damaged-1"));
            EXPECT_FALSE(fs::exists(SavePath() + ".last.damaged-1"));
        }
    }
}

TEST_F(Save, RequestsShareOneDelayedWriteAndLeavingWritesAtOnce) {
    StartFrom(Veteran());
    Me().mGold = 1;
    Me().SaveData();
    // After 0.1 seconds the write has not happened yet. The second request comes at that point.
    Do("wait 0.1\nexpect saved 123456");
    Me().mGold = 654321;
    Me().SaveData();
    // Only 0.2 seconds after the first request the file is written, with the newest gold: the
    // second request neither started the delay again nor saved an older value.
    Do("wait 0.1\nexpect saved 654321");
    Me().mGold = 777777;
    // Gold changed without a request stays unsaved, which also shows that the second request left
    // no write of its own behind.
    Do("wait 0.15\nexpect saved 654321");

    // Going to the background writes at once, without a request, and so does the quit within the
    // restart below. A phone may end a game in the background without further notice.
    Do("away 1\nexpect saved 777777");
    Me().mGold = 888888;
    Do("restart");
    EXPECT_EQ(Me().mGold, 888888);
}

TEST_F(Save, AFullDiskKeepsTheLastProfileTellsThePlayerOnceAndTheNextWriteTriesAgain) {
    std::ofstream(SavePath()) << Veteran();
    StartAtHome();
    driver.errors.Allow("Could not write");
    // A folder where the temporary file goes fails the write, as a full disk does.
    const auto failNextWrite = [this] { std::filesystem::create_directory(SavePath() + ".tmp"); };
    // The wait covers the delay of the write; only then is the folder in its way removed, so a
    // failure is limited to one write. For a write that should work there is no folder, and remove
    // does nothing.
    const auto saveGold = [this](int gold) {
        Me().mGold = gold;
        Me().SaveData();
        driver.Wait(0.2f);
        std::filesystem::remove(SavePath() + ".tmp");
    };
    const auto savedGold = [this] { return Data::TryJson(ReadFile(SavePath())).value()["gold"].Int(); };
    failNextWrite();
    saveGold(1);
    // The three seconds let the message go away, so that its absence after the second failure
    // means that it was not shown again.
    Do("expect text \"Progress cannot be saved\"\nwait 3");
    EXPECT_EQ(savedGold(), 123456);
    failNextWrite();
    saveGold(2);
    Do("expect no-text \"Progress cannot be saved\"");
    // The player is told once, but the log has both failures, and the file still holds the gold
    // from before them.
    EXPECT_EQ(driver.errors.Count("Could not write"), 2);
    EXPECT_EQ(savedGold(), 123456);

    // A write that works ends the run of failures, so the next failure counts as new and shows the
    // message once more.
    saveGold(3);
    EXPECT_EQ(savedGold(), 3);
    // A new failure is news again.
    failNextWrite();
    saveGold(4);
    Do("expect text \"Progress cannot be saved\"");
    EXPECT_EQ(savedGold(), 3);
}

// A NUL inside the third text needs the explicit length 3, or the string would end there. The last
// text is the first 2000 bytes of the veteran's save, from which gold and all five pieces of gear
// are still read.
TEST_F(Save, AFileThatIsNoJsonObjectIsKeptAndANewProfileStartsOnlyWithoutAWholeSaveBeforeIt) {
    // The whole lines of a file cut short are still the player's.
    const List<std::string> damaged{"", "[]", std::string("\xff\0\xfe", 3), Veteran().substr(0, 2000)};
    const int gold[] = {0, 0, 0, 123456};
    const int gear[] = {0, 0, 0, 5};
    for (int i = 0; i < damaged.Count(); ++i) {
        StartAlone(damaged[i]);
        EXPECT_EQ(Me().mGold, gold[i]);
        EXPECT_EQ(Me().mEquipment->mLsItem.Count(), gear[i]);
    }
    driver.Quit();
    for (int i = 0; i < damaged.Count(); ++i) {
        // StartAlone leaves earlier damaged files in place, so the four texts end up under the
        // numbers 1 to 4 in the order they were tried.
        const std::string kept = fmt::format("{}.damaged-{}", SavePath(), i + 1);
        EXPECT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(ReadFile(kept), damaged[i]);
    }
    EXPECT_EQ(driver.errors.Count("is kept as"), damaged.Count());
}

// After the writes of 1, 2 and 3 gold, user.dat holds 3 and user.dat.last holds 2. Quitting with
// nothing changed must not write again, or both files would hold 3.
TEST_F(Save, AFileCutShortAfterAFewSavesGivesBackTheSaveBeforeIt) {
    StartFrom(Veteran());
    for (const int gold : {1, 2, 3}) {
        Me().mGold = gold;
        Me().SaveData();
        Do(fmt::format("wait 0.2\nexpect saved {}", gold));
    }
    driver.Quit();
    const std::string last = ReadFile(SavePath());
    const std::string cut = last.substr(0, last.size() / 2);
    std::ofstream(SavePath()) << cut;

    Do("start");
    // The older file is whole, so the profile is taken from it with 2 gold, although the first
    // half of the cut one could still be read in part.
    EXPECT_EQ(SaveFile::Text(Me()), Replace(Veteran(), "\"gold\":123456", "\"gold\":2"));
    EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), cut);
    Me().mGold = 4;
    Do("restart");
    EXPECT_EQ(Me().mGold, 4);
    EXPECT_EQ(Me().mLevel, 7);
}

// Quitting writes 1 gold to user.dat and moves the veteran's text to user.dat.last. With the first
// removed, as after a crash between two steps of a write, the second must load in full.
TEST_F(Save, WithoutTheLastSaveTheOneBeforeItLoads) {
    StartFrom(Veteran());
    Me().mGold = 1;
    driver.Quit();
    std::filesystem::remove(SavePath());
    Do("start");
    EXPECT_EQ(SaveFile::Text(Me()), Veteran());

    // Nor is a damaged one in the way of a new profile.
    driver.Quit();
    std::filesystem::remove(SavePath());
    // A lone brace is no JSON, and nothing can be saved from it. The new profile must still be
    // written, and not wait for a save that cannot be read.
    std::ofstream(SavePath() + ".last") << "{";
    Do("start\nwait 0.3");
    EXPECT_EQ(Me().mGold, 0);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(Save, ASaveThatAppearsAfterTheStartIsNotWrittenOver) {
    driver.errors.Allow("has appeared");
    driver.errors.Allow("Could not write");
    // A home folder that came late, say: before the new profile's first write, or after a first write that
    // failed because the folder could not be made yet.
    for (const bool firstWriteFails : {false, true}) {
        // In the second round the profile has already tried to write once. It must still remember
        // that it started without a save, and not take the file that is there now for its own.
        SCOPED_TRACE(firstWriteFails);
        driver.Quit();
        // Removes the damaged files and older saves as well, so that the start finds an empty
        // folder and draws a new profile.
        std::filesystem::remove_all(driver.DataFolder());
        std::filesystem::create_directories(driver.DataFolder());
        if (firstWriteFails) std::filesystem::create_directory(SavePath() + ".tmp");
        Do("online off\nstart");
        if (firstWriteFails) {
            Do("wait 0.3");
            EXPECT_FALSE(std::filesystem::exists(SavePath()));
            std::filesystem::remove(SavePath() + ".tmp");
        }
        std::ofstream(SavePath()) << Veteran();
        Me().mGold = 5;
        Me().SaveData();
        Do("wait 1\nexpect text \"Save cannot be read\"");
        driver.Quit();
        // Neither the delayed write nor the quit touched the file, and it was not moved to
        // user.dat.last either: the player gets a message, and the save that appeared stays as it
        // was.
        EXPECT_EQ(ReadFile(SavePath()), Veteran());
        EXPECT_FALSE(std::filesystem::exists(SavePath() + ".last"));
    }
}

// The text of one section as the file has it: each ends its line.
std::string SectionIn(const std::string& save, const std::string& key) {
    // Skips the key, its two quotes and the colon, which is the key's length plus 3. The key must
    // be in the save.
    const size_t start = save.find("\"" + key + "\":") + key.size() + 3;
    std::string value = save.substr(start, save.find('\n', start) - start);
    // The last section has no comma after it, so the comma goes only where there is one; the
    // result can then be put in place of another section.
    if (value.ends_with(',')) value.pop_back();
    return value;
}

// Tries 19 sections with four kinds of damage. Only the damaged section may turn into a new
// player's; the other text must stay the veteran's. A missing patrol is no damage, so 75 of the 76
// starts leave a damaged file.
TEST_F(Save, ADamagedSectionStartsAfreshAndCostsNothingElse) {
    const char* sections[] = {"weeklogin",   "monthlogin", "gameprg", "chest",    "equipment",
                              "bags",        "heroes",     "shop",    "stamina",  "challenge",
                              "dlchallenge", "dlquest",    "wquest",  "weekevt",  "achiement",
                              "growth",      "piggy",      "patrol",  "skilltree"};
    const char* damages[] = {"missing", "null", "\"junk\"", "7"};
    Do("online off\nstart");
    // The sections as a new player has them, taken once from a game with no save, to be put in
    // place of each damaged one.
    const std::string fresh = SaveFile::Text(Me());
    int kept = 0;
    for (const std::string key : sections) {
        // Counts the warnings for this one key and starts again with the next, while kept runs on,
        // because the damaged files of all keys share one numbering.
        int named = 0;
        for (const std::string damage : damages) {
            SCOPED_TRACE(key + " " + damage);
            const std::string member = "\"" + key + "\":" + SectionIn(Veteran(), key);
            std::string save = Replace(Veteran(), member, "\"" + key + "\":" + damage);
            // A missing member has to take its comma along to leave valid JSON, otherwise the test
            // would be about a broken file and not about a missing section. The last section has
            // no comma after it.
            if (damage == "missing") save = Replace(Veteran(), member + (key == "skilltree" ? "" : ","), "");
            // With the last section gone, the comma of the one before it would stand in front of
            // the closing brace, which JSON does not allow, so it is taken out with the empty
            // line.
            if (key == "skilltree" && damage == "missing") save = Replace(save, ",\n\n}", "\n}");
            StartAlone(save);
            EXPECT_EQ(Me().mLevel, 7);
            EXPECT_EQ(Me().mGold, 123456);
            EXPECT_EQ(Me().mRuby, 780);
            // Compares the whole text, so a section that drags another one down with it fails here
            // even when level, gold and rubies are right.
            EXPECT_EQ(SaveFile::Text(Me()),
                      Replace(Veteran(), member, "\"" + key + "\":" + SectionIn(fresh, key)));
            // Early saves have no patrol.
            if (key == "patrol" && damage == "missing") continue;
            EXPECT_EQ(driver.errors.Count("Gave \"" + key + "\""), ++named);
            EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", SavePath(), ++kept)), save);
        }
    }
}

// What the profile holds after a start on these files, and which files a damaged one is kept in.
struct Recovery {
    const char* story;
    // The text of user.dat; without a value there is no such file at the start.
    std::optional<std::string> save;
    // The text of user.dat.last, in the same way.
    std::optional<std::string> before;
    // Also what the level of the last reward is compared with, so a row cannot expect the two to
    // differ.
    int level;
    int gold;
    std::string heroes;
    // The number of pieces of gear: the veteran has 5, and 0 means that the list was lost.
    int gear;
    std::string bags;
    // Whether user.dat is expected under .damaged-1 with its exact bytes, and below whether
    // user.dat.last is under .last.damaged-1.
    bool keepsSave;
    bool keepsBefore;
};

// The gold tells the source of a profile: 123456 is the last save, 120000 the one before. A file
// that is valid JSON but lacks a section gets just that section from the older one. A file that is
// broken as JSON gives way to a whole older one, and is read member by member only when there is
// none. If both are damaged, each fills in what the other lost.
TEST_F(Save, ADamagedSaveCostsOnlyWhatNoFileInTheFolderStillHolds) {
    namespace fs = std::filesystem;
    const std::string veteran = Veteran();
    const auto with = [&veteran](std::string_view from, std::string_view to) {
        return Replace(veteran, from, to);
    };
    // The save before the last: one write behind, when a claim of 3,456 gold was still to come.
    const std::string before = with(R"("gold":123456)", R"("gold":120000)");
    const std::string heroes = "2=0-1=1-0=2-1=3-0=4-0=5-0=6-0";
    const std::string bags = "1=20-3=5-102=50";
    // The characters 2 and 0 are written as hex escapes because they are hex digits themselves:
    // after \xff they would be read as part of the same escape.
    const std::string badByte = with("\"bags\":\"1=20", "\"bags\":\"1=\xff\x32\x30");
    // The length 14 is needed because the text has a NUL in the middle; without it the string
    // would end after the 3.
    const std::string nul = with("\"lsitem\":\"3-6", std::string("\"lsitem\":\"3\0-6", 14));
    // Cuts 20 bytes after the start of the shop's key, so the shop is torn and the members behind
    // it are gone, while gold, gear, heroes and bags lie before the cut.
    const std::string cut = veteran.substr(0, veteran.find("\"shop\"") + 20);
    // A member of its own, after the first line.
    const auto deep = [](const std::string& save, int depth) {
        // Puts the new member on a line of its own behind the opening brace. A depth of 3 gives
        // "deep":[[[]]], and the rest of the save follows untouched, so nesting is the one thing
        // wrong with it.
        const size_t first = save.find('\n') + 1;
        return save.substr(0, first) + "\"deep\":" + std::string(depth, '[') + std::string(depth, ']') +
               ",\n" + save.substr(first);
    };
    const std::string gearList =
        R"(,"lsitem":"3-6-4-10-1=7-15-0-0-0=12-40-2-3-1=20-1003-7-0-0=29-21-1-19-1")";
    // A missing level shows that older is not simply better than nothing: the save before says 6
    // and the row still expects 7. The same goes for the reward level with 5 before. The very deep
    // rows would overflow the stack of a reader that calls itself for each bracket without a
    // limit.
    const Recovery cases[] = {
        {"an object with no profile in it", "{}", before, 7, 120000, heroes, 5, bags, true, false},
        {"only unknown keys", R"({"gnld":5})", before, 7, 120000, heroes, 5, bags, true, false},
        {"a null section", with("\"" + heroes + "\"", "null"), before, 7, 123456, heroes, 5, bags, true,
         false},
        {"a section of only unknown keys", with(R"("idlast":31,"lsitem")", R"("junk")"), before, 7, 123456,
         heroes, 5, bags, true, false},
        {"... and no save before it", with(R"("idlast":31,"lsitem")", R"("junk")"), std::nullopt, 7, 123456,
         heroes, 0, bags, true, false},
        {"a section that lost one of its members", with(gearList, ""), before, 7, 123456, heroes, 5, bags,
         true, false},
        {"... null, and no save before it", with(gearList, R"(,"lsitem":null)"), std::nullopt, 7, 123456,
         heroes, 0, bags, true, false},
        {"a missing number", with(R"("gold":123456,)", ""), before, 7, 120000, heroes, 5, bags, true, false},
        {"a null level", with(R"("level":7)", R"("level":null)"), std::nullopt, 7, 123456, heroes, 5, bags,
         true, false},
        {"a level lower before", with(R"("level":7,)", ""), with(R"("level":7)", R"("level":6)"), 7, 123456,
         heroes, 5, bags, true, false},
        {"a null reward level", with(R"("lvrw":7)", R"("lvrw":null)"), std::nullopt, 7, 123456, heroes, 5,
         bags, true, false},
        {"... and a lower one before", with(R"("lvrw":7,)", ""), with(R"("lvrw":7)", R"("lvrw":5)"), 7,
         123456, heroes, 5, bags, true, false},
        {"a bad byte", badByte, std::nullopt, 7, 123456, heroes, 5, "", true, false},
        {"a bad byte in the name, on the line of every plain number",
         with("\"004213\"",
              "\"00\xff"
              "213\""),
         std::nullopt, 7, 123456, heroes, 5, bags, true, false},
        {"a NUL in the gold",
         with("\"gold\":123456", std::string("\"gold\":12\0"
                                             "456",
                                             13)),
         std::nullopt, 7, 0, heroes, 5, bags, true, false},
        {"a NUL", nul, std::nullopt, 7, 123456, heroes, 0, bags, true, false},
        {"a file cut short", cut, std::nullopt, 7, 123456, heroes, 5, bags, true, false},
        {"a bad byte, and a whole save before it", badByte, before, 7, 120000, heroes, 5, bags, true, false},
        {"a bad byte, and one in the save before it too", badByte,
         Replace(before, "\"lsitem\":\"3-6", "\"lsitem\":\"3\xfe-6"), 7, 123456, heroes, 5, bags, true, true},
        {"a bad byte, and a null section in the whole save before it", badByte,
         Replace(before, "\"" + heroes + "\"", "null"), 7, 120000, heroes, 5, bags, true, true},
        {"no last save, and a cut one before it", std::nullopt, cut, 7, 123456, heroes, 5, bags, false, true},
        {"a whole save, and a damaged one before it", veteran, "{", 7, 123456, heroes, 5, bags, false, true},
        // A value nested far deeper than the game ever writes is damage, at any depth.
        {"100,000 deep, and a whole save before it", deep(veteran, 100000), before, 7, 120000, heroes, 5,
         bags, true, false},
        {"a whole save, and one 300,000 deep before it", veteran, deep(before, 300000), 7, 123456, heroes, 5,
         bags, false, true},
        {"the bags 100,000 deep, and no save before them",
         with("\"" + bags + "\"", std::string(100000, '[') + "\"" + bags + "\"" + std::string(100000, ']')),
         std::nullopt, 7, 123456, heroes, 5, "", true, false},
        {"a million deep, and so is the save before it", deep(veteran, 1000000), deep(before, 1000000), 7,
         123456, heroes, 5, bags, true, true},
    };

    for (const Recovery& c : cases) {
        SCOPED_TRACE(c.story);
        // Only after the quit is the folder still; the four files are then removed, so that a row
        // does not find what an earlier one left.
        driver.Quit();
        for (const std::string name : {"", ".last", ".damaged-1", ".last.damaged-1"}) {
            fs::remove(SavePath() + name);
        }
        if (c.save) std::ofstream(SavePath()) << *c.save;
        if (c.before) std::ofstream(SavePath() + ".last") << *c.before;
        Do("online off\nstart");
        EXPECT_EQ(Me().mLevel, c.level);
        EXPECT_EQ(Me().mGold, c.gold);
        // No row changes the rubies, and each has a file they can be read from, so 780 holds
        // throughout.
        EXPECT_EQ(Me().mRuby, 780);
        EXPECT_EQ(Me().mLevelRw, c.level);
        EXPECT_EQ(Me().mHeroes->Cv2String(), c.heroes);
        EXPECT_EQ(Me().mEquipment->mLsItem.Count(), c.gear);
        EXPECT_EQ(Me().mBag->Cv2String(), c.bags);

        // Two writes: the first keeps the damaged file aside, the second replaces the save before the last.
        for (const int gold : {c.gold + 5, c.gold + 10}) {
            // Set from the row's gold and not added up, so the two files can be told apart at the
            // end: + 10 in the last save and + 5 in the one before.
            Me().mGold = gold;
            Me().SaveData();
            driver.Wait(0.2f);
        }
        driver.Quit();
        EXPECT_EQ(fs::exists(SavePath() + ".damaged-1"), c.keepsSave);
        if (c.keepsSave) {
            EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), *c.save);
        }
        EXPECT_EQ(fs::exists(SavePath() + ".last.damaged-1"), c.keepsBefore);
        if (c.keepsBefore) {
            EXPECT_EQ(ReadFile(SavePath() + ".last.damaged-1"), *c.before);
        }
        // Two writes and a quit keep a damaged file just once.
        EXPECT_FALSE(fs::exists(SavePath() + ".damaged-2"));
        EXPECT_EQ(Data::TryJson(ReadFile(SavePath())).value()["gold"].Int(), c.gold + 10);
        // The second write moves the first one here. For a row with 123456 gold, user.dat ends
        // with 123466 and this file with 123461.
        EXPECT_EQ(Data::TryJson(ReadFile(SavePath() + ".last")).value()["gold"].Int(), c.gold + 5);
    }
}

// One list of entries in the file, and what becomes of it when none of its entries, or one, cannot be used.
struct ListDamage {
    // A piece of the veteran's save long enough to be found in one place; the other texts are put
    // where it stands.
    std::string good;
    // The same place with no usable entry. Some texts rename the rest of the list to "x", so that
    // the section stays valid JSON.
    std::string nothingUsable;
    // The same place with one entry, or one number in it, that cannot be used.
    std::string oneBad;
    // What the game writes after reading the text with one bad entry: the entry is left out, or
    // its number has a fallback value.
    std::string withoutIt;
    // The save before holds a new player's list there too: nothing is taken from it.
    bool isNewPlayers = false;
    // The one bad entry costs the whole list as the game reads it: the list is taken from the save before.
    bool oneBadCostsAll = false;
};

// Each row gives six starts: the list unusable or with one bad entry, each in the last save with a
// whole one before it, in the save before with a whole last one, and in a last save that stands
// alone. Each start checks the log, the text after two writes, and which file was kept. A list
// counts as lost only when nothing in it can be used; one bad entry is not mended from the older
// save, as its other entries are newer.
TEST_F(Save, AListWithNothingUsableIsTakenFromTheSaveBeforeAndAnEntryLeftOutKeepsTheFile) {
    namespace fs = std::filesystem;
    const std::string veteran = Veteran();
    // These three hold the start of a section with its key, so that swapping "=3000=" or a single
    // answer changes it here and not at some other place in the save.
    const std::string dlquest = R"("dlquest":{"info":"1700006400=3000=10=1200=40","quest":"True=True=False)";
    const std::string wquest = R"("wquest":{"info":"1700092800=3=60=2=4=1=9000=1=20=2","quest":"True=False)";
    const std::string weekevt = R"("weekevt":"1=3,7,16,0,0,9000,60000,300,1,202,0,60000,300=3,5,2,4,4,)";
    // In the bags, "AAAA" has no usable entry, so all three come from the save before; "3=x" costs
    // one entry and leaves 1=20-102=50. In the heroes, 3-x is dropped and hero 3 comes back at the
    // end as 3-0, since the list must name each hero.
    const ListDamage cases[] = {
        {R"("1-3=1=3=2=0=0=0-)", R"("1-AAAA-)", R"("1-3=1=3=9=0=0=0-)", R"("1-3=1=3=0=0=0=0-)"},
        {"-4=3=2=5=3=3\"", "-AAAA\"", "-4=3=x=5=3=3\"", "-4=3=0=5=3=3\""},
        {R"("3=2=2=2=1=0=)", R"("3=2=AAAA=0=)", R"("3=2=2=x=1=0=)", R"("3=2=2=0=1=0=)"},
        {R"("list":[{"chapter":0,"map":0,"time":400},{"chapter":0,"map":1,"time":407})",
         R"("list":["AAAA"],"x":[{"chapter":0,"map":1,"time":407})",
         R"("list":[{"chapter":0,"map":0,"time":400},{"chapter":9,"map":1,"time":407})",
         R"("list":[{"chapter":0,"map":0,"time":400},{"chapter":0,"map":1,"time":0})"},
        {R"("list":"0,0,4,1=)", R"("list":"AAAA","x":"0,0,4,1=)", R"("list":"0,0,4,x=)",
         R"("list":"0,0,4,-1=)"},
        {R"("lsitem":"3-6-4-10-1=7-15-0-0-0=)", R"("lsitem":"AAAA","x":"=)",
         R"("lsitem":"3-6-4-10-1=7-15-Z-0-0=)", R"("lsitem":"3-6-4-10-1=)"},
        {R"("bags":"1=20-3=5-102=50")", R"("bags":"AAAA")", R"("bags":"1=20-3=x-102=50")",
         R"("bags":"1=20-102=50")"},
        {R"("heroes":"2=0-1=1-0=2-1=3-0=4-0=5-0=6-0")", R"("heroes":"2=AAAA")",
         R"("heroes":"2=0-1=1-0=2-1=3-x=4-0=5-0=6-0")", R"("heroes":"2=0-1=1-0=2-1=4-0=5-0=6-0=3-0")"},
        {R"("dlshop":"1700006400=1,2,10,3600,0=)", R"("dlshop":"AAAA","x":"=)",
         R"("dlshop":"1700006400=1,2,10,x,0=)", R"("dlshop":"1700006400=1,2,10,3600,0=)", false, true},
        {R"("chapter":"0,1")", R"("chapter":"AAAA")", R"("chapter":"0,x,1")", R"("chapter":"0,1")"},
        {R"("list":[{"type":0,"active":0,"level":0,"reward":"-1,-1,-1"},)", R"("list":["AAAA"],"x":[)",
         R"("list":["AAAA",)", R"("list":[{"type":0,"active":0,"level":0,"reward":"-1,-1,-1"},)"},
        {R"("reward":"1,0,-1")", R"("reward":"AAAA")", R"("reward":"1,x,-1")", R"("reward":"1,-1,-1")"},
        {"=17=1=0=-1\"", "=17=AAAA\"", "=17=1=x=-1\"", "=17=1=-1=-1\""},
        {dlquest, R"("dlquest":{"info":"AAAA","quest":"True=True=False)", Replace(dlquest, "=3000=", "=x="),
         Replace(dlquest, "=3000=", "=0=")},
        {dlquest, R"("dlquest":{"info":"1700006400=3000=10=1200=40","quest":"AAAA","x":"False)",
         Replace(dlquest, "True=True", "True=x"), Replace(dlquest, "True=True", "True=False")},
        {R"("box":"1=0=-1=-1=-1")", R"("box":"AAAA")", R"("box":"1=x=-1=-1=-1")", R"("box":"1=-1=-1=-1=-1")"},
        {wquest, R"("wquest":{"info":"AAAA","quest":"True=False)", Replace(wquest, "=9000=", "=x="),
         Replace(wquest, "=9000=", "=0=")},
        {wquest, R"("wquest":{"info":"1700092800=3=60=2=4=1=9000=1=20=2","quest":"AAAA","x":"False)",
         Replace(wquest, "True=False", "x=False"), wquest, false, true},
        {R"("box":"0=-1=-1=-1=-1")", R"("box":"AAAA")", R"("box":"0=x=-1=-1=-1")",
         R"("box":"0=-1=-1=-1=-1")"},
        {weekevt, R"("weekevt":"1=AAAA=3,5,2,4,4,)", Replace(weekevt, ",9000,", ",x,"),
         Replace(weekevt, ",9000,", ",0,")},
        {"=3,5,2,4,4,1,1,1,1,5,2,5,5=", "=AAAA=", "=3,5,2,x,4,1,1,1,1,5,2,5,5=",
         "=3,5,2,0,4,1,1,1,1,5,2,5,5="},
        {"=1110000,1100000,0000000,", "=AAAA,", "=1110000,11x0000,0000000,", "=1110000,1100000,0000000,"},
        {"=0,0,0,0,0,0,0,0=50", "=AAAA=50", "=0,0,x,0,0,0,0,0=50", "=0,0,0,0,0,0,0,0=50", true},
        {R"("num":"3=7=9000=)", R"("num":"AAAA","x":"=)", R"("num":"3=x=9000=)", R"("num":"3=1=9000=)"},
        {R"("level":"2=1=0=)", R"("level":"AAAA","x":"=)", R"("level":"2=x=0=)", R"("level":"2=0=0=)"},
        {"=221=111=000=", "=AAAA", "=221=1x1=000=", "=221=101=000="},
        {R"("skilltree":"0=4#1=3#)", R"("skilltree":"AAAA","x":"#)", R"("skilltree":"0=4#1=x#)",
         R"("skilltree":"0=4#1=-1#)"},
    };
    // The save before the last: one write behind.
    const std::string before = Replace(veteran, R"("gold":123456)", R"("gold":120000)");
    for (const ListDamage& c : cases) {
        // Fails the test when the good text is not in the hand-written save: the swap would then
        // do nothing, and the row would test a whole save.
        ASSERT_EQ(Replace(veteran, c.good, "").size(), veteran.size() - c.good.size()) << c.good;
        struct Start {
            std::string story;
            std::string save;
            std::optional<std::string> before;
            // What the save holds once read, when the table tells it.
            std::optional<std::string> read;
            // Whether one line about a list taken from the save before is expected.
            bool takesList = false;
            // The log says that the list, or its section, reads as a new player's: a list of a new player's
            // entries does so also when only one of them is unusable.
            bool givesNewPlayers = false;
        };
        const std::string nothingUsable = Replace(veteran, c.good, c.nothingUsable);
        const std::string oneBad = Replace(veteran, c.good, c.oneBad);
        const std::string withoutIt = Replace(veteran, c.good, c.withoutIt);
        // The third and fourth starts damage only the older file, so the veteran's text is read
        // and no list is taken. Alone with nothing usable, the table does not say what the list
        // becomes, so the text loaded is used for comparison.
        const Start starts[] = {
            {c.nothingUsable, nothingUsable, before, veteran, !c.isNewPlayers, c.isNewPlayers},
            {c.oneBad, oneBad, before, withoutIt, c.oneBadCostsAll, c.isNewPlayers},
            {"before: " + c.nothingUsable, veteran, Replace(before, c.good, c.nothingUsable), veteran},
            {"before: " + c.oneBad, veteran, Replace(before, c.good, c.oneBad), veteran},
            {"alone: " + c.nothingUsable, nothingUsable, std::nullopt, std::nullopt, false, true},
            {"alone: " + c.oneBad, oneBad, std::nullopt,
             c.oneBadCostsAll ? std::nullopt : std::optional(withoutIt), false,
             c.oneBadCostsAll || c.isNewPlayers},
        };
        for (const Start& start : starts) {
            SCOPED_TRACE(c.good + " -> " + start.story);
            driver.Quit();
            for (const std::string name : {"", ".last", ".damaged-1", ".damaged-2", ".last.damaged-1"}) {
                fs::remove(SavePath() + name);
            }
            std::ofstream(SavePath()) << start.save;
            if (start.before) std::ofstream(SavePath() + ".last") << *start.before;
            // Both counts are taken before the start, as the log holds the lines of all earlier
            // starts. Exactly one more, or none, is allowed.
            const int taken = driver.errors.Count("[Save] Took ");
            const int given = driver.errors.Count("a new player's");
            Do("online off\nstart");
            EXPECT_EQ(driver.errors.Count("[Save] Took "), taken + (start.takesList ? 1 : 0));
            EXPECT_EQ(driver.errors.Count("a new player's"), given + (start.givesNewPlayers ? 1 : 0));
            const std::string loaded = SaveFile::Text(Me());
            for (const int gold : {5, 10}) {
                // Added up, so 123456 becomes 123461 and then 123471; the first ends in
                // user.dat.last and the second in user.dat.
                Me().mGold += gold;
                Me().SaveData();
                driver.Wait(0.2f);
            }
            driver.Quit();
            // The expected text of a file: what the table says was read, or else what was loaded,
            // with the gold of that write. The rest must not change between reading and writing.
            const auto golden = [&](std::string_view gold) {
                return Replace(start.read.value_or(loaded), R"("gold":123456)",
                               fmt::format(R"("gold":{})", gold));
            };
            EXPECT_EQ(ReadFile(SavePath()), golden("123471"));
            EXPECT_EQ(ReadFile(SavePath() + ".last"), golden("123461"));
            // Tells the starts with damage in user.dat from those with damage in user.dat.last;
            // exactly one of the two must be kept aside.
            const bool savedWhole = start.save == veteran;
            EXPECT_EQ(fs::exists(SavePath() + ".damaged-1"), !savedWhole);
            if (!savedWhole) {
                EXPECT_EQ(ReadFile(SavePath() + ".damaged-1"), start.save);
            }
            EXPECT_FALSE(fs::exists(SavePath() + ".damaged-2"));
            EXPECT_EQ(fs::exists(SavePath() + ".last.damaged-1"), savedWhole);
            if (savedWhole) {
                EXPECT_EQ(ReadFile(SavePath() + ".last.damaged-1"), *start.before);
            }
        }
    }
}

// A section written as text holds other values beside its lists, and they may be a write newer than the save
// before: only the list that has nothing usable is taken from there.
TEST_F(Save, AListTakenFromTheSaveBeforeLeavesTheRestOfItsTextAsTheFileHasIt) {
    const std::string veteran = Veteran();
    const std::string before = Replace(veteran, R"("gold":123456)", R"("gold":120000)");
    struct Case {
        std::string good;
        std::string damaged;
        std::string read;
    };
    const Case cases[] = {
        {R"("weeklogin":"1-3=1=3=2=0=0=0-4=3=2=5=3=3")", R"("weeklogin":"1-AAAA-4=3=2=5=3=4")",
         R"("weeklogin":"1-3=1=3=2=0=0=0-4=3=2=5=3=4")"},
        {R"("monthlogin":"3=2=2=2=1=)", R"("monthlogin":"4=2=AAAA=)", R"("monthlogin":"4=2=2=2=1=)"},
        {R"("heroes":"2=0-1=1-0=2-1=3-0=4-0=5-0=6-0")", R"("heroes":"1=AAAA")",
         R"("heroes":"1=0-1=1-0=2-1=3-0=4-0=5-0=6-0")"},
        {R"("dlchallenge":"3=1=500=120=110=2=5=17=1=0=-1")", R"("dlchallenge":"3=1=600=120=110=2=5=17=AAAA")",
         R"("dlchallenge":"3=1=600=120=110=2=5=17=1=0=-1")"},
        {"=3,5,2,4,4,1,1,1,1,5,2,5,5=1110000,1100000,", "=AAAA=1110000,1110000,",
         "=3,5,2,4,4,1,1,1,1,5,2,5,5=1110000,1110000,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        // Quit before user.dat.last is placed: the quit inside StartFrom finds no running game
        // then and cannot replace it with an older user.dat.
        driver.Quit();
        std::ofstream(SavePath() + ".last") << before;
        const int taken = driver.errors.Count("[Save] Took list ");
        StartFrom(Replace(veteran, c.good, c.damaged));
        EXPECT_EQ(driver.errors.Count("[Save] Took list "), taken + 1);
        EXPECT_EQ(SaveFile::Text(Me()), Replace(veteran, c.good, c.read));
    }
}

// user.dat.last is looked at before it is needed, to know whether it may be written over; what it cannot give
// is still told once, when it is read.
TEST_F(Save, WhatTheSaveBeforeCannotUseIsToldOnce) {
    const std::string veteran = Veteran();
    struct Case {
        std::string good;
        std::string damaged;
        // The entry of the save before that it cannot use, and what the warning quotes of it.
        std::string entry;
        // What stands in place of the good entry in the older save: a hero that is neither owned
        // nor missing, or gear with a letter for its star.
        std::string badEntry;
        std::string told;
        std::string read;
    };
    const Case cases[] = {
        {R"("heroes":"2=0-1=1-0=2-1=3-0=4-0=5-0=6-0")", R"("heroes":null)", "=3-0=", "=3-x=", R"("3-x")",
         R"("heroes":"2=0-1=1-0=2-1=4-0=5-0=6-0=3-0")"},
        {R"("lsitem":"3-6-4-10-1=7-15-0-0-0=12-40-2-3-1=20-1003-7-0-0=29-21-1-19-1")", R"("lsitem":"AAAA")",
         "=7-15-0-0-0=", "=7-15-Z-0-0=", R"("7-15-Z-0-0")",
         R"("lsitem":"3-6-4-10-1=12-40-2-3-1=20-1003-7-0-0=29-21-1-19-1")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        driver.Quit();
        std::ofstream(SavePath() + ".last") << Replace(veteran, c.entry, c.badEntry);
        const int told = driver.errors.Count(c.told);
        const int summed = driver.errors.Count("user.dat.last holds what cannot be used");
        // For the heroes the result has the older file's list without 3-x, and hero 3 added at the
        // end as not owned. For the gear, item 7 is left out and the other four stay.
        StartFrom(Replace(veteran, c.good, c.damaged));
        EXPECT_EQ(driver.errors.Count(c.told), told + 1);
        EXPECT_EQ(driver.errors.Count("user.dat.last holds what cannot be used"), summed + 1);
        EXPECT_EQ(SaveFile::Text(Me()), Replace(veteran, c.good, c.read));
    }
}

// A member that this game does not know (one that another build writes) is left out of the profile, so the
// file that held it is kept, once, whichever of the two it is.
TEST_F(Save, AMemberTheGameDoesNotKnowIsLeftOutAndItsFileKeptOnce) {
    namespace fs = std::filesystem;
    const std::string veteran = Veteran();
    const std::string before = Replace(veteran, R"("gold":123456)", R"("gold":120000)");
    // Each new member goes right before the text it is paired with, which puts one at the top
    // level, one inside a section and one inside an entry of a list: the check has to reach down
    // to the entries.
    const std::pair<std::string, std::string> members[] = {
        {R"("ruby":780,)", R"("pets":"3=1",)"},
        {R"("idlast":31,)", R"("mods":[1,2],)"},
        {R"("time":400})", R"("stars":3,)"},
    };
    for (const auto& [at, member] : members) {
        for (const bool inBefore : {false, true}) {
            SCOPED_TRACE(member + (inBefore ? " in the save before" : " in the save"));
            driver.Quit();
            for (const std::string name : {"", ".last", ".damaged-1", ".damaged-2", ".last.damaged-1"}) {
                fs::remove(SavePath() + name);
            }
            const std::string save = inBefore ? veteran : Replace(veteran, at, member + at);
            const std::string older = inBefore ? Replace(before, at, member + at) : before;
            std::ofstream(SavePath()) << save;
            std::ofstream(SavePath() + ".last") << older;
            // Taken before both starts, and the sum may grow by one: the second start reads files
            // written by the game itself, in which the unknown member no longer stands.
            const int warnings = driver.errors.Count("does not know");
            // The second start finds its own saves and what the first one kept.
            for (int start = 0; start < 2; ++start) {
                Do("online off\nstart");
                for (const int gold : {5, 10}) {
                    Me().mGold += gold;
                    Me().SaveData();
                    driver.Wait(0.2f);
                }
                driver.Quit();
            }
            EXPECT_EQ(driver.errors.Count("does not know"), warnings + 1);
            EXPECT_EQ(ReadFile(SavePath() + (inBefore ? ".last.damaged-1" : ".damaged-1")),
                      inBefore ? older : save);
            // The two flags must differ: the file with the unknown member is kept, and the other
            // one, which is whole, is not.
            EXPECT_NE(fs::exists(SavePath() + ".damaged-1"), inBefore);
            EXPECT_NE(fs::exists(SavePath() + ".last.damaged-1"), !inBefore);
            EXPECT_FALSE(fs::exists(SavePath() + ".damaged-2"));
            // Two starts with 5 and 10 gold each add 30 to 123456. Apart from that the text is the
            // veteran's, without the unknown member.
            EXPECT_EQ(ReadFile(SavePath()), Replace(veteran, R"("gold":123456)", R"("gold":123486)"));
        }
    }
}

// The bad bytes break the JSON, and with no older save the file is read member by member. The
// member with the bad byte gets a fallback and the members around it keep their values, even on
// the same line. A broken level still comes back as 7, not as a new player's 1.
TEST_F(Save, WithoutASaveBeforeItABadByteCostsOnlyTheMemberThatHoldsIt) {
    struct Case {
        std::string good;
        std::string bad;
        std::string mended;
    };
    const std::string growth = R"("growth":"1=0=221=111=000=000=000=000=000=000=000=000=000")";
    // A value that cannot be read is a damaged one, not one that was never there: English stays English.
    const Case cases[] = {
        {R"("lang":1)", std::string("\"lang\":1\0", 9), R"("lang":1)"},
        {R"("timeIns":1699660800)",
         "\"timeIns\":16996\xfe"
         "0800",
         R"("timeIns":-1)"},
        {R"("level":7)", "\"level\":\xff", R"("level":7)"},
        {R"("lvrw":7)", "\"lvrw\":7\xc3", R"("lvrw":7)"},
        {R"("firstgear":1)", "\"firstgear\":\x80", R"("firstgear":0)"},
        {R"("weeklogin":"1-3=1=3=2=0=0=0-4=3=2=5=3=3")", "\"weeklogin\":\"1-3=1=3=\xff",
         R"("weeklogin":"1-0=0=0=0=0=0=0-0=0=0=0=0=0")"},
        {growth,
         Replace(growth, "221",
                 std::string("2\0"
                             "1",
                             3)),
         R"("growth":"0=0=000=000=000=000=000=000=000=000=000=000=000")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        // StartAlone matters here: with a whole save beside it, the profile would be read from
        // that one instead.
        StartAlone(Replace(Veteran(), c.good, c.bad));
        EXPECT_EQ(SaveFile::Text(Me()), Replace(Veteran(), c.good, c.mended));
    }
}

// The files are valid JSON, so each row is about one value of a wrong kind, out of range or under
// a misspelt name. A number too large is brought to its limit: gear with star 44 and level 999
// becomes star 15 and level 299. Gear that does not exist is dropped. The last gear id 2 is raised
// to 29, the highest in the list.
TEST_F(Save, AnUnusableValueIsMendedWithAWarningAndCostsNothingElse) {
    struct Case {
        std::string good;
        std::string bad;
        std::string mended;
    };
    const Case cases[] = {
        {R"("level":7)", R"("level":-3)", R"("level":1)"},
        {R"("lang":1)", R"("lang":9)", R"("lang":1)"},
        {R"("lang":1)", R"("lang":-1)", R"("lang":1)"},
        {R"("gold":123456)", R"("gold":-5)", R"("gold":0)"},
        {R"("gold":123456)", R"("gnld":123456)", R"("gold":0)"},
        // A number that is not there reads as 0, not as a new player's.
        {R"("lang":1)", R"("lnag":1)", R"("lang":0)"},
        {R"("timeIns":1699660800)", R"("tmeIns":1699660800)", R"("timeIns":0)"},
        {R"("nfeast":0)", R"("nfaest":0)", R"("nfeast":0)"},
        {R"("gold":123456)", R"("gold":"much")", R"("gold":0)"},
        {R"("lang":1)", R"("lang":"en")", R"("lang":1)"},
        {R"("timeIns":1699660800)", R"("timeIns":null)", R"("timeIns":-1)"},
        {R"("lvrw":7)", R"("lvrw":[])", R"("lvrw":7)"},
        {R"("nfeast":0)", R"("nfeast":true)", R"("nfeast":1)"},
        {R"("chapter":"0,1")", R"("chapter":[])", R"("chapter":"")"},
        {R"("ctvideo":2)", R"("ctvideo":2147483647)", R"("ctvideo":3)"},
        {R"("1=1=0=5")", R"("1=-1=4=1")", R"("1=-1=-1=1")"},
        {"=500=120=110=", "=500=-120=99999=", "=500=0=1000="},
        {"=7-15-0-0-0", "=7-99-0-0-0", ""},
        {"=7-15-0-0-0", "=7-15", ""},
        {"=7-15-0-0-0", "=7-15-44-999-0", "=7-15-15-299-0"},
        {"=20-1003-7-0-0", "=20-6-7-0-1", "=20-6-7-0-0"},
        {R"("idlast":31)", R"("idlast":2)", R"("idlast":29)"},
        {"-3=5-", "-3=x-55=1-", "-"},
        {R"("2=0-1=1-0=)", R"("12=0-1=0-0=9-1=1-0=)", R"("0=0-1=1-0=)"},
        {R"("2=0-1=1-0=)", R"("2=-1-1=0-1=1-0=)", R"("2=0-1=1-0=)"},
        {R"("cchap":1,"cmap":1)", R"("cchap":8,"cmap":8)", R"("cchap":4,"cmap":4)"},
        {"4,4,0,-1\"", "4,4,0,-1=5,0,4,0\"", "4,4,0,-1\""},
        {"=1,2,7,-1=", "=1,2,7,5=", "=1,2,7,-1="},
        {R"("endvd":1700000200)", R"("endvd":9e18)", R"("endvd":0)"},
        {R"("1=1=0=5")", R"("1=44=0=5=6")", R"("1=5=0=5")"},
        {"1-3=1=3=2=0=0=0-4=3=", "1-3=1=3=2=0=0=0=7-99=3=", "1-3=1=3=2=0=0=0-21=3="},
        {R"("3=2=2=2=1=)", R"("3=-9=2=8=1=)", R"("3=-1=2=0=1=)"},
        {R"("level":2,"reward":"1,0,-1")", R"("level":9,"reward":"1")", R"("level":3,"reward":"1,-1,-1")"},
        {"3=1=500=120=110=2=5=17=", "3=7=500=120=110=2=-4=22=", "3=2=500=120=110=2=0=21="},
        {R"("True=False=False=False=False=False=False","box")",
         R"("TRUE=no=false=False=False=False=False=True","box")",
         R"("True=False=False=False=False=False=False","box")"},
        {"2,5,5=1110000,1100000,", "2,5,55=11,1x000001,", "2,5,7=1100000,1000000,"},
        {R"("level":"2=1=)", R"("level":"-2=1=)", R"("level":"0=1=)"},
        {"=221=111=", "=2=1919=", "=200=101="},
        {"\"0=4#1=3#", "\"1=3#0=77#20=1#", "\"0=10#1=3#"},
        {"#5=-1#", "#5=9#", "#5=3#"},
        {"#13=1#", "#13=7#", "#13=1#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        const int warnings = driver.errors.Count("[Save]");
        StartAlone(Replace(Veteran(), c.good, c.bad));
        EXPECT_EQ(SaveFile::Text(Me()), Replace(Veteran(), c.good, c.mended));
        // At least one more line: a single row can damage several values, and the number of
        // warnings is not fixed here.
        EXPECT_GT(driver.errors.Count("[Save]"), warnings);
    }
}

TEST_F(Save, ANameWithQuotesDoesNotRuinTheNextSave) {
    StartFrom(Replace(Veteran(), "004213", R"(a\"b\\)"));
    Do("restart");
    EXPECT_EQ(Me().mDisplayName, "a\"b\\");
    EXPECT_EQ(Me().mGold, 123456);
}

// An object in place of the name cannot be turned into text, so a random one of six digits is
// drawn, as for a new player, while the gold shows that the rest was kept.
TEST_F(Save, ANameOfTheWrongKindIsDrawnAnew) {
    StartFrom(Replace(Veteran(), R"("004213")", "{}"));
    EXPECT_EQ(Me().mDisplayName.size(), 6u);
    EXPECT_EQ(Me().mDisplayName.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(Me().mGold, 123456);
}

// Builds a save from when the game ended after chapter 2: chapter 4 as the furthest, no rows for
// chapter 3 and later, and "other" where the patrol would be.
TEST_F(Save, AnEarlySaveGainsTheNewChaptersAndNeedsNoPatrol) {
    std::string save = Replace(Veteran(), "\"patrol\"", "\"other\"");
    save = Replace(save, R"("mchap":1,"mmap":2)", R"("mchap":4,"mmap":0)");
    // Erases from the first text up to the second, which stays, so the closing bracket or quote
    // still ends the list.
    const auto cut = [&save](std::string_view from, std::string_view upTo) {
        const size_t start = save.find(from);
        save.erase(start, save.find(upTo, start) - start);
    };
    cut(R"(,{"chapter":3,"map":0)", "]");
    cut("=3,0,7,-1", "\"");
    StartFrom(save);

    // The furthest place becomes the first map the player has not seen: chapters 0 to 2 have 12
    // maps, so the index is 13. The list is filled up to 22 maps.
    EXPECT_EQ(Me().mGamePrg->mMaxChapter, 3);
    EXPECT_EQ(Me().mGamePrg->GetIdxPass(), 13);
    EXPECT_EQ(Me().mGamePrg->mLsItem.Count(), 22);
    // The chests' text is found in the untouched save again, so the rows that were cut came back
    // just as the game would have them.
    EXPECT_NE(Veteran().find(Me().mChestChap->Cv2String()), std::string::npos);
}

// An early save of a player who had not got far: fewer heroes, chests and maps than the game has now, all as
// a new player's. The game adds the rest; nothing in the file was lost.
TEST_F(Save, AnEarlyNewPlayersSaveWithFewerRowsIsNoDamage) {
    namespace fs = std::filesystem;
    Do("online off\nstart\nwait 0.3");
    std::string save = ReadFile(SavePath());
    const std::string filled = save;
    save = Replace(save, R"("heroes":"0=0-1=1-0=2-0=3-0=4-0=5-0=6-0")", R"("heroes":"0=0-1=1-0=2-0")");
    // ASSERT_NE leaves the function it stands in, here the lambda, and needs one that returns
    // nothing. It fails when the text to cut is not there, as the save would then have all its
    // rows.
    const auto cut = [&save](std::string_view from, std::string_view upTo) {
        const size_t start = save.find(from);
        ASSERT_NE(start, std::string::npos) << from;
        save.erase(start, save.find(upTo, start) - start);
    };
    cut(R"(,{"chapter":3,"map":0)", "]");
    cut("=3,0,3,-1", "\"");
    // Gold of 7 marks the older save. The profile must come up with 0, so a file with fewer rows
    // is not filled from the one beside it.
    const std::string before = Replace(save, R"("gold":0)", R"("gold":7)");
    for (const bool withBefore : {false, true}) {
        SCOPED_TRACE(withBefore ? "beside a save before it" : "alone");
        driver.Quit();
        fs::remove(SavePath() + ".damaged-1");
        fs::remove(SavePath() + ".last");
        if (withBefore) std::ofstream(SavePath() + ".last") << before;
        const int warnings = driver.errors.Count("[Save]");
        StartFrom(save);
        EXPECT_EQ(driver.errors.Count("[Save]"), warnings);
        // The missing rows are added with a new player's values, which gives back the text from
        // before the cuts. Because a new player's rows are also what damage is replaced with, the
        // test has to show that no warning comes.
        EXPECT_EQ(SaveFile::Text(Me()), filled);
        driver.Quit();
        EXPECT_FALSE(fs::exists(SavePath() + ".damaged-1"));
    }
}

// Level 3 starts at 4000 experience, so a smaller number at that level must be from the old curve.
// 400 becomes 7850, which keeps the share of the level already gained, while 500 and 10 give the
// start of the level. 4001 fits the present curve and stays as it is.
TEST_F(Save, ExperienceFromTheOldCurveKeepsItsShareOfTheLevel) {
    const std::pair<int, int> cases[] = {{400, 7850}, {500, 4000}, {10, 4000}, {4001, 4001}};
    for (const auto& [saved, loaded] : cases) {
        StartFrom(
            Replace(Veteran(), R"("exp":40000,"level":7)", fmt::format(R"("exp":{},"level":3)", saved)));
        EXPECT_EQ(Me().mExp, loaded);
        EXPECT_EQ(Me().mLevel, 3);
    }
}

}  // namespace
}  // namespace game
