// Lets the autoplayer play every level over several seeds, and prints the table of docs/balance.md.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <span>
#include <thread>

#include "drive/playthrough.h"
#include "engine/core/large_pages.h"

namespace {

using namespace drive;

// Empty for a run that failed.
using Run = std::optional<Outcome>;

// The levels; then the heroes and weapons, the first launch, and what ought to be lost.
List<Match> AllMatches() {
    List<Match> matches = EveryLevel();
    // Every hero and weapon is tried on the same level with the same profile.
    for (const Match& match : EveryHeroAndWeapon({.chapter = 2, .level = 2, .profile = "chapter2"})) {
        matches.push_back(match);
    }
    matches.push_back({.name = "Tutorial", .mode = TypeChallenge::Tutorial});
    matches.push_back({.name = "Map1_1_standing", .standsStill = true});
    matches.push_back({.name = "Map2_4_behind", .chapter = 2, .level = 4, .profile = "map1_3"});
    matches.push_back({.name = "Map3_5_behind", .chapter = 3, .level = 5, .profile = "chapter2"});
    matches.push_back({.name = "Map4_5_behind", .chapter = 4, .level = 5, .profile = "chapter3"});
    matches.push_back({.name = "Map5_5_behind", .chapter = 5, .level = 5, .profile = "chapter4"});
    matches.push_back({.name = "Map5_5_fresh", .chapter = 5, .level = 5});
    return matches;
}

// One process for each run, since the game is full of singletons; they answer through shared memory.
std::span<Run> PlayAll(const List<Match>& matches, int firstSeed, int seeds, int jobs) {
    // Runs lie row by row: with 5 seeds, slots 0 to 4 belong to the first match and 5 to 9 to the
    // second. main cuts the span by the same rule.
    const size_t count = matches.size() * seeds;
    // A child's writes to ordinary memory stay in its own copy after the fork, so the answers need
    // a mapping that parent and children share. A Run must hold its figures in itself, since a
    // pointer into a child's heap means nothing to the parent.
    void* memory =
        mmap(nullptr, count * sizeof(Run), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    const std::span runs(static_cast<Run*>(memory), count);
    // Each slot becomes an empty optional before the first fork, so a child that dies without an
    // answer leaves a failed run behind.
    std::ranges::uninitialized_default_construct(runs);

    for (int i = 0; i < std::ssize(runs); ++i) {
        // The first `jobs` forks go straight through; after that one child has to end before the
        // next starts. With 4 jobs, run 4 waits for whichever of runs 0 to 3 ends first.
        if (i >= jobs) wait(nullptr);
        // The parent goes on with the loop, also when fork fails and gives -1; that run then stays
        // empty.
        if (fork() != 0) continue;
        // With 5 seeds from 1 up, run 7 is the second match (7 / 5 = 1) with seed 3 (1 + 7 % 5).
        const Match& match = matches[i / seeds];
        const int seed = firstSeed + i % seeds;
        try {
            Driver driver;
            runs[i] = Play(driver, match, seed);
        } catch (const std::exception& error) {
            std::cerr << fmt::format("{}, seed {}: {}\n", match.name, seed, error.what());
        }
        // Keeps the child from going on with the loop and forking runs of its own, and skips the
        // static destructors and the output buffers that it inherited.
        _exit(0);
    }
    // wait gives -1 once no child is left, so by then no slot can change any more.
    while (wait(nullptr) > 0) {
    }
    return runs;
}

// Rounded; "-" when `figure` is 0 for every run.
std::string Median(const List<Outcome>& outcomes, auto figure) {
    List<float> values;
    for (const Outcome& outcome : outcomes) {
        // Zeros are left out rather than averaged in: 0, 90 and 110 give 100, the median of the
        // last two.
        if (const float value = std::invoke(figure, outcome); value > 0) values.push_back(value);
    }
    if (values.empty()) return "-";
    std::ranges::sort(values);
    // The two indexes meet for an odd count (both 2 of 5) and take the middle pair for an even one
    // (2 and 1 of 4).
    return fmt::format("{:.0f}", (values[values.Count() / 2] + values[(values.Count() - 1) / 2]) / 2);
}

// The medians come from the won runs alone, or from the lost ones if none was won. A failed run is
// in neither list but still counts in the total: 3 wins, a loss and a failure print 3/5.
void PrintRow(const Match& match, std::span<const Run> runs) {
    List<Outcome> won;
    List<Outcome> lost;
    for (const Run& run : runs) {
        if (run) (run->isWon ? won : lost).push_back(*run);
    }
    const List<Outcome>& shown = won.empty() ? lost : won;
    std::cout << fmt::format(
        "| {} | {} | {}/{} | {} | {} | {} | {} | {} | {} | {} |\n", match.name,
        match.profile.empty() ? "fresh" : match.profile, won.size(), runs.size(),
        Median(shown, &Outcome::seconds), Median(shown, &Outcome::kills),
        Median(shown, &Outcome::mostEnemies),
        Median(shown, [](const Outcome& run) { return run.bossSeconds / std::max(run.bosses, 1); }),
        Median(shown, [](const Outcome& run) { return 100 * run.lowestHp; }), Median(shown, &Outcome::perks),
        Median(shown, &Outcome::firstLevelUp));
}

}  // namespace

int main(int argc, char** argv) {
    engine::UseLargePages(argv);
    CLI::App app("Measures Dunmarrow's balance; run it from the repository's root. See docs/balance.md.");
    std::vector<std::string> names;
    int seeds = 5;
    int firstSeed = 1;
    // This may be 0 where the number of cores is unknown; PlayAll then waits before every fork,
    // and the runs go one at a time.
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    app.add_option("names", names, "Only the rows whose names begin so");
    app.add_option("--seeds", seeds, "Runs for each row (default 5)")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "The seed of the first (default 1)");
    app.add_option("--jobs", jobs, "Runs at once (default: one for each core)")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    List<Match> matches = AllMatches();
    // A row stays if it begins with at least one of the names, so "Map5_5" keeps both
    // Map5_5_behind and Map5_5_fresh.
    matches.RemoveIf([&](const Match& match) {
        return !names.empty() && std::ranges::none_of(names, [&](const std::string& name) {
            return match.name.starts_with(name);
        });
    });
    if (matches.empty()) return app.exit(CLI::ValidationError("no row has such a name"));

    const std::span<Run> runs = PlayAll(matches, firstSeed, seeds, jobs);
    std::cout << "| level | profile | wins | length | kills | crowd | boss | lowest HP | perks | level-up |\n"
                 "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (int row = 0; row < matches.Count(); ++row) {
        PrintRow(matches[row], runs.subspan(row * seeds, seeds));
    }
    // A lost battle is a result like any other; the exit code is 1 only when some run gave no
    // outcome.
    return std::ranges::all_of(runs, &Run::has_value) ? 0 : 1;
}
