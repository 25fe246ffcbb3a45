#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_test.h"

namespace game {

// The real game on files that the test writes and reads behind its back.
class SaveAbuse : public GameTest {
protected:
    // A number that a long run by hand can set in the environment (docs/profile.md).
    static int Setting(const char* name, int usual) {
        const char* text = std::getenv(name);
        return text ? ParseInt(text).value() : usual;
    }

    static std::string ReadFile(const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }
    std::string PathOf(const std::string& name) const { return driver.DataFolder() + "/" + name; }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(PathOf(name)) << text; }
};

}  // namespace game
