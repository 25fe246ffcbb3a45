/*
 * Sends text through one logger on standard error, then hands warnings and errors to the one
 * listener, if set.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {

namespace {

std::function<void(Level, const std::string&)> currentListener;

spdlog::logger& Logger() {
    // Made on first use. The sink takes no lock, so lines must come from one thread at a time.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, const std::string& text) {
    // In the order of Level, whose value is the index.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
    if (currentListener && level >= Level::Warning) currentListener(level, text);
}

void SetVerbose(bool verbose) {
    Logger().set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

// Replaces the former listener; an empty function turns listening off.
void SetListener(std::function<void(Level, const std::string&)> listener) {
    currentListener = std::move(listener);
}

}  // namespace engine::Log
