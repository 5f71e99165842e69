// The runtime's own remote-notification service of iOS: every notification
// style is supported, and a subscription yields a device token at the next
// poll.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

namespace {
constexpr const char* kToken = "9f2c4a1be07d3c58a6f1e2d4b3c5a79801d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6";
}

void remotePushDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.remotenotifications");
    ext.answerValue("system.remotenotifications.supportedStyles", std::string("alert,badge,sound"));
    ext.answer("system.remotenotifications.subscribe", [](ScriptedExtension& e, const rt::ExtArgs&) {
        e.emit("token", kToken);
        return rt::ExtValue{};
    });
}

} // namespace platform
