// The push extension's phone half: push works, the permission is undecided
// until asked and then granted at the next poll, and a registration
// delivers one token at the next poll.
#include <memory>

#include "platform/doubles/phone_extensions.hpp"

namespace platform {

namespace {
constexpr const char* kToken = "fKd3xQ2cT0e:APA91bH-double_token_0123456789abcdefghijklmnopqrstuvwxyz";
}

void pushDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.push");
    auto status = std::make_shared<std::string>("not_determined");
    ext.answerValue("system.push.version", std::string("5.2.0"));
    ext.answerValue("system.push.isSupported", true);
    ext.answerValue("system.push.initialize", true);
    ext.answerValue("system.push.canOpenDeviceSettings", true);
    ext.answerValue("system.push.openDeviceSettings", true);
    ext.answer("system.push.authorisationStatus",
               [status](ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue(*status); });
    ext.answer("system.push.requestAuthorisation", [status](ScriptedExtension& e, const rt::ExtArgs&) {
        *status = "authorised";
        e.emit("authorisation_changed", *status);
        return rt::ExtValue{};
    });
    ext.answer("system.push.register", [](ScriptedExtension& e, const rt::ExtArgs&) {
        e.emit("registering", "");
        e.emit("token_changed", kToken);
        e.emit("registered", kToken);
        return rt::ExtValue{};
    });
}

} // namespace platform
