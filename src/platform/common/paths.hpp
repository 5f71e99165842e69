// Where the game's files are: the install folder (the executable with its
// assets/ and textfile/ folders beside it, found from any working folder) and
// the user's data folder that keeps the save.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The folder of the running executable.
std::filesystem::path installDir();

// The user's data folder for the game, created if missing; nothing when the
// system has none.
std::optional<std::filesystem::path> userDataDir();

} // namespace platform
