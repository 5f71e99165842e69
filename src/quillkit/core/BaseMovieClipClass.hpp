// The display-clip twin of BaseClass: the same log operations and flags, with
// the log name kept as the display object's own instance name.
#pragma once

#include <memory>
#include <string>

#include "quillkit/core/IFLogger.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace quillkit {

class BaseMovieClipClass : public rt::MovieClip {
public:
    explicit BaseMovieClipClass(std::string name, bool enableDebugLog = false,
                                std::shared_ptr<IFLogger> logger = nullptr);
    // The same for a clip of a library symbol.
    BaseMovieClipClass(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                       std::string name, bool enableDebugLog = false,
                       std::shared_ptr<IFLogger> logger = nullptr);

    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();
    virtual void setLogger(std::shared_ptr<IFLogger> logger);
    virtual void setDebugLogEnabled();
    virtual void setDebugLogDisabled();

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
