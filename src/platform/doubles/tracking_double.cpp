// The tracking extension's phone half. On iOS the status starts undecided and
// the prompt is answered "allow" at the next poll; Android has no such prompt
// and reads authorised. The identifier arrives at the next poll.
#include <memory>

#include "platform/doubles/phone_extensions.hpp"
#include "runtime/player.hpp"

namespace platform {

namespace {
constexpr const char* kIdentifier = "6D92078A-8246-4BA4-AE5B-76104861E7DC";

bool onIos() {
    const rt::Player* player = rt::currentPlayer();
    return player && player->ports().device.manufacturer.find("iOS") != std::string::npos;
}
} // namespace

void trackingDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.tracking");
    // Decided on first use, when the device is known.
    auto status = std::make_shared<std::string>();
    auto current = [status] {
        if (status->empty()) *status = onIos() ? "not_determined" : "authorised";
        return *status;
    };
    ext.answerValue("system.tracking.version", std::string("1.4.0"));
    ext.answerValue("system.tracking.isSupported", true);
    ext.answer("system.tracking.authorisationStatus",
               [current](ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue(current()); });
    ext.answer("system.tracking.requestAuthorisation",
               [status, current](ScriptedExtension& e, const rt::ExtArgs&) {
                   if (current() == "not_determined") *status = "authorised";
                   e.emit("authorisation", *status);
                   e.emit("status_changed", *status);
                   return rt::ExtValue{};
               });
    ext.answer("system.tracking.getIDFA", [](ScriptedExtension& e, const rt::ExtArgs&) {
        e.emit("idfa_complete",
               std::string(R"({"identifier":")") + kIdentifier + R"(","limitAdTracking":false})");
        return rt::ExtValue{};
    });
}

} // namespace platform
