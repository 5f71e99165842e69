// The share sheet's phone half: sharing works, the sheet opens at once and,
// on the next tick, reports a completed share and then its closing, as a
// player who shares straight away. Tests script it further (an error at
// opening, a sheet that stays open, a cancel).
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void shareDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.share");
    ext.answerValue("system.share.version", std::string("1.0.0"));
    ext.answerValue("system.share.init", true);
    ext.answerValue("system.share.isSupported", true);
    ext.answer("system.share.share", [](ScriptedExtension& e, const rt::ExtArgs&) -> rt::ExtValue {
        e.emit("completed", "activity:message;error:");
        e.emit("closed", "activity:message;error:");
        return true;
    });
}

} // namespace platform
