/*
 * Wraps the UMP consent extension, whose answers come as events, into calls that take one
 * callback. A request stores its callback, subscribes to the extension's events and then starts
 * the work; the event handlers drop the subscriptions and pass the result on. Information requests
 * go through sendRequest(), which the retry timer also uses, with the parameters kept in
 * requestParams_. Both ways of showing a form end in onFormDismissed() or an earlier failure, and
 * from there in finishForm(). The status getters ask the extension anew at each call and keep
 * nothing here.
 */
#include "system/MyUMP.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "ump/UMP.hpp"
#include "ump/consent/ConsentCodes.hpp"
#include "ump/consent/ConsentInformation.hpp"
#include "ump/form/ConsentForm.hpp"
#include "ump/form/FormCodes.hpp"
#include "ump/request/ConsentRequest.hpp"

namespace tovemarsh {

namespace {

// Shared by all instances. No value means a normal run; a list, even an empty one, means a test
// run.
std::optional<std::vector<std::string>>& testDeviceIds() {
    static std::optional<std::vector<std::string>> ids;
    return ids;
}

const char* yesNo(bool b) {
    return b ? "true" : "false";
}

constexpr const char* kUnknownWarning =
    "同意ステータスが Unknown でした。セットアップが未完了の可能性があります。";

} // namespace

MyUMP::MyUMP(bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebugLog, std::move(sink)) {
    logInfo("UMP.VERSION: " + ump::UMP::VERSION());
}

// The facade holds a native context of this run; a later application in the
// same process opens its own.
MyUMP::~MyUMP() {
    // The listeners capture this object, so they are dropped before the facade they are registered
    // with is disposed.
    infoSuccess_.reset();
    infoFailure_.reset();
    loadSuccess_.reset();
    loadFailure_.reset();
    dismissed_.reset();
    ump::UMP::dispose();
}

// Has to be called before requestConsentInfoUpdate(), which reads the list. Calling it without an
// argument stores an empty list and so still switches the test run on; there is no way back to a
// normal run through this method.
void MyUMP::setTestDeviceIds(std::optional<std::vector<std::string>> hashIds) {
    testDeviceIds() = hashIds ? std::move(hashIds) : std::vector<std::string>{};
}

std::string MyUMP::consentStatus() {
    return ump::ConsentInformation::getInstance().getConsentStatus();
}

// Counts "not required" as obtained, since no consent is needed there. An unknown status gives
// false here and in isConsentRequired(), so a false from one does not mean a true from the other.
bool MyUMP::isConsentObtained() {
    const std::string s = consentStatus();
    if (s == ump::ConsentStatus::UNKNOWN) logWarning(std::string("isConsentObtained() @ ") + kUnknownWarning);
    return s == ump::ConsentStatus::OBTAINED || s == ump::ConsentStatus::NOT_REQUIRED;
}

bool MyUMP::isConsentRequired() {
    const std::string s = consentStatus();
    if (s == ump::ConsentStatus::UNKNOWN) logWarning(std::string("isConsentRequired() @ ") + kUnknownWarning);
    return s == ump::ConsentStatus::REQUIRED;
}

bool MyUMP::isPrivacyOptionsRequired() {
    return ump::ConsentInformation::getInstance().getPrivacyOptionsRequirementStatus() ==
           ump::PrivacyOptionsRequirementStatus::REQUIRED;
}

bool MyUMP::canRequestAds() {
    return ump::ConsentInformation::getInstance().canRequestAds();
}

// Doubles with each retry up to a ceiling: count 1 gives 2 x 500 = 1000 ms, count 6 gives 64 x 500
// = 32000 ms, and count 7 and above stay at 32000 ms.
double MyUMP::retryDelayMs(int count) {
    return std::pow(2.0, std::min(MAX_RETRY_EXPONENT, count)) * RETRY_UNIT_MS;
}

// ---- Consent information ------------------------------------------------

void MyUMP::requestConsentInfoUpdate(std::function<void(bool success)> callback) {
    logInfo("requestConsentInfoUpdate() @ セットアップ開始");
    setupCompletionCallback_ = std::move(callback);

    if (testDeviceIds()) {
        // A test run forgets the stored consent first, so that each start goes through the consent
        // flow again, as a device in the EEA would.
        ump::ConsentInformation::getInstance().reset();
        ump::ConsentDebugSettingsBuilder debug;
        debug.setDebugGeography(ump::DebugGeography::DEBUG_GEOGRAPHY_EEA);
        for (const std::string& id : *testDeviceIds())
            debug.addTestDeviceHashedId(id);
        requestParams_ =
            ump::ConsentRequestParametersBuilder().setConsentDebugSettings(debug.build()).build();
    } else {
        requestParams_ = ump::ConsentRequestParametersBuilder().build();
    }

    // The listeners come first: the desktop stub answers inside the call.
    ump::UMP& facade = ump::UMP::service();
    infoSuccess_ = facade.on(ump::ConsentInformationEvent::CONSENT_INFO_UPDATE_SUCCESS,
                             [this](const ump::UMPEvent&) { onInfoSuccess(); });
    infoFailure_ = facade.on(ump::ConsentInformationEvent::CONSENT_INFO_UPDATE_FAILURE,
                             [this](const ump::UMPEvent& e) { onInfoFailure(e); });
    sendRequest();
}

void MyUMP::sendRequest() {
    // The parameters are gone after dispose(), and a retry that fires later ends here.
    if (requestParams_) ump::ConsentInformation::getInstance().requestConsentInfoUpdate(*requestParams_);
}

void MyUMP::onInfoSuccess() {
    stateLines("requestConsentInfoUpdate()");
    // The subscriptions are dropped before the callback runs: if the callback starts a new
    // request, its fresh subscriptions must not be cleared afterwards. The exchange empties the
    // member first for the same reason, and so that one callback cannot run twice.
    infoSuccess_.reset();
    infoFailure_.reset();
    if (auto cb = std::exchange(setupCompletionCallback_, nullptr)) cb(true);
}

// On Android the UMP SDK reports a failed request as a form error, hence the form's code for every
// platform but iOS.
bool MyUMP::isRetriedError(const std::string& code) const {
    if (quillkit::Device::isIos()) return code == ump::RequestErrorCode::NETWORK;
    return code == ump::FormErrorCode::INTERNET_ERROR;
}

void MyUMP::onInfoFailure(const ump::UMPEvent& e) {
    const std::string detail = e.error ? e.error->describe() : "";
    logError("requestConsentInfoUpdate() @ 同意情報の更新に失敗。" + detail);
    // Only a network error is retried; an event without error details counts as final. While
    // retrying, the two info subscriptions and the callback stay in place, so the caller hears
    // nothing until a later attempt succeeds or fails for another reason.
    if (e.error && isRetriedError(e.error->getErrorCode())) {
        // Raised before the delay is worked out, so the first retry waits 1000 ms. Nothing here
        // sets the count back, so a later request goes on from the longer delays.
        ++retryCount_;
        const double delay = retryDelayMs(retryCount_);
        logInfo("requestConsentInfoUpdate() @ リトライ待機中... (試行回数:" + std::to_string(retryCount_) +
                ", 遅延:" + std::to_string(static_cast<long long>(delay)) + "ミリ秒)");
        rt::Player* player = main ? &main->player() : rt::currentPlayer();
        if (!player) return;
        retryTimer_ = player->callLater(delay, [this] {
            // Cleared before sending, because the answer can come inside sendRequest() and set a
            // new timer, which a later reset would cancel.
            retryTimer_.reset();
            logDebug("requestConsentInfoUpdate() @ リトライ開始");
            sendRequest();
        });
        return;
    }
    infoSuccess_.reset();
    infoFailure_.reset();
    if (auto cb = std::exchange(setupCompletionCallback_, nullptr)) cb(false);
}

void MyUMP::stateLines(const std::string& where) {
    // Leaves early so that the extension is not queried for a line nobody reads. With the log on,
    // an unknown status also brings the warning of isConsentRequired().
    if (!isEnabledDebugLog) return;
    ump::UMP& f = ump::UMP::service();
    auto& info = ump::ConsentInformation::getInstance();
    logDebug(where + " @ テストデバイス: " + yesNo(f.isTestDevice()) + ", 地域: " + f.getDebugGeography() +
             ", 同意ステータス: " + info.getConsentStatus() + ", 同意必要: " + yesNo(isConsentRequired()) +
             ", フォーム利用可: " + yesNo(info.isConsentFormAvailable()) +
             ", プライバシーオプション: " + info.getPrivacyOptionsRequirementStatus() +
             ", 広告リクエスト可: " + yesNo(info.canRequestAds()));
}

// ---- Consent form -------------------------------------------------------

void MyUMP::showConsentForm(std::function<void()> callback) {
    logDebug("showUMPConsentForm() @ 同意フォームのロード開始...");
    formDismissedCallback_ = std::move(callback);
    ump::UMP& facade = ump::UMP::service();
    loadSuccess_ = facade.on(ump::ConsentFormLoadEvent::CONSENT_FORM_LOAD_SUCCESS,
                             [this](const ump::UMPEvent& e) { onFormLoadSuccess(e); });
    loadFailure_ = facade.on(ump::ConsentFormLoadEvent::CONSENT_FORM_LOAD_FAILURE,
                             [this](const ump::UMPEvent& e) { onFormLoadFailure(e); });
    facade.loadConsentForm();
}

void MyUMP::onFormLoadSuccess(const ump::UMPEvent& e) {
    loadSuccess_.reset();
    loadFailure_.reset();
    // A load can succeed without a form being usable. The callback still has to run, so the flow
    // ends here instead of waiting for a dismissal.
    if (!ump::ConsentInformation::getInstance().isConsentFormAvailable()) {
        logError("consentFormLoadSuccessHandler() @ 同意フォーム利用不可");
        finishForm();
        return;
    }
    dismissed_ = ump::UMP::service().on(ump::ConsentFormEvent::CONSENT_FORM_DISMISSED,
                                        [this](const ump::UMPEvent& d) { onFormDismissed(d); });
    const auto* load = dynamic_cast<const ump::ConsentFormLoadEvent*>(&e);
    // Shows the form the event brought along; an event of another type or without a form falls
    // back to a new ConsentForm.
    if (load && load->consentForm)
        load->consentForm->show();
    else
        ump::ConsentForm().show();
}

void MyUMP::onFormLoadFailure(const ump::UMPEvent& e) {
    logError("consentFormLoadFailureHandler() @ 同意フォームのロード失敗。\n" +
             (e.error ? e.error->describe() : std::string()));
    loadSuccess_.reset();
    loadFailure_.reset();
    // The callback takes no result, so a failed load looks to the caller like a closed form.
    // Callers have to ask isConsentObtained() or canRequestAds() afterwards.
    finishForm();
}

void MyUMP::onFormDismissed(const ump::UMPEvent& e) {
    // A form that could not be displayed also arrives as a dismissal, told apart only by its
    // error.
    if (e.error)
        logError("consentFormDismissedHandler() @ 同意フォームの表示エラー。\n" + e.error->describe());
    else
        logDebug("consentFormDismissedHandler() @ 同意フォームが閉じられた。");
    stateLines("consentFormDismissedHandler()");
    dismissed_.reset();
    finishForm();
}

void MyUMP::finishForm() {
    if (auto cb = std::exchange(formDismissedCallback_, nullptr)) cb();
}

void MyUMP::loadAndShowConsentFormIfRequired(std::function<void()> callback) {
    // The same member as in showConsentForm(), so the two must not overlap: the later call would
    // replace the callback of the earlier one. Loading is left to the extension here, and only the
    // dismissal is listened for.
    formDismissedCallback_ = std::move(callback);
    dismissed_ = ump::UMP::service().on(ump::ConsentFormEvent::CONSENT_FORM_DISMISSED,
                                        [this](const ump::UMPEvent& d) { onFormDismissed(d); });
    logDebug("loadAndShowConsentFormIfRequired() @ 同意フォームのロード＆表示開始...");
    ump::UMP::service().loadAndShowConsentFormIfRequired();
}

void MyUMP::resetConsentStatus() {
    ump::ConsentInformation::getInstance().reset();
}

void MyUMP::dispose() {
    // Ends the retry chain: a waiting timer may still fire, but sendRequest() then finds no
    // parameters.
    requestParams_.reset();
}

} // namespace tovemarsh
