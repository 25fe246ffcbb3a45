/*
 * Listens to the log for as long as the object lives, keeping every text it is given and setting
 * apart the errors that nothing allowed.
 */
#include "support/error_watch.h"

#include "engine/core/log.h"

using namespace engine;

ErrorWatch::ErrorWatch() {
    Log::SetListener([this](Log::Level level, const std::string& text) {
        logged_.push_back(text);
        const auto isHeld = [&](const std::string& part) { return text.find(part) != text.npos; };
        // Judged on arrival: allowing a text later does not take back an error already listed.
        if (level == Log::Level::Error && std::ranges::none_of(allowed_, isHeld)) unexpected_.push_back(text);
    });
}

ErrorWatch::~ErrorWatch() {
    // The listener holds this object's address, so it must not outlive it.
    Log::SetListener(nullptr);
}

int ErrorWatch::Count(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(logged_, holdsText));
}
