// The base of every long-lived service and helper object: a class name for
// the log, an active flag that follows the app's pause state, a debug-log
// switch and an optional log sink.
#pragma once

#include <memory>
#include <string>

#include "quillkit/core/IFLogger.hpp"

namespace quillkit {

// The log operations that BaseClass and BaseMovieClipClass share: debug
// lines are written as info lines, and only while the switch is on.
struct LogLines {
    static void debug(const std::string& name, bool enabled, IFLogger* logger, const std::string& text);
    static void info(const std::string& name, IFLogger* logger, const std::string& text);
    static void warning(const std::string& name, IFLogger* logger, const std::string& text);
    static void error(const std::string& name, IFLogger* logger, const std::string& text);
};

class BaseClass {
public:
    explicit BaseClass(std::string name, bool enableDebugLog = false,
                       std::shared_ptr<IFLogger> logger = nullptr);
    virtual ~BaseClass() = default;
    BaseClass(const BaseClass&) = delete;
    BaseClass& operator=(const BaseClass&) = delete;

    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();
    virtual void setLogger(std::shared_ptr<IFLogger> logger);
    virtual void setDebugLogEnabled();
    virtual void setDebugLogDisabled();

    const std::string name;
    bool isActive = true;
    bool isEnabledDebugLog = false;
    std::shared_ptr<IFLogger> logger;

protected:
    virtual void logDebug(const std::string& text);
    virtual void logInfo(const std::string& text);
    virtual void logWarning(const std::string& text);
    virtual void logError(const std::string& text);
};

} // namespace quillkit
