// The local notifications' phone half: supported and authorised; schedules,
// cancels and opens the settings without complaint. Tests raise its
// received and selected events themselves.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void notificationsDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.notifications");
    ext.answerValue("system.notifications.version", std::string("2.1.0"));
    for (const char* op : {"isSupported", "init", "setup", "hasAuthorisation", "canOpenDeviceSettings",
                           "openDeviceSettings", "schedule", "cancelAll", "setBadgeNumber", "dispose"})
        ext.answerValue(std::string("system.notifications.") + op, true);
}

} // namespace platform
