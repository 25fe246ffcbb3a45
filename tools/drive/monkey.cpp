/*
 * Plays at random until the time is up: each turn lists the reachable buttons, rolls for a tap, a
 * stray touch or a drag, and then rests for up to 29 steps.
 */
#include "drive/monkey.h"

#include <random>

#include "drive/screen.h"

namespace drive {

void RunMonkey(Driver& driver, float seconds) {
    constexpr int64_t kLongestLull = 60 * 60;
    // Its own sequence, so that it does not shift the game's.
    std::mt19937_64 dice(driver.Seed() * 7919 + static_cast<uint64_t>(Time::Frame()));
    // The plain remainder gives the same rolls everywhere; the standard distributions may differ
    // between libraries.
    const auto roll = [&](int sides) { return static_cast<int>(dice() % static_cast<uint64_t>(sides)); };
    const auto anywhere = [&] { return Vec2{roll(kScreenWidth), roll(kScreenHeight)}; };

    const int64_t end = Time::Frame() + std::llround(seconds / Time::kStep);
    int64_t lastChoice = Time::Frame();
    while (Time::Frame() < end) {
        const List<screen::Target> buttons = screen::Buttons();
        if (!buttons.empty()) lastChoice = Time::Frame();
        if (Time::Frame() - lastChoice > kLongestLull) {
            throw Failure("nothing to tap for a minute; shown: " + Join(screen::Panels(), " "));
        }
        // One roll decides all: with buttons, 0 to 9 is a double tap, 10 to 69 a single one, 70 to
        // 79 a touch anywhere, and 80 to 99 a drag. Without buttons, 0 to 79 all touch anywhere.
        const int choice = roll(100);
        if (choice < 70 && !buttons.empty()) {
            const screen::Target& button = buttons[roll(buttons.Count())];
            Log::Debug("Monkey taps {}", button.name);
            driver.Touch(button.point);
            if (choice < 10) driver.Touch(button.point);
        } else if (choice < 80) {
            driver.Touch(anywhere());
        } else {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            driver.Drag(from, to, static_cast<float>(1 + roll(60)) * Time::kStep);
        }
        driver.Wait(static_cast<float>(roll(30)) * Time::kStep);
    }
}

}  // namespace drive
