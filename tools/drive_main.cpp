/*
 * Runs one script against a fresh driver and tells the outcome by exit code: 0 for success, 1 for
 * a failed run, 2 for bad arguments or an unreadable script.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/script.h"
#include "engine/core/large_pages.h"

int main(int argc, char** argv) {
    engine::UseLargePages(argv);
    constexpr int kFailed = 1;
    constexpr int kUnreadable = 2;

    CLI::App app("Plays Dunmarrow from a script, with no window; see docs/driver.md.");
    std::string dataFolder;
    std::string script;
    bool verbose = false;
    app.add_option("--data", dataFolder,
                   "The folder of the save file and preferences (default: a fresh one)");
    app.add_flag("--verbose", verbose, "Log debug lines too");
    app.add_option("script", script, "The script, or - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but its exit code is 0.
        return app.exit(error) == 0 ? 0 : kUnreadable;
    }
    engine::Log::SetVerbose(verbose);

    try {
        drive::Driver driver(dataFolder);
        if (script == "-") {
            // Standard input runs as it comes, so a syntax error may follow commands that have
            // already run.
            drive::RunScript(driver, std::cin, "standard input");
        } else {
            drive::RunScriptFile(driver, script);
        }
        driver.Quit();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // Both kinds of error land here, and the type decides the code.
        return dynamic_cast<const drive::SyntaxError*>(&error) ? kUnreadable : kFailed;
    }
}
