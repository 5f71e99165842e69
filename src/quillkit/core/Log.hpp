// The log: one line a message on the debug output, "[Class] text", with
// "<WARNING> " or "<ERROR> " after the bracket. An instance is a log record.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillkit {

class Log {
public:
    static constexpr const char* LEVEL_DEBUG = "loglevel:debug";
    static constexpr const char* LEVEL_INFO = "loglevel:info";
    static constexpr const char* LEVEL_WARNING = "loglevel:warning";
    static constexpr const char* LEVEL_ERROR = "loglevel:error";

    static void logInfo(std::string_view className, std::string_view text);
    static void logWarning(std::string_view className, std::string_view text);
    static void logError(std::string_view className, std::string_view text);

    // Where lines go: standard error unless replaced (the drive tool and the
    // tests read the lines this way). An empty function restores the default.
    using Output = std::function<void(const std::string& line)>;
    static void setOutput(Output output);

    Log(std::string level, std::chrono::system_clock::time_point time, std::string message,
        std::optional<std::string> name = std::nullopt);
    const std::string& level() const { return level_; }
    std::chrono::system_clock::time_point time() const { return time_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& name() const { return name_; }

private:
    static void write(std::string_view className, std::string_view mark, std::string_view text);

    std::string level_;
    std::chrono::system_clock::time_point time_;
    std::string message_;
    std::optional<std::string> name_;
};

} // namespace quillkit
