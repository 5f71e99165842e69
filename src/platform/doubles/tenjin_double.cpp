// The attribution extension's phone half: takes every call; only the
// consent-platform question answers, with false.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void tenjinDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("jp.quillbrook.Tenjin");
    ext.answerValue("QBKTenjinOptInOutUsingCMP", false);
}

} // namespace platform
