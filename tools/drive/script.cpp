/*
 * Takes a script apart line by line, finds the command that each line's first word names and holds
 * the other words to its pattern before running it. Both entry points share one loop, which runs
 * commands when it has a driver and only checks them when it has none. What a line throws leaves
 * with the script's name and line number in front.
 */
#include "drive/script.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/battle_commands.h"

namespace drive {

namespace {

List<std::string> WordsOf(const std::string& line) {
    List<std::string> words;
    std::istringstream rest(line);
    // A # opens a comment only where a word would begin, so PANEL/NODE#2 stays one word.
    while (rest >> std::ws && !rest.eof() && rest.peek() != '#') {
        if (!(rest >> std::quoted(words.emplace_back()))) throw SyntaxError("a quote is not closed");
    }
    return words;
}

bool Fits(const std::string& word, const std::string& form) {
    if (form == "N") return ParseFloat(word).has_value();
    if (form == "I") return ParseLong(word).has_value();
    return form.find('|') == form.npos || Split(form, "|").Contains(word);
}

bool Fits(const List<std::string>& words, std::string_view pattern) {
    if (pattern.empty()) return words.empty();
    const List<std::string> forms = Split(pattern, " ");
    if (words.Count() < forms.Count() || (words.Count() > forms.Count() && !pattern.ends_with("...")))
        return false;
    for (int i = 0; i < forms.Count(); ++i) {
        if (!Fits(words[i], forms[i])) return false;
    }
    return true;
}

const Command& Match(const std::string& name, const Arguments& arguments) {
    for (const auto commands : {GeneralCommands(), BattleCommands()}) {
        const auto command = std::ranges::find(commands, name, &Command::name);
        if (command == commands.end()) continue;
        if (Fits(arguments.words, command->pattern)) return *command;
        // Unfit arguments end the search at once: a command of the same name in the later table is
        // not tried.
        throw SyntaxError(fmt::format("expected: {} {}", name, command->pattern));
    }
    throw SyntaxError("no command " + name);
}

// Without a driver it only reads.
void Follow(Driver* driver, std::istream& script, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        const std::string place = fmt::format("{}: line {}: {}: ", name, ++number, Trim(line));
        try {
            const List<std::string> words = WordsOf(line);
            if (words.empty()) continue;
            const Arguments arguments{{words.begin() + 1, words.end()}};
            const Command& command = Match(words[0], arguments);
            if (!driver) continue;
            command.run(*driver, arguments);
            driver->CheckErrors();
        } catch (const SyntaxError& error) {
            // Handled ahead of the general case, or a SyntaxError would turn into a Failure.
            throw SyntaxError(place + error.what());
        } catch (const std::exception& error) {
            throw Failure(place + error.what());
        }
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name) {
    Follow(&driver, script, name);
}

void RunScriptFile(Driver& driver, const std::string& file) {
    const std::ifstream source(file);
    if (!source || std::filesystem::is_directory(file)) throw SyntaxError("cannot read " + file);
    std::ostringstream text;
    text << source.rdbuf();
    // The first pass has no driver, so a bad last line stops the script before its first command
    // runs. Both passes read the same copy of the text, even if the file changes meanwhile.
    for (Driver* runner : {static_cast<Driver*>(nullptr), &driver}) {
        std::istringstream script(text.str());
        Follow(runner, script, file);
    }
}

}  // namespace drive
