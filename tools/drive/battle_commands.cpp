#include "drive/battle_commands.h"

#include <nlohmann/json.hpp>

namespace drive {

// JOIN(CoreGame): battle, spawn, perk, immortal and the state.
std::span<const Command> BattleCommands() {
    return {};
}

nlohmann::ordered_json BattleState() {
    return nullptr;
}

}  // namespace drive
