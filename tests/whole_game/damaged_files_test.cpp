#include <filesystem>
#include <random>
#include <regex>

#include "battle/core/core_game.h"
#include "drive/monkey.h"
#include "engine/ui/button.h"
#include "framework/ui/panel.h"
#include "framework/ui/popup_loading.h"
#include "hero/character/player_character.h"
#include "profile/save_file.h"
#include "profile/user.h"
#include "save_abuse.h"

namespace game {
namespace {

namespace screen = drive::screen;

constexpr const char* kSaves[] = {"tests/profile/saves/veteran.dat", "tests/shop/saves/shopper.dat",
                                  "tests/saves/collector.dat"};

constexpr const char* kPreferences = R"({
"key_policy_x":1,
"SaveTutorial":"FinishTutorial",
"key_time_equip_x":"1699990000",
"key_vibration_x":1,
"key_remove_ads_x":0,
"key_height_screen_x":1920,
"key_max_ver_fb_":3,
"idxshowgift":"0,1,2",
"timeshowfull":30,
"SoundEffectEnable1":1,
"BackgroundMusicEnable1":1,
"BackgroundMusicVolume":0.5,
"SoundEffectVolume":0.5,
"VolumeMusic":0.5,
"VolumeSound":0.5
})";

// clang-format off
constexpr const char* kExtremes[] = {
    "0", "1", "-1", "2", "5", "7", "16", "41", "300", "1005", "65536", "2147483647", "-2147483648", "4294967296",
    "999999999999", "-999999999999", "9223372036854775807", "1e300", "0.5", "null", "[]"};

// The ways into the home's screens, each from the battle tab.
const List<List<std::string>> kTour{
    {"ScreenBattle/bt7login"}, {"ScreenBattle/bt30login"}, {"ScreenBattle/bt7goal"}, {"ScreenBattle/btDailyQuest"},
    {"ScreenBattle/btDailyClg"}, {"ScreenBattle/btGrowth"}, {"ScreenBattle/btPatrol"}, {"ScreenBattle/btPig"},
    {"ScreenBattle/btnChapter"}, {"ScreenBattle/chest"}, {"PopupTopBotBar/btnStamina"}, {"PopupTopBotBar/tabShop"},
    {"PopupTopBotBar/tabChallenge"}, {"PopupTopBotBar/tabEvolve"}, {"PopupTopBotBar/tabCharacter"},
    {"PopupTopBotBar/tabCharacter", "ScreenCharacter/tabHeroes"},
    {"PopupTopBotBar/tabCharacter", "ScreenCharacter/tabBag"},
    {"PopupTopBotBar/tabCharacter", "ScreenCharacter/tabBlacksmith"}};
// clang-format on

class DamagedFiles : public SaveAbuse {
protected:
    int Roll(size_t sides) { return static_cast<int>(dice_() % sides); }

    std::string SwapNumbers(std::string text) {
        static const std::regex number("[0-9]+");
        // By line, so that a short section is hit as often as a long one.
        List<std::string> lines = Split(text, "\n");
        for (int left = 1 + Roll(24); left > 0; --left) {
            std::string& line = lines[Roll(lines.size())];
            const std::vector<std::smatch> found(std::sregex_iterator(line.begin(), line.end(), number), {});
            if (found.empty()) continue;
            const std::smatch& old = found[Roll(found.size())];
            std::string changed = line;
            changed.replace(old.position(), old.length(), kExtremes[Roll(std::size(kExtremes))]);
            if (changed.find("--") == std::string::npos) line = changed;
        }
        return Join(lines, "\n");
    }

    // Both files have a member on each line between their braces. Most damage leaves them readable, since
    // only then does it reach the screens.
    std::string Damage(std::string text) {
        List<std::string> lines = Split(text, "\n");
        const auto anyMember = [&] { return 1 + Roll(lines.size() - 3); };
        switch (Roll(12)) {
            case 0: return text.substr(0, Roll(text.size()));
            case 1: return text.erase(Roll(text.size() - 1), 12);
            case 2:
            case 3:
                for (int left = 1 + Roll(4); left > 0; --left) {
                    const int place = Roll(text.size());
                    text[place] ^= static_cast<char>(1 << Roll(8));
                }
                return text;
            case 4: lines.RemoveAt(anyMember()); return Join(lines, "\n");
            case 5:
                for (int left = 9; left > 0; --left)
                    std::swap(lines[1 + left], lines[anyMember()]);
                return Join(lines, "\n");
            default: return SwapNumbers(text);
        }
    }

    // The profile is loaded, with a warning if it is not what the file said, and a damaged file is kept as it
    // was. One that is no JSON object gives back the save before it, which the game keeps beside it.
    void StartOn(const std::string& before, const std::string& save, const std::string& preferences) {
        for (const auto& file : std::filesystem::directory_iterator(driver.DataFolder()))
            std::filesystem::remove(file);
        Put("user.dat.last", before);
        Put("user.dat", save);
        Put("prefs.json", preferences);
        driver.Start();
        if (std::filesystem::exists(PathOf("user.dat.damaged-1"))) {
            ++setAside_;
            EXPECT_EQ(ReadFile(PathOf("user.dat.damaged-1")), save);
        }
        const std::optional<Data> written = Data::TryJson(save);
        const Data whole = Data::TryJson(before).value();
        const Data loaded = written && written->IsMap() ? *written : whole;
        // The name and the gold show whose profile this is: what the save holds of them, or else what the
        // save before it holds.
        const Data& name = loaded["name"].IsString() ? loaded["name"] : whole["name"];
        const Data& gold =
            ParseFloat(loaded["gold"].Text()) && loaded["gold"].IsScalar() ? loaded["gold"] : whole["gold"];
        EXPECT_EQ(User::Instance()->mDisplayName, name.Text());
        EXPECT_EQ(User::Instance()->mGold, std::max(gold.Int(), 0));
        kept_ += User::Instance()->mDisplayName == name.Text() &&
                 User::Instance()->mGold == std::max(gold.Int(), 0);
    }

    static bool IsAtHome() {
        return SceneManager::ActiveScene() == kHomeScene && !PopUpLoading::Instance()->IsActive();
    }

    // Without its preferences the game begins with the intro again; the tutorial is not played here.
    void PassIntro() {
        if (driver.WaitUntil(5, IsAtHome)) return;
        ++intros_;
        drive::RunMonkey(driver, 5);
        driver.Quit();
        StartAtHome();
    }

    // False when a finger cannot reach it.
    bool Tap(const Ref<Node>& node) {
        const std::optional<Vec2> point = node ? screen::Reach(*node) : std::nullopt;
        if (!point) return false;
        driver.Touch(*point);
        driver.Wait(0.4f);
        return true;
    }
    bool Tap(const std::string& name) { return Tap(screen::FindNode(name)); }

    // The popup on top, or else the screen under the bars.
    static std::string FrontPanel() {
        List<std::string> panels = screen::Panels();
        panels.Remove("PopupTopBotBar");
        return panels.empty() ? "" : panels.back();
    }

    void TapAnyButton() {
        const std::string front = FrontPanel();
        for (const auto& panel : FindAll<Panel>()) {
            if (panel->ClassName() != front) continue;
            auto buttons = panel->node->GetAllInChildren<Button>();
            buttons.RemoveIf(
                [](const auto& one) { return !one->AcceptsTaps() || one->node->name == "btnClose"; });
            for (int tries = 0; tries < 5 && !buttons.empty(); ++tries) {
                if (Tap(Ref<Node>(buttons[Roll(buttons.size())]->node))) break;
            }
            return;
        }
    }

    void BackToTheBattleTab() {
        for (int tries = 0; tries < 12 && IsAtHome() && !Tap("PopupTopBotBar/tabBattle"); ++tries) {
            if (!Tap(FrontPanel() + "/btnClose")) Do("touch 20 1000\nwait 0.5");
        }
    }

    // Opens a few of the screens and taps about in each.
    void VisitScreens() {
        for (int stop = 0; stop < 4; ++stop) {
            BackToTheBattleTab();
            const List<std::string>& way = kTour[Roll(kTour.size())];
            if (!std::ranges::all_of(way, [this](const std::string& name) { return Tap(name); })) continue;
            ++screens_;
            for (int taps = 0; taps < 3 && IsAtHome(); ++taps)
                TapAnyButton();
        }
    }

    // A short battle, lost, so that its result is settled too.
    void Fight() {
        const char* mode =
            Roll(3) == 0 && User::Instance()->IsTimeKnown() ? "DailyChallenage" : "Traditional";
        // A tap may have started one already.
        ASSERT_TRUE(driver.WaitUntil(10, [] { return !PopUpLoading::Instance()->IsActive(); }));
        if (IsAtHome()) Do(fmt::format("battle {} 1 1 CharacterFighter", mode));
        Do("autoplay on\nwait 2");
        ASSERT_TRUE(driver.WaitUntil(60, [] {
            CoreGame::Hero().DoGetHit(1e9f);
            return screen::Shows("PopupFail");
        }));
        ++battles_;
    }

    void Play(int seed) {
        dice_.seed(seed);
        const std::string before = ReadFile(kSaves[Roll(std::size(kSaves))]);
        std::string save = before;
        std::string preferences = kPreferences;
        std::string& victim = Roll(4) == 0 ? preferences : save;
        victim = Damage(victim);
        SCOPED_TRACE(fmt::format("ABUSE_SEED={}\n{}", seed, victim));
        driver.SetSeed(seed);
        driver.SetClock(1700000000);
        Do(Roll(8) == 0 ? "online off" : "online on");
        ASSERT_NO_THROW(StartOn(before, save, preferences));
        ASSERT_NO_THROW(PassIntro());
        ASSERT_NO_THROW(VisitScreens());
        ASSERT_NO_THROW(Fight());

        // What the game has written itself needs no mending.
        driver.Quit();
        const int warnings = driver.errors.Count("[Save]");
        const std::string written = ReadFile(PathOf("user.dat"));
        Do("online off\nstart");
        EXPECT_EQ(driver.errors.Count("[Save]"), warnings) << written;
        driver.Quit();
    }

    std::mt19937 dice_;
    int kept_ = 0;
    int setAside_ = 0;
    int intros_ = 0;
    int screens_ = 0;
    int battles_ = 0;
};

TEST_F(DamagedFiles, CostNoProfileAndArePlayedOn) {
    const int first = Setting("ABUSE_SEED", 1);
    const int runs = Setting("ABUSE_RUNS", 60);
    for (int seed = first; seed < first + runs && !HasFailure(); ++seed)
        Play(seed);
    fmt::print("{} files: {} profiles kept ({} damaged saves set aside), {} intros, {} screens, {} battles\n",
               runs, kept_, setAside_, intros_, screens_, battles_);
    EXPECT_EQ(kept_, runs);
    EXPECT_GE(screens_, runs);
}

}  // namespace
}  // namespace game
