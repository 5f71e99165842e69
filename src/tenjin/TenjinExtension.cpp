/*
 * Sends attribution calls to the native half of the extension: an operation packs its arguments
 * into a list and hands them, with a fixed native name, to `call`, which drops them when no
 * context is open. One lazily built instance is shared through `service`. `setup` has to come
 * before the other operations, because it alone opens the context; `dispose` closes it, after
 * which `setup` may open a new one.
 */
#include "tenjin/TenjinExtension.hpp"

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/ExtensionVersion.hpp"

namespace tenjin {

namespace {
std::unique_ptr<TenjinExtension>& slot() {
    static std::unique_ptr<TenjinExtension> ext;
    return ext;
}
} // namespace

TenjinExtension& TenjinExtension::service() {
    if (!slot()) slot() = std::make_unique<TenjinExtension>();
    return *slot();
}

// Looks for the platform name inside the manufacturer text, case-sensitively, so a longer text
// that contains "iOS" or "Android" also counts.
bool TenjinExtension::isSupported() {
    const std::string& m = quillkit::Device::manufacturerText();
    return m.find("iOS") != std::string::npos || m.find("Android") != std::string::npos;
}

std::string TenjinExtension::extensionVersion() {
    auto v = tovemarsh::readExtensionVersion(EXTENSION_ID);
    if (auto* text = std::get_if<std::string>(&v)) return *text;
    const auto& err = std::get<tovemarsh::ExtensionVersionError>(v);
    quillkit::Log::logError(CLASS_NAME, "getExtensionVersion() @ " + err.name + ": " + err.message);
    return "ERROR";
}

// The message changes no state: whether a later call goes through depends on `context_` alone.
TenjinExtension::TenjinExtension() {
    if (!isSupported()) log("Unsupported platform. All calls will be ignored.");
}

void TenjinExtension::log(const std::string& text) {
    quillkit::Log::logInfo(CLASS_NAME, text);
}

void TenjinExtension::setup(const std::string& apiKey) {
    // While a context is open a second setup does nothing, so a different key is not passed on
    // until `dispose` has run.
    if (context_) return;
    const rt::Player* player = rt::currentPlayer();
    rt::ExtensionPort* port = player ? player->ports().extensions : nullptr;
    if (port) context_ = port->open(EXTENSION_ID);
    // If there was no player, no port or no context, `call` drops this too; `context_` stays null
    // and a later setup tries again.
    call("QBKTenjinSetup", {apiKey});
}

void TenjinExtension::dispose() {
    context_.reset();
}

rt::ExtValue TenjinExtension::call(const std::string& name, const rt::ExtArgs& args) {
    if (!context_) return {};
    return context_->call(name, args);
}

void TenjinExtension::setAppStoreType(const std::string& storeType) {
    call("QBKTenjinSetAppStoreType", {storeType});
}
void TenjinExtension::debugLogs() {
    call("QBKTenjinDebugLogs");
}
void TenjinExtension::optIn() {
    call("QBKTenjinOptIn");
}
void TenjinExtension::optOut() {
    call("QBKTenjinOptOut");
}
bool TenjinExtension::optInOutUsingCMP() {
    return rt::extBool(call("QBKTenjinOptInOutUsingCMP"));
}
void TenjinExtension::connect() {
    call("QBKTenjinConnect");
}
void TenjinExtension::transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice) {
    // Numbers cross to the native side as doubles, which hold an int exactly: a quantity of 3 goes
    // as 3.0.
    call("QBKTenjinTransaction", {productId, currencyCode, static_cast<double>(quantity), unitPrice});
}
void TenjinExtension::eventWithName(const std::string& name) {
    call("QBKTenjinEventWithValue", {name});
}
void TenjinExtension::eventWithNameAndValue(const std::string& name, int value) {
    // Here the value travels as text, 5 as "5", unlike the numbers of `transaction` and
    // `updatePostbackConversionValue`.
    call("QBKTenjinEventWithNameAndValue", {name, std::to_string(value)});
}
void TenjinExtension::updatePostbackConversionValue(int value, const std::string& coarseValue,
                                                    bool lockWindow) {
    call("QBKTenjinUpdatePostbackConversionValue", {static_cast<double>(value), coarseValue, lockWindow});
}

} // namespace tenjin
