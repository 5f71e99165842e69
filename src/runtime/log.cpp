#include "log.hpp"

#include <cstdio>
#include <string>

namespace rt {

namespace {

// "[runtime] <WARNING> text", in the manner of the game's own log lines.
void writeLine(const char* level, std::string_view message) {
    // One write per line so that lines from several threads do not interleave.
    std::string line;
    line.reserve(message.size() + 24);
    line += "[runtime] ";
    line += level;
    for (char c : message)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void logInfo(std::string_view message) {
    writeLine("info", message);
}
void logWarning(std::string_view message) {
    writeLine("warning", message);
}
void logError(std::string_view message) {
    writeLine("error", message);
}

} // namespace rt
