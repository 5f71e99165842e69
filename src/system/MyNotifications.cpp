/*
 * Puts tests for platform support, for the feature being on and for the player's permission in
 * front of the notification extension. The constructor only opens the context and asks about
 * support; initialize turns the feature on and hooks up the events. From then on reservations go
 * out through call, and events come back through onStatus, where a start from a notification is
 * passed on to SysUtil. dispose takes the hook off before it closes the extension down.
 */
#include "system/MyNotifications.hpp"

#include <string_view>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "quillkit/utility/Random.hpp"
#include "runtime/player.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kUnsupported = "この端末はサポートされていません。";

// The value of `key` in a level text of "key:value" parts joined by ";".
std::string partOf(std::string_view level, std::string_view key) {
    // For "state:active;launched:true;id:5" and the key "launched", the first part ends at 12, the
    // second runs from 13 to 26, and "true" is returned. Parts are cut at their first colon, so a
    // value may itself contain colons. After the last part start lies beyond the size, which ends
    // the loop; a missing key gives an empty text.
    std::size_t start = 0;
    while (start <= level.size()) {
        std::size_t end = level.find(';', start);
        if (end == std::string_view::npos) end = level.size();
        const std::string_view part = level.substr(start, end - start);
        const std::size_t colon = part.find(':');
        if (colon != std::string_view::npos && part.substr(0, colon) == key)
            return std::string(part.substr(colon + 1));
        start = end + 1;
    }
    return {};
}

} // namespace

MyNotifications::MyNotifications(bool enableDebugLog)
    : SystemBaseClass(CLASS_NAME, enableDebugLog) {
    rt::ExtensionPort* port = main ? main->player().ports().extensions : nullptr;
    if (port) ext_ = port->open(EXTENSION_ID);
    const std::string version = rt::extText(call(CALL_VERSION));
    logInfo("MyNotifications() @ extension: " + (version.empty() ? std::string("none") : version));
    isSupportedPlatform = rt::extBool(call(CALL_IS_SUPPORTED));
}

MyNotifications::~MyNotifications() {
    if (ext_) ext_->setStatusHandler({});
}

std::string MyNotifications::callName(const char* operation) {
    return std::string(EXTENSION_ID) + "." + operation;
}

rt::ExtValue MyNotifications::call(const char* operation, const rt::ExtArgs& args) const {
    // Without a context the answer is an empty value, so the constructor can put its questions
    // before it knows that an extension is there.
    return ext_ ? ext_->call(callName(operation), args) : rt::ExtValue{};
}

void MyNotifications::initialize(bool whenActive) {
    // isSupportedPlatform must be true only with an open context, because the handler is set on
    // ext_ below without another test.
    if (!isSupportedPlatform) {
        logInfo(std::string("init() @ ") + kUnsupported);
        return;
    }
    logInfo(std::string("init() @ 機能を有効化します。notificationsWhenActive: ") +
            (whenActive ? "true" : "false"));
    useNotification_ = true;
    notificationsWhenActive_ = whenActive;
    call(CALL_INIT);
    // Hooked up before the setup call, so that an event raised by it already reaches onStatus.
    ext_->setStatusHandler([this](const rt::ExtStatus& s) { onStatus(s); });
    call(CALL_SETUP, {whenActive, std::string(CHANNEL_ID), std::string(CHANNEL_NAME)});
}

bool MyNotifications::hasAuthorisation() const {
    // Answers false while the feature is off, whatever the player has allowed on the device.
    if (!useNotification_ || !isSupportedPlatform) return false;
    return rt::extBool(call(CALL_HAS_AUTHORISATION));
}

bool MyNotifications::canOpenDeviceSettings() const {
    // The device settings do not depend on initialize: platform support is enough to ask for them.
    if (!isSupportedPlatform) return false;
    return rt::extBool(call(CALL_CAN_OPEN_SETTINGS));
}

void MyNotifications::openDeviceSettings() {
    if (!isSupportedPlatform) {
        logInfo(std::string("openDeviceSettings() @ ") + kUnsupported);
        return;
    }
    if (!canOpenDeviceSettings() || !rt::extBool(call(CALL_OPEN_SETTINGS)))
        logInfo("openDeviceSettings() @ サポートされていない機能です。");
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message, int delaySec,
                                          const std::string& channelId) {
    const std::string op = "reserveNotification() @ ";
    if (!useNotification_) {
        logWarning(op + "通知機能が有効化されていません。");
        return;
    }
    if (!isSupportedPlatform) {
        logWarning(op + kUnsupported);
        return;
    }
    if (!hasAuthorisation()) {
        logWarning(op + "通知が許可されていません。");
        return;
    }
    logInfo(op + "通知を予約。title: " + title + ", message: " + message +
            ", delaySec: " + std::to_string(delaySec));
    // The values are logged before this test, so a refused reservation still shows what it was
    // given. A delay of 0 is refused; 1 second is the shortest accepted.
    if (title.empty() || message.empty() || delaySec <= 0) {
        logWarning(op + "パラメータに不備があります。");
        return;
    }
    // A draw of 4294967295 becomes the id -1. The id is sent as a double, which holds every 32-bit
    // integer exactly.
    const std::int32_t id = idFrom(quillkit::Random::rangeUint(1, 0xFFFFFFFFu));
    call(CALL_SCHEDULE, {static_cast<double>(id), channelId, std::string(ICON), title, title, message,
                         static_cast<double>(delaySec)});
}

void MyNotifications::cancelReservedNotifications() {
    if (!useNotification_ || !isSupportedPlatform) {
        logDebug("cancelReservedNotifications() @ 通知機能が有効化されていません。");
        return;
    }
    call(CALL_CANCEL_ALL);
    if (quillkit::Device::isAndroid()) call(CALL_SET_BADGE, {0.0});
}

void MyNotifications::onStatus(const rt::ExtStatus& status) {
    if (status.code == EVENT_RECEIVED || status.code == EVENT_SELECTED) {
        notificationHandler(status);
        return;
    }
    // An authorisation change, an action and a selected group are only logged.
    logInfo("extensionHandler() @ " + status.code + ": " + status.level);
}

void MyNotifications::notificationHandler(const rt::ExtStatus& status) {
    // Only the exact text "true" counts; with a missing or different part the notification is
    // logged and no startup event is sent.
    const bool launched = partOf(status.level, "launched") == "true";
    logInfo("notificationHandler() @ state: " + partOf(status.level, "state") +
            ", launched: " + (launched ? "true" : "false") + ", id: " + partOf(status.level, "id"));
    if (!launched) return;
    logInfo("notificationHandler() @ 通知からアプリを起動した。");
    SysUtil::sendEvent(STARTUP_EVENT);
}

void MyNotifications::dispose() {
    if (isDisposed) return;
    if (useNotification_ && ext_) {
        // The handler goes first, so that nothing the extension raises while closing reaches this
        // object.
        ext_->setStatusHandler({});
        call(CALL_DISPOSE);
    }
    SystemBaseClass::dispose();
}

} // namespace tovemarsh
