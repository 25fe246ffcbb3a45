#pragma once

#include <optional>
#include <string>

namespace engine {

// Small settings that outlast the run. A key of another kind reads as the fallback; a damaged file as empty.
namespace Prefs {
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
// The engine also saves when the app goes to the background or quits.
void Save();
}  // namespace Prefs

// Whole files in the data folder, by name ("user.dat").
namespace Files {
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
// All or nothing, even across a crash: a temporary file, a sync, a rename. False when it failed.
[[nodiscard]] bool Write(std::string_view name, std::string_view text);
[[nodiscard]] bool Rename(std::string_view from, std::string_view to);
void Delete(std::string_view name);
}  // namespace Files

}  // namespace engine
