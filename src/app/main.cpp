#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/already_running.h"
#include "app/window.h"
#include "device/device.h"
#include "engine/audio/output.h"
#include "engine/core/large_pages.h"
#include "engine/io/folder_lock.h"

namespace {

struct Options {
    std::string dataFolder;
    bool debugKeys = false;
    device::Options device;
};

std::filesystem::path DefaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (shared && *shared == '/') return std::filesystem::path(shared) / "dunmarrow";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return std::filesystem::path(home) / ".local/share/dunmarrow";
}

int ZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// False, with nothing written, when another copy of the game plays on the same data folder.
bool Play(const Options& options) {
    engine::Host host;
    host.dataFolder = options.dataFolder.empty() ? DefaultDataFolder().string() : options.dataFolder;
    // Held before anything in the folder is read, until the game has quit. One that cannot be made or locked
    // yet is no reason not to play: each save tries again, and the profile tells the player when nothing can
    // be saved. Nothing is written while another copy holds it.
    const engine::FolderLock lock = engine::FolderLock::MadeAndHeld(host.dataFolder);
    if (lock.GetState() == engine::FolderLock::State::HeldElsewhere) {
        app::TellAlreadyRunning(host.dataFolder);
        return false;
    }

    app::Window window;
    const auto speakers = engine::MakeSpeakers();
    device::Device phone(options.device);
    host.seed = std::random_device()();
    host.utcSeconds = [] { return int64_t{std::time(nullptr)}; };
    host.zoneOffset = ZoneOffset;
    host.network = &phone;
    host.native = &phone;
    host.audio = speakers.get();
    host.debugKeys = options.debugKeys;
    window.Serve(host);
    host.openUrl = [open = host.openUrl](const std::string& url) { open(device::ResolveLink(url)); };

    engine::Engine game(std::move(host));
    game.OpenScene("Start");
    window.Run(game);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    engine::UseLargePages(argv);
    Options options;
    CLI::App commandLine("Dunmarrow, a portrait action game. The mouse is the finger.");
    commandLine.add_option("--data", options.dataFolder, "Folder of the save file and the preferences")
        ->type_name("DIR");
    commandLine.add_flag("--debug-keys", options.debugKeys, "Switch the developers' keys on");
    commandLine
        .add_option("--time-service", options.device.timeService,
                    "A real time service, in place of the system clock")
        ->type_name("URL");
    commandLine
        .add_option("--time-service2", options.device.timeService2, "The time service to fall back on")
        ->type_name("URL");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dunmarrow: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
