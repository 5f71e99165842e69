/*
 * Sends each message of an object to the shared log and then, when one is set, to the object's own
 * sink. The BaseClass methods add the object's name, switch and sink and leave the work to
 * LogLines, which keeps no state. The lifecycle methods here only log and set isActive, so derived
 * classes supply any further behaviour.
 */
#include "quillkit/core/BaseClass.hpp"

#include <utility>

#include "quillkit/core/Log.hpp"

namespace quillkit {

void LogLines::debug(const std::string& name, bool enabled, IFLogger* logger, const std::string& text) {
    // The switch silences the sink as well as the shared log.
    if (!enabled) return;
    Log::logInfo(name, text);
    // The sink takes the text first and the name second, the reverse of Log. Both are strings, so
    // a swapped pair would still compile.
    if (logger) logger->info(text, name);
}

void LogLines::info(const std::string& name, IFLogger* logger, const std::string& text) {
    Log::logInfo(name, text);
    if (logger) logger->info(text, name);
}

void LogLines::warning(const std::string& name, IFLogger* logger, const std::string& text) {
    Log::logWarning(name, text);
    if (logger) logger->warning(text, name);
}

void LogLines::error(const std::string& name, IFLogger* logger, const std::string& text) {
    Log::logError(name, text);
    if (logger) logger->error(text, name);
}

BaseClass::BaseClass(std::string n, bool enableDebugLog, std::shared_ptr<IFLogger> sink)
    : name(std::move(n))
    , isEnabledDebugLog(enableDebugLog)
    , logger(std::move(sink)) {}

void BaseClass::exit() {
    logDebug("exit()");
}

void BaseClass::onActivate() {
    logDebug("onActivate()");
    isActive = true;
}

void BaseClass::onDeactivate() {
    logDebug("onDeactivate()");
    isActive = false;
}

void BaseClass::setLogger(std::shared_ptr<IFLogger> sink) {
    logger = std::move(sink);
}
void BaseClass::setDebugLogEnabled() {
    isEnabledDebugLog = true;
}
void BaseClass::setDebugLogDisabled() {
    isEnabledDebugLog = false;
}

// The sink is lent as a plain pointer for the length of the call; logger keeps the ownership and
// may be null.
void BaseClass::logDebug(const std::string& text) {
    LogLines::debug(name, isEnabledDebugLog, logger.get(), text);
}
void BaseClass::logInfo(const std::string& text) {
    LogLines::info(name, logger.get(), text);
}
void BaseClass::logWarning(const std::string& text) {
    LogLines::warning(name, logger.get(), text);
}
void BaseClass::logError(const std::string& text) {
    LogLines::error(name, logger.get(), text);
}

} // namespace quillkit
