#pragma once

// For a developer who is chasing a fault: each writes one part of the profile to the error log.
namespace game {

class Bags;
class DailyQuest;
class Equipment;
class EquipItem;
class GameProgress;
struct BagItem;
struct EquipConfig;
struct GameProgressItem;

void LogError(const BagItem& stack);
void LogError(const Bags& bag);
void LogError(const GameProgressItem& map);
void LogError(const GameProgress& progress);
void LogError(const EquipItem& item);
void LogError(const Equipment& equipment);
void LogError(const DailyQuest& quests);
void LogErr(const EquipConfig& config);

}  // namespace game
