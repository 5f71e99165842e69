/*
 * Passes messages to the quillkit log under one shared name, kept in a function-local static so
 * that it is already built when the first message arrives, even during static initialisation.
 */
#include "ump/UMPLog.hpp"

#include "quillkit/core/Log.hpp"

namespace ump {

namespace {
std::string& name() {
    static std::string n = "unknown";
    return n;
}
} // namespace

void UMPLog::i(const std::string& message) {
    quillkit::Log::logInfo(name(), message);
}
void UMPLog::w(const std::string& message) {
    quillkit::Log::logWarning(name(), message);
}
void UMPLog::e(const std::string& message) {
    quillkit::Log::logError(name(), message);
}
void UMPLog::setClassName(std::string n) {
    name() = std::move(n);
}
const std::string& UMPLog::className() {
    return name();
}

} // namespace ump
