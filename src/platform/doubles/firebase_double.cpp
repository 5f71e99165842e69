// The analytics SDK's phone half: supported, starts at the first request and
// takes every event.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void firebaseDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("system.firebase");
    ext.answerValue("system.firebase.version", std::string("11.0.0"));
    ext.answerValue("system.firebase.isSupported", true);
    ext.answerValue("system.firebase.initializeApp", true);
    ext.answerValue("system.firebase.options", std::string(R"({"projectId":"tovemarsh-standin"})"));
    ext.answerValue("system.firebase.logEvent", true);
}

} // namespace platform
