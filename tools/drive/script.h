#pragma once

#include <istream>
#include <span>

#include "drive/driver.h"

namespace drive {

// A script that cannot be read.
class SyntaxError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The words after a command, already held to its pattern.
struct Arguments {
    List<std::string> words;

    const std::string& operator[](int index) const { return words[index]; }
    float Number(int index) const { return ParseFloat(words[index]).value(); }
    int64_t Whole(int index) const { return ParseLong(words[index]).value(); }
    int Int(int index) const { return SaturatingAdd(0, Whole(index)); }
    bool IsOn(int index) const { return words[index] == "on"; }
    template <class E>
    E Enumerator(int index) const {
        const auto value = ParseEnum<E>(words[index]);
        if (!value) throw Failure(fmt::format("no {} is called {}", TypeName<E>(), words[index]));
        return *value;
    }
};

struct Command {
    std::string_view name;
    // One word for each argument: N a number, I a whole one, "a|b" one of those words, anything else any
    // text. The last may end in "..." for one or more.
    std::string_view pattern;
    void (*run)(Driver& driver, const Arguments& arguments);
};

std::span<const Command> GeneralCommands();

// Runs each line as it comes. What is thrown, a SyntaxError or a Failure, begins with `name` and the line.
void RunScript(Driver& driver, std::istream& script, const std::string& name);
// Reads the whole file through before it runs any of it.
void RunScriptFile(Driver& driver, const std::string& file);

}  // namespace drive
