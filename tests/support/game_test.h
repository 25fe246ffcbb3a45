#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/screen.h"

namespace game {

// The real game, with its content, under the driver (docs/driver.md). Nothing runs until a test starts it;
// a logged error fails the test unless `driver.errors` was told to expect it.
class GameTest : public testing::Test {
protected:
    void TearDown() override { driver.Quit(); }

    // Driver commands, one a line.
    void Do(const std::string& script);
    // Past the intro and the tutorial, with the server time known.
    void StartAtHome() { Do("include tests/journeys/include/home.drive"); }

    drive::Driver driver;
};

}  // namespace game
