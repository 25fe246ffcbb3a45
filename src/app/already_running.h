#pragma once

#include <string>

namespace app {

// Tells the player that another copy of the game plays on this data folder: on the terminal and, where there
// is a display, in a notice window. The notice closes by itself after a few seconds, so that neither a person
// at a terminal nor a script that started the game is left waiting on it.
void TellAlreadyRunning(const std::string& folder);

}  // namespace app
