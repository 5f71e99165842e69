// An optional receiver of every log line an object writes, with the object's
// class name. None is installed in the game; the lines go to the debug output.
#pragma once

#include <optional>
#include <string>

namespace quillkit {

class IFLogger {
public:
    virtual ~IFLogger() = default;
    virtual void log(const std::string& level, const std::string& message,
                     const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void debug(const std::string& message, const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void info(const std::string& message, const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void warning(const std::string& message,
                         const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void error(const std::string& message, const std::optional<std::string>& name = std::nullopt) = 0;
};

} // namespace quillkit
