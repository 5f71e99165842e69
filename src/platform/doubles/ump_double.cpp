// The consent extension's phone half: a player outside the regions that ask
// for consent. The request succeeds at the next poll with consent not
// required; a form, when one is asked for, loads, shows and closes with
// consent obtained. Numbers follow each platform's own tables.
#include <memory>

#include "platform/doubles/phone_extensions.hpp"
#include "runtime/player.hpp"

namespace platform {

namespace {

constexpr const char* kId = "jp.quillbrook.UMP.";

bool onAndroid() {
    const rt::Player* player = rt::currentPlayer();
    return player && player->ports().device.os.find("Android") != std::string::npos;
}

// The status numbers: Android counts not required as 1 and required as 2,
// iOS the other way round.
double statusNumber(const std::string& status) {
    if (status == "not_required") return onAndroid() ? 1 : 2;
    if (status == "required") return onAndroid() ? 2 : 1;
    if (status == "obtained") return 3;
    return 0;
}

} // namespace

void umpDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension("jp.quillbrook.UMP");
    auto status = std::make_shared<std::string>("not_required");
    auto op = [](const char* name) { return std::string(kId) + name; };
    ext.answer(op("GetConsentStatus"), [status](ScriptedExtension&, const rt::ExtArgs&) {
        return rt::ExtValue(statusNumber(*status));
    });
    ext.answerValue(op("GetPrivacyOptionsRequirementStatus"), 1.0);
    ext.answerValue(op("GetDebugGeography"), 0.0);
    ext.answerValue(op("IsTestDevice"), false);
    ext.answerValue(op("CanRequestAds"), true);
    ext.answerValue(op("IsConsentFormAvailable"), true);
    ext.answerValue(op("GetFormStatus"), 1.0);
    ext.answer(op("RequestConsentInfoUpdate"), [](ScriptedExtension& e, const rt::ExtArgs&) {
        e.emit("consent_info_update_success", "");
        return rt::ExtValue{};
    });
    ext.answer(op("LoadConsentForm"), [](ScriptedExtension& e, const rt::ExtArgs&) {
        e.emit("consent_form_load_success", "");
        return rt::ExtValue{};
    });
    auto show = [status](ScriptedExtension& e, const rt::ExtArgs&) {
        *status = "obtained";
        e.emit("consent_form_dismissed", "");
        return rt::ExtValue{};
    };
    ext.answer(op("Show"), show);
    ext.answer(op("LoadAndShowConsentFormIfRequired"), show);
    ext.answer(op("ShowPrivacyOptionsForm"), show);
}

} // namespace platform
