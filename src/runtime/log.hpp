// The runtime's own diagnostics: one line each to stderr, for bad data met
// while loading or playing (a missing symbol, an unknown label). The game's
// logger is separate.
#pragma once

#include <string_view>

namespace rt {

void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

} // namespace rt
