#pragma once

#include <string>
#include <vector>

namespace farmtool {

// Both commands use the game's own definitions and player classes, so what they print is exactly
// what the game would save. Definitions come from the tables folder given with --tables, else
// from the game server of the game's settings.
int runNewSave(const std::vector<std::string>& args);
int runCheckSave(const std::vector<std::string>& args);

}  // namespace farmtool
