/*
 * Wraps a test's script text in a stream for the driver's script runner.
 */
#include "support/game_test.h"

#include <sstream>

#include "drive/script.h"

namespace game {

void GameTest::Do(const std::string& script) {
    std::istringstream lines(script);
    drive::RunScript(driver, lines, "script");
}

}  // namespace game
