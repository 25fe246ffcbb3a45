/*
 * Turns the commands of a drive script into acts on a Driver and into checks of what the game
 * shows. Each row of the table pairs a command with a function that takes the driver and the
 * arguments; the functions find nodes and texts through `screen`, pass time and touches through
 * the driver, and report trouble by throwing a Failure. Order matters: `seed`, `clock`, `save` and
 * `pref` are refused once the game is started, and whatever runs frames is refused before.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "device/device.h"
#include "drive/battle_commands.h"
#include "drive/monkey.h"
#include "drive/screen.h"
#include "engine/core/data.h"
#include "engine/io/input.h"
#include "engine/io/storage.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"

namespace drive {

namespace {

using Json = nlohmann::ordered_json;

// Scripts count from the top left.
Vec2 PointAt(const Arguments& arguments, int index) {
    // A script's y of 0 is the top edge, which is kScreenHeight to the engine.
    return {arguments.Number(index), kScreenHeight - arguments.Number(index + 1)};
}

// Never returns, so callers may use a node or point right after their check.
[[noreturn]] void FailOnScreen(const std::string& problem) {
    List<std::string> buttons;
    for (const screen::Target& button : screen::Buttons()) {
        buttons.push_back(button.name);
    }
    throw Failure(fmt::format("{}\n  panels: {}\n  buttons: {}\n  texts: {}", problem,
                              Join(screen::Panels(), " "), Join(buttons, " "), Join(screen::Texts(), " | ")));
}

Ref<Node> NodeCalled(const std::string& name) {
    const Ref<Node> node = screen::FindNode(name);
    if (!node) FailOnScreen(name + " is not shown");
    return node;
}

// For `tap`, a missing node has already thrown in NodeCalled, so an empty point means that the
// node is there but no touch gets to it.
void Tap(Driver& driver, const std::optional<Vec2>& point) {
    if (!point) FailOnScreen("a finger cannot reach it");
    driver.Touch(*point);
}

void Until(Driver& driver, const Arguments& arguments) {
    const auto anyShown = [&] {
        return std::any_of(arguments.words.begin() + 1, arguments.words.end(), screen::Shows);
    };
    if (!driver.WaitUntil(arguments.Number(0), anyShown)) FailOnScreen("the time ran out");
}

// Passes the time as `wait` does, and goes on beyond it for as long as an announcement is shown.
void Dismiss(Driver& driver, const Arguments& in) {
    constexpr float kBetweenTaps = 0.1f;
    constexpr float kPatience = 300;
    const auto frameIn = [](float seconds) { return Time::Frame() + std::lround(seconds / Time::kStep); };
    // Both ends are fixed before a frame passes: with 2 given, the waiting may stop after 2
    // seconds and fails after 302.
    const int64_t end = frameIn(in.Number(0));
    const int64_t limit = frameIn(in.Number(0) + kPatience);
    while (Time::Frame() < limit) {
        if (screen::Shows("PopupLevelup") || screen::Shows("PopupUnlockFeature")) {
            driver.Touch({kScreenWidth / 2, kScreenHeight / 2});
            driver.Wait(kBetweenTaps);
        } else if (screen::Shows("PopupPiggyBank")) {
            // The popup can be up while its button is out of reach. Then no tap is made, and only
            // the wait below moves the time on before the next try.
            if (const auto close = screen::Reach(*NodeCalled("PopupPiggyBank/btnClose")))
                driver.Touch(*close);
            driver.Wait(kBetweenTaps);
        } else if (Time::Frame() < end) {
            driver.Frame();
        } else {
            return;
        }
    }
    throw Failure("the announcements do not end");
}

void UntilReachable(Driver& driver, const Arguments& arguments) {
    const auto reachable = [&] {
        const Ref<Node> node = screen::FindNode(arguments[1]);
        return node && screen::Reach(*node);
    };
    if (!driver.WaitUntil(arguments.Number(0), reachable)) FailOnScreen("the time ran out");
}

// Slow drags on each scroll view around the node, outermost first, until the node is near the view's middle.
void ScrollTo(Driver& driver, const Node& node, const Node& inside) {
    constexpr int kMostDrags = 40;
    constexpr float kNear = 60;
    // The search starts at the parent, so that the recursive call, which passes a view's own node,
    // goes on to the next view outward and ends when there is none.
    const Ref<ScrollView> view = inside.Parent() ? inside.Parent()->GetInParent<ScrollView>() : nullptr;
    if (!view) return;
    ScrollTo(driver, node, *view->node);
    const Rect area = view->node->WorldRect();
    // The flags count as 0 or 1, so a direction that the view does not scroll gets no reach: a
    // vertical view of 500 by 1000 gives {0, 400}, and a node 700 above its middle is pulled down
    // by 400.
    const Vec2 reach = area.Size() * Vec2{view->horizontal, view->vertical} * 0.4f;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const Vec2 before = node.WorldRect().Center();
        const Vec2 away = area.Center() - before;
        const Vec2 pull{Clamp(away.x, -reach.x, reach.x), Clamp(away.y, -reach.y, reach.y)};
        if (Length(pull) < kNear) return;
        driver.Drag(area.Center(), area.Center() + pull, 1.5f);
        // The content may still be moving after the release, so it gets a second to settle before
        // positions are compared.
        driver.Wait(1);
        // Less than 30 pixels of movement means that the view is at its end or does not follow.
        // The command then stops without failing, as it does after the last drag.
        if (Distance(before, node.WorldRect().Center()) < kNear / 2) return;
    }
}

void Expect(Driver&, const Arguments& arguments) {
    // The dash matters: `node` begins with `no` too, but is not a negation.
    const bool wanted = !arguments[0].starts_with("no-");
    const std::string& what = arguments[1];
    if (arguments[0].ends_with("saved")) {
        const std::string save = Files::Read("user.dat").value_or("");
        if ((save.find(what) != save.npos) != wanted) throw Failure("the save file holds: " + save);
        return;
    }
    const bool found = arguments[0].ends_with("text")    ? screen::ShowsText(what)
                       : arguments[0].ends_with("panel") ? screen::Shows(what)
                                                         : static_cast<bool>(screen::FindNode(what));
    if (found != wanted) FailOnScreen(found ? "it is shown" : "it is not shown");
}

void ExpectTextsFit(Driver&, const Arguments&) {
    const List<std::string> overflowing = screen::OverflowingTexts();
    if (!overflowing.empty()) throw Failure("too long:\n  " + Join(overflowing, "\n  "));
}

void Shot(Driver& driver, const Arguments& arguments) {
    driver.GetRenderer().Draw();
    driver.GetRenderer().SavePng(arguments[0]);
}

// The method comes first, then the arguments; an empty argument is left out, so the ones after it
// move up a place.
Json CallToJson(const auto& call) {
    Json json = Json::array({call.method});
    for (const NativeValue& argument : call.arguments) {
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::same_as<T, std::monostate>) json.push_back(value);
            },
            argument);
    }
    return json;
}

void PrintState(Driver& driver, const Arguments&) {
    if (!driver.IsStarted()) throw Failure("the game is not started");
    Json state{{"frame", Time::Frame()},     {"scene", SceneManager::ActiveScene()},
               {"panels", screen::Panels()}, {"texts", screen::Texts()},
               {"buttons", Json::array()},   {"calls", Json::array()},
               {"battle", BattleState()}};
    for (const screen::Target& button : screen::Buttons()) {
        state["buttons"].push_back(button.name);
    }
    for (const auto& call : driver.GetDevice().TakeCalls()) {
        state["calls"].push_back(CallToJson(call));
    }
    // One line per state, flushed at once for whoever reads the output as it comes. Broken UTF-8
    // is replaced, where the default handler would throw.
    std::cout << state.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

// Quit also works when nothing runs, so this can stand in for `start`. Preferences given before
// the first start are not set again, and the clock runs on from where it was.
void Restart(Driver& driver, const Arguments&) {
    driver.Quit();
    driver.Start();
}

using In = const Arguments&;

constexpr Command kCommands[] = {
    {"seed", "I", [](Driver& driver, In in) { driver.SetSeed(in.Whole(0)); }},
    {"clock", "I", [](Driver& driver, In in) { driver.SetClock(in.Whole(0)); }},
    {"save", "FILE", [](Driver& driver, In in) { driver.UseSave(in[0]); }},
    {"pref", "KEY VALUE", [](Driver& driver, In in) { driver.SetPreference(in[0], in[1]); }},
    {"online", "on|off", [](Driver& driver, In in) { driver.GetDevice().SetOnline(in.IsOn(0)); }},
    {"device", "auto|manual",
     [](Driver& driver, In in) { driver.GetDevice().SetAutomatic(in[0] == "auto"); }},
    {"allow-error", "TEXT", [](Driver& driver, In in) { driver.errors.Allow(in[0]); }},
    {"include", "FILE", [](Driver& driver, In in) { RunScriptFile(driver, in[0]); }},
    {"start", "", [](Driver& driver, In) { driver.Start(); }},
    {"restart", "", Restart},
    {"wait", "N", [](Driver& driver, In in) { driver.Wait(in.Number(0)); }},
    {"until", "N PANEL...", Until},
    {"until-reachable", "N PANEL/NODE", UntilReachable},
    {"dismiss", "N", Dismiss},
    {"tap", "PANEL/NODE", [](Driver& driver, In in) { Tap(driver, screen::Reach(*NodeCalled(in[0]))); }},
    {"tap-text", "TEXT", [](Driver& driver, In in) { Tap(driver, screen::ReachText(in[0])); }},
    {"scroll-to", "PANEL/NODE",
     [](Driver& driver, In in) { ScrollTo(driver, *NodeCalled(in[0]), *NodeCalled(in[0])); }},
    {"touch", "N N", [](Driver& driver, In in) { driver.Touch(PointAt(in, 0)); }},
    {"drag", "N N N N N",
     [](Driver& driver, In in) { driver.Drag(PointAt(in, 0), PointAt(in, 2), in.Number(4)); }},
    {"key", "NAME",
     [](Driver& driver, In in) {
         // Fed before the frame, so that the game has had a frame with the key when the next
         // command comes.
         Input::FeedKey(in[0]);
         driver.Frame();
     }},
    {"message", "OBJECT METHOD TEXT",
     [](Driver& driver, In in) {
         Native::SendMessage(in[0], in[1], in[2]);
         driver.Frame();
     }},
    {"away", "N", [](Driver& driver, In in) { driver.Away(Data(Data::Kind::Scalar, in[0]).Long()); }},
    {"monkey", "N", [](Driver& driver, In in) { RunMonkey(driver, in.Number(0)); }},
    {"expect", "text|no-text|panel|no-panel|node|no-node|saved|no-saved WHAT", Expect},
    {"expect-texts-fit", "", ExpectTextsFit},
    {"shot", "FILE", Shot},
    {"state", "", PrintState},
};

}  // namespace

std::span<const Command> GeneralCommands() {
    return kCommands;
}

}  // namespace drive
