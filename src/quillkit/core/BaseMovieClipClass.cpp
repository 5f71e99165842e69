/*
 * Gives a movie clip the logging and active-flag behaviour of BaseClass by passing its own name,
 * switch and sink to the same LogLines functions. Nothing is shared with BaseClass but those
 * functions, so a change to the flags or lifecycle methods of one class has to be repeated in the
 * other.
 */
#include "quillkit/core/BaseMovieClipClass.hpp"

#include <utility>

#include "quillkit/core/BaseClass.hpp"

namespace quillkit {

BaseMovieClipClass::BaseMovieClipClass(std::string n, bool enableDebugLog, std::shared_ptr<IFLogger> sink)
    : isEnabledDebugLog(enableDebugLog)
    , logger(std::move(sink)) {
    // The name is a member inherited from the display object, so it can't stand in the initializer
    // list and is assigned once the base exists.
    name = std::move(n);
}

BaseMovieClipClass::BaseMovieClipClass(const rt::Library& library,
                                       std::shared_ptr<const rt::ClipSymbol> symbol, std::string n,
                                       bool enableDebugLog, std::shared_ptr<IFLogger> sink)
    : rt::MovieClip(library, std::move(symbol))
    , isEnabledDebugLog(enableDebugLog)
    , logger(std::move(sink)) {
    name = std::move(n);
}

void BaseMovieClipClass::exit() {
    logDebug("exit()");
}

void BaseMovieClipClass::onActivate() {
    logDebug("onActivate()");
    isActive = true;
}

void BaseMovieClipClass::onDeactivate() {
    logDebug("onDeactivate()");
    isActive = false;
}

void BaseMovieClipClass::setLogger(std::shared_ptr<IFLogger> sink) {
    logger = std::move(sink);
}
void BaseMovieClipClass::setDebugLogEnabled() {
    isEnabledDebugLog = true;
}
void BaseMovieClipClass::setDebugLogDisabled() {
    isEnabledDebugLog = false;
}

// The name is read at each call, so renaming the clip also changes the name on its later log
// lines.
void BaseMovieClipClass::logDebug(const std::string& text) {
    LogLines::debug(name, isEnabledDebugLog, logger.get(), text);
}
void BaseMovieClipClass::logInfo(const std::string& text) {
    LogLines::info(name, logger.get(), text);
}
void BaseMovieClipClass::logWarning(const std::string& text) {
    LogLines::warning(name, logger.get(), text);
}
void BaseMovieClipClass::logError(const std::string& text) {
    LogLines::error(name, logger.get(), text);
}

} // namespace quillkit
