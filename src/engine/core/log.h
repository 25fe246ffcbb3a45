#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, const std::string& text);
// Debug lines are dropped unless this is on.
void SetVerbose(bool verbose);
// Hears every warning and error too; the driver and the tests fail on errors.
void SetListener(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Runs `work`; an exception is logged as an error and goes no further.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace engine::Log
