#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/script.h"

namespace drive {

std::span<const Command> BattleCommands();
// The "battle" of `state`: null outside one.
nlohmann::ordered_json BattleState();

}  // namespace drive
