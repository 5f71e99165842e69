/*
 * Joins class name, mark and text into one line and hands it to the output function, or to
 * standard error when none is set.
 */
#include "quillkit/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace quillkit {

namespace {

// A static inside a function is built on first use, so logging also works while other files'
// globals are still being constructed.
Log::Output& output() {
    static Log::Output out;
    return out;
}

} // namespace

void Log::setOutput(Output out) {
    output() = std::move(out);
}

void Log::write(std::string_view className, std::string_view mark, std::string_view text) {
    std::string line;
    // The extra 3 covers the two brackets and the blank. Class "Device" with an error text "x"
    // gives "[Device] <ERROR> x".
    line.reserve(className.size() + mark.size() + text.size() + 3);
    line += '[';
    line += className;
    line += "] ";
    line += mark;
    line += text;
    if (output()) {
        // The function gets the line without a line break; only the standard error path adds one.
        output()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void Log::logInfo(std::string_view className, std::string_view text) {
    write(className, "", text);
}
void Log::logWarning(std::string_view className, std::string_view text) {
    write(className, "<WARNING> ", text);
}
void Log::logError(std::string_view className, std::string_view text) {
    write(className, "<ERROR> ", text);
}

Log::Log(std::string level, std::chrono::system_clock::time_point time, std::string message,
         std::optional<std::string> name)
    : level_(std::move(level))
    , time_(time)
    , message_(std::move(message))
    , name_(std::move(name)) {}

} // namespace quillkit
