#pragma once

#include <string>

#include "engine/core/list.h"

// Collects what is logged as a warning or an error while it lives.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;

    // Errors that hold this text are expected.
    void Allow(std::string text) { allowed_.push_back(std::move(text)); }
    // How many warnings and errors have held this text.
    int Count(std::string_view text) const;
    const engine::List<std::string>& Unexpected() const { return unexpected_; }

private:
    engine::List<std::string> allowed_;
    engine::List<std::string> logged_;
    engine::List<std::string> unexpected_;
};
