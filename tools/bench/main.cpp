// A real battle, held at several sizes, against the least that its crowd could cost. See docs/speed.md.
// With --first it times instead the frames in which a boss, a skill and a popup are first seen.

#include <chrono>
#include <cstring>
#include <iostream>
#include <sstream>

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle/waves/level_spawn_mng.h"
#include "bench/bare_crowd.h"
#include "drive/script.h"
#include "enemies/actors/base_enemy.h"
#include "engine/core/large_pages.h"
#include "engine/io/input.h"
#include "engine/render/renderer.h"
#include "hero/character/player_character.h"

namespace bench {
namespace {

using namespace game;

constexpr int kSizes[] = {250, 500, 1000, 2000};
constexpr int kPickups = 800;
// The last of the warm-up frames are drawn too, so that every picture is ready.
constexpr int kWarmUpFrames = 240;
// Of the 240 warm-up frames, the first 150 run the logic alone.
constexpr int kDrawnWarmUpFrames = 90;
constexpr int kMeasuredFrames = 300;
// Far more than the perks can take off during a run, so the crowd keeps its size.
constexpr float kEnemyHp = 1e9f;
constexpr TypeEnemy kKinds[] = {TypeEnemy::Bee, TypeEnemy::Snake, TypeEnemy::HedgeHog, TypeEnemy::SlimeGreen};

constexpr auto kSetUp = R"(
pref key_policy_x 1
pref SaveTutorial FinishTutorial
start
battle Traditional 1 1 CharacterFighter
immortal on
perk 105 6
perk 2 6
perk 3 6
perk 5 6
perk 6 6
perk 11 6
perk 12 6
)";

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since it sorts. `samples` must not be empty, and `share` runs from 0 to 1. The
// index is cut down, not rounded: of 300 samples, 0.5 picks index 149 and 0.99 picks 296.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

// Sets up a battle with a fixed number of enemies and, beside it, a BareCrowd with the same
// positions, radii and speeds. Measure then steps both in turn, so that their times can be
// compared frame for frame.
class HeldBattle {
public:
    explicit HeldBattle(int enemies) : enemies_(enemies) {
        std::istringstream script(kSetUp);
        drive::RunScript(driver_, script, "set-up");
        core_ = CoreGame::Instance();
        // A wave would add enemies, and Measure refuses a count other than the one asked for.
        core_->levelSpawnMng->pause = true;
        core_->actionUpdateGame.Clear();
        // The items are marked, not taken out, because the loop is still walking their list.
        for (const auto& item : core_->allItem) {
            item->isDestroy = true;
        }
        for (const auto& character : core_->allCharacter) {
            character->isDestroy = true;
        }
        // The bare crowd can only be made here, when the script has brought up a hero to stand
        // round. It has to exist before AddEnemy, which adds to it.
        floor_.emplace(CoreGame::Hero().Position());
        for (int i = 0; i < enemies; ++i) {
            AddEnemy(i);
        }
        // The finger goes down once and stays down; Hold only moves it.
        Input::FeedPress(kThumb);
    }

    std::string Measure() {
        Renderer& renderer = driver_.GetRenderer();
        std::vector<double> logic, floor, whole;
        int drawCalls = 0;
        // Frames below 0 are the warm-up; samples are kept from 0 on.
        for (int frame = -kWarmUpFrames; frame < kMeasuredFrames; ++frame) {
            // Hold and Chase stand outside the timed calls, so neither dropping crystals nor
            // aiming the circles counts as cost.
            Hold();
            floor_->Chase(CoreGame::Hero().Position());
            const double floorMs = Milliseconds([&] { floor_->Step(); });
            const double logicMs = Milliseconds([&] { driver_.Frame(); });
            if (frame < -kDrawnWarmUpFrames) continue;
            const double drawMs = Milliseconds([&] {
                renderer.Draw();
                renderer.Present();
            });
            if (frame < 0) continue;
            logic.push_back(logicMs);
            floor.push_back(floorMs);
            // The floor's time is left out, as it is no part of the game's frame.
            whole.push_back(logicMs + drawMs);
            drawCalls = std::max(drawCalls, renderer.DrawCalls());
        }
        // Throws rather than print figures for a crowd of another size or a battle that has
        // stopped.
        if (core_->statusGame != TypeStatusGame::Play || core_->allEnemys.Count() != enemies_) {
            throw drive::Failure("the battle did not hold");
        }
        // Doubled braces print as single ones, which makes the line a JSON object. Logic and floor
        // are medians, while the whole frame is given by its slow end.
        return fmt::format(
            R"({{"enemies": {}, "logic_ms": {:.2f}, "floor_ms": {:.2f}, "frame_p99_ms": {:.1f}, "draw_calls": {}}})",
            enemies_, Percentile(logic, 0.5), Percentile(floor, 0.5), Percentile(whole, 0.99), drawCalls);
    }

private:
    static constexpr Vec2 kThumb{540, 520};

    // On a sunflower spiral, which packs them evenly round the hero.
    void AddEnemy(int index) {
        // The kinds take turns, so 250 enemies are 63 bees, 63 snakes, 62 hedgehogs and 62 slimes.
        const TypeEnemy kind = kKinds[index % std::size(kKinds)];
        core_->levelSpawnMng->CreatePool(kind);
        const Ref<BaseEnemy> enemy = core_->levelSpawnMng->GetEmemy(kind);
        const auto turn = static_cast<float>(index);
        // Under the root, the area grows in step with the index, which keeps the density even. The
        // 10 leaves the middle free: index 0 lies 0.3 * sqrt(10), about 0.95, from the hero, and
        // index 1999 about 13.4.
        enemy->SetPosition(CoreGame::Hero().Position() +
                           Rotated({0.3f * std::sqrt(turn + 10), 0}, 137.508f * turn));
        enemy->hpCurr = enemy->hpInit = kEnemyHp;
        enemy->atkCurr = 1;
        // Read after SetPosition, so that the circle starts where its enemy does.
        floor_->Add(enemy->Position(), enemy->node->Get<CircleCollider>()->radius, enemy->GetSpeed());
    }

    // The hero walks in circles, never levels up, and finds new crystals for those that it collects.
    void Hold() {
        // The finger stays 120 from where it was pressed and turns by 1.5 with each frame, so the
        // stick's direction never settles.
        Input::FeedMove(kThumb + Rotated({120, 0}, 1.5f * static_cast<float>(Time::Frame())));
        // Set anew before each frame, so what the crystals give cannot add up from one frame to
        // the next.
        core_->levelUpMng->expCurr = -1e6f;
        // Only the gap is filled: with 790 pickups left, 10 are dropped.
        for (int i = core_->allItem.Count(); i < kPickups; ++i) {
            const Vec2 offset = Random::InsideUnitCircle() * 7.f;
            core_->levelSpawnMng->DropItem(TypeItem::CrystalsSmall, CoreGame::Hero().Position() + offset);
        }
    }

    int enemies_;
    drive::Driver driver_;
    Ref<CoreGame> core_;
    std::optional<BareCrowd> floor_;
};

// A quiet battle, drawn each frame; then, one after the other, things that draw pictures not yet drawn.
class FirstSight {
public:
    void Run() {
        RunLines(R"(
pref key_policy_x 1
pref SaveTutorial FinishTutorial
start
battle Traditional 1 1 CharacterFighter
immortal on
)");
        CoreGame::Instance()->levelSpawnMng->pause = true;
        for (int i = 0; i < kWarmUpFrames; ++i) {
            usual_.push_back(DrawnFrame());
        }
        // The first half may still hold first drawings of the battle itself; the median rests on
        // the 120 frames after it.
        usual_.erase(usual_.begin(), usual_.begin() + kWarmUpFrames / 2);
        // The pause comes last, since the boss and the skill need a battle that runs.
        Show("boss", "spawn BossBee 1");
        Show("skill", "perk 6 1");
        Show("popup", "tap ScreenGameplay/btnPause");
    }

private:
    static constexpr int kFramesAfter = 5;

    void RunLines(const std::string& lines) {
        std::istringstream script(lines);
        drive::RunScript(driver_, script, "first sight");
    }

    // Logic and drawing are timed as one, unlike in HeldBattle, because a hitch is felt in the
    // whole frame.
    double DrawnFrame() {
        Renderer& renderer = driver_.GetRenderer();
        return Milliseconds([&] {
            driver_.Frame();
            renderer.Draw();
            renderer.Present();
        });
    }

    // The command's own frames are not drawn; the first drawing of what they made falls in the frames after.
    void Show(const std::string& what, const std::string& command) {
        const int64_t before = Time::Frame();
        const double commandMs = Milliseconds([&] { RunLines(command); });
        // A command may run several frames or none. 30 ms over 3 frames is 10 ms a frame, and the
        // floor of 1 avoids a division by zero.
        const int64_t frames = std::max<int64_t>(Time::Frame() - before, 1);
        double worst = 0;
        for (int i = 0; i < kFramesAfter; ++i) {
            // A new picture need not show up in the very first frame, so the slowest of the five
            // is kept.
            worst = std::max(worst, DrawnFrame());
        }
        std::cout << fmt::format(
                         R"({{"first": "{}", "command_ms_per_frame": {:.2f}, "worst_frame_ms": {:.1f}, )"
                         R"("usual_frame_ms": {:.1f}}})",
                         what, commandMs / static_cast<double>(frames), worst, Percentile(usual_, 0.5))
                  << std::endl;
    }

    drive::Driver driver_;
    std::vector<double> usual_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    engine::UseLargePages(argv);
    try {
        if (argc > 1 && std::strcmp(argv[1], "--first") == 0) {
            bench::FirstSight().Run();
            return 0;
        }
        for (const int enemies : bench::kSizes) {
            // The temporary is gone at the end of this statement, so one size's driver is
            // destroyed before the next is made. A failure ends the sizes still to come, but the
            // lines already printed stand.
            std::cout << bench::HeldBattle(enemies).Measure() << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
