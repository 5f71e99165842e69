/*
 * Puts one set of consent operations in front of two back ends, the native context on phones and a
 * stub elsewhere. `setup` picks the back end and gives it a handler; status events come back
 * through `onStatusEventHandler`, are converted to typed events by their code, and reach the
 * listeners added with `on` through `dispatch`. Operations test `isUseStub` first and the context
 * second, so that flag and `context_` decide the path of a call. A shared `alive_` token lets
 * subscriptions and a running dispatch notice that the facade has been destroyed.
 */
#include "ump/UMP.hpp"

#include <algorithm>

#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/ExtensionVersion.hpp"
#include "ump/UMPLog.hpp"
#include "ump/consent/ConsentCodes.hpp"
#include "ump/consent/ConsentInformation.hpp"
#include "ump/form/FormCodes.hpp"
#include "ump/request/ConsentRequest.hpp"
#include "ump/stub/UMPStub.hpp"

namespace ump {

namespace {

std::unique_ptr<UMP>& slot() {
    static std::unique_ptr<UMP> facade;
    return facade;
}

bool onPhone() {
    return quillkit::Device::isIos() || quillkit::Device::isAndroid();
}

// Gives `otherwise` when the answer holds no double; a fraction is cut off, so 2.0 and 2.9 both
// give 2. Callers pass -1, which `ConsentStatus::convert` logs and maps to unknown.
int intOf(const rt::ExtValue& v, int otherwise) {
    const auto* d = std::get_if<double>(&v);
    return d ? static_cast<int>(*d) : otherwise;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

UMP& UMP::service() {
    if (!slot()) {
        slot() = std::make_unique<UMP>();
        // The slot is already filled here, so a call to `service` from within setup would find
        // this instance and not build a second one.
        slot()->setup();
    }
    return *slot();
}

std::string UMP::VERSION() {
    auto v = tovemarsh::readExtensionVersion(EXTENSION_ID);
    if (auto* text = std::get_if<std::string>(&v)) return *text;
    const auto& err = std::get<tovemarsh::ExtensionVersionError>(v);
    UMPLog::e("getExtensionVersion() @ " + err.name + ": " + err.message);
    return "ERROR";
}

bool UMP::isSupported() {
    return onPhone() || quillkit::Device::isWindows();
}

void UMP::dispose() {
    // The back end goes first, so its handler is cleared before the rest is taken down. The
    // destructor calls `release` again, which then finds both pointers empty and does nothing.
    if (slot()) slot()->release();
    ConsentInformation::dispose();
    slot().reset();
}

UMP::UMP() {
    UMPLog::setClassName(CLASS_NAME);
    if (!isSupported()) UMPLog::e("Unsupported platform. All calls will be ignored.");
}

UMP::~UMP() {
    *alive_ = false;
    release();
}

void UMP::release() {
    if (stub_) {
        // The handler captures a bare `this`. It is replaced by an empty one before the back end
        // is disposed, so that nothing sent during the teardown comes back to this object.
        stub_->setStatusHandler({});
        stub_->dispose();
        stub_.reset();
    }
    if (context_) {
        context_->setStatusHandler({});
        context_.reset();
    }
}

void UMP::setup() {
    // Repeated calls are harmless once a back end exists. On a phone where opening failed both
    // pointers are still null, so calling again makes another attempt.
    if (context_ || (isUseStub && stub_)) return;
    auto handler = [this](const rt::ExtStatus& s) { onStatusEventHandler(s); };
    if (!onPhone()) {
        isUseStub = true;
        stub_ = std::make_unique<UMPStub>();
        stub_->setStatusHandler(handler);
        return;
    }
    const rt::Player* player = rt::currentPlayer();
    rt::ExtensionPort* port = player ? player->ports().extensions : nullptr;
    if (port) context_ = port->open(EXTENSION_ID);
    if (context_) context_->setStatusHandler(handler);
}

ConsentInformation& UMP::getConsentInformation() {
    return ConsentInformation::getInstance();
}

rt::Subscription UMP::on(const std::string& type, Listener listener) {
    const std::uint64_t id = nextId_++;
    // The function sits behind a shared pointer so that the copy of the list made in `dispatch`
    // keeps it alive even when a listener removes itself during its own call.
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    // The subscription may outlive the facade. It holds the token weakly, because a shared copy
    // would keep it from ever expiring, and the removal would then touch a destroyed list.
    std::weak_ptr<bool> alive = alive_;
    return rt::Subscription([this, alive, id] {
        if (alive.expired()) return;
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    });
}

// Each listener present when the event began is called, unless it was
// removed meanwhile.
void UMP::dispatch(const UMPEvent& event) {
    // Listeners may add or remove entries while they run, which would invalidate iteration over
    // `listeners_` itself. An entry added during the event is not in this copy and first hears the
    // next one.
    std::vector<Entry> now = listeners_;
    std::weak_ptr<bool> alive = alive_;
    for (const Entry& e : now) {
        // A listener may have disposed of the facade; from then on `listeners_` must not be read,
        // so this check comes before the lookup by id.
        if (alive.expired()) return;
        if (e.type != event.type) continue;
        const bool present =
            std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
        if (present) (*e.fn)(event);
    }
}

rt::ExtValue UMP::callNative(const std::string& operation, const rt::ExtArgs& args) {
    if (!context_) return {};
    // The native name is the extension id, a dot and the operation, so "Show" is sent as the id
    // followed by ".Show".
    return context_->call(std::string(EXTENSION_ID) + "." + operation, args);
}

void UMP::onStatusEventHandler(const rt::ExtStatus& s) {
    // An event without a code is dropped silently; other codes that fit no branch are logged
    // below.
    if (s.code.empty()) return;
    if (contains(s.code, "consent_info_")) {
        // The substring only picks the family; the converter then compares the whole code. A code
        // such as "consent_info_other" enters this branch, converts to nothing and falls through
        // to the warning.
        if (auto e = ConsentInformationEvent::convertFromStatusEvent(s)) return dispatch(*e);
    } else if (contains(s.code, "consent_form_load_")) {
        if (auto e = ConsentFormLoadEvent::convertFromStatusEvent(s)) return dispatch(*e);
    } else if (contains(s.code, "consent_form_dismissed")) {
        return dispatch(ConsentFormEvent::convertFromStatusEvent(s));
    }
    UMPLog::w("onStatusEventHandler() @ Received unsupported status event. EventCode: " + s.code);
}

std::string UMP::getDebugGeography() {
    if (isUseStub || !context_) return DebugGeography::DEBUG_GEOGRAPHY_DISABLED;
    return DebugGeography::convert(intOf(callNative("GetDebugGeography"), -1));
}

bool UMP::isTestDevice() {
    if (isUseStub || !context_) return false;
    return rt::extBool(callNative("IsTestDevice"));
}

void UMP::_show() {
    if (isUseStub) return stub_->send(ConsentFormEvent::CONSENT_FORM_DISMISSED);
    callNative("Show");
}

// With the stub this and the other queries give fixed answers that let a consent flow run to its
// end: ads allowed, consent not required, form available.
bool UMP::_canRequestAds() {
    if (isUseStub) return true;
    if (!context_) return false;
    return rt::extBool(callNative("CanRequestAds"));
}

std::string UMP::_getConsentStatus() {
    if (isUseStub) return ConsentStatus::NOT_REQUIRED;
    if (!context_) return ConsentStatus::UNKNOWN;
    return ConsentStatus::convert(intOf(callNative("GetConsentStatus"), -1));
}

std::string UMP::_getPrivacyOptionsRequirementStatus() {
    if (isUseStub) return PrivacyOptionsRequirementStatus::NOT_REQUIRED;
    if (!context_) return PrivacyOptionsRequirementStatus::UNKNOWN;
    return PrivacyOptionsRequirementStatus::convert(callNative("GetPrivacyOptionsRequirementStatus"));
}

bool UMP::_isConsentFormAvailable() {
    if (isUseStub) return true;
    if (!context_) return false;
    // Android answers with a truth value directly, while the other native side gives a status
    // number that has to be converted and compared.
    if (quillkit::Device::isAndroid()) return rt::extBool(callNative("IsConsentFormAvailable"));
    return FormStatus::convert(intOf(callNative("GetFormStatus"), -1)) == FormStatus::AVAILABLE;
}

void UMP::_requestConsentInfoUpdate(const std::string& paramJson) {
    // The stub reports success whatever `paramJson` holds; the text is passed on only to the
    // native call.
    if (isUseStub) return stub_->send(ConsentInformationEvent::CONSENT_INFO_UPDATE_SUCCESS);
    callNative("RequestConsentInfoUpdate", {paramJson});
}

void UMP::_reset() {
    if (isUseStub) return;
    callNative("Reset");
}

void UMP::loadAndShowConsentFormIfRequired() {
    if (isUseStub) return stub_->send(ConsentFormEvent::CONSENT_FORM_DISMISSED);
    // This event is dispatched before the method returns, so a listener has to be registered
    // before the call to hear of the failure. It has the same type as a normal dismissal and
    // differs by its `error`.
    if (!context_) return dispatch(ConsentFormEvent::createErrorEvent(CONTEXT_IS_NULL));
    callNative("LoadAndShowConsentFormIfRequired");
}

void UMP::loadConsentForm() {
    if (isUseStub) return stub_->send(ConsentFormLoadEvent::CONSENT_FORM_LOAD_SUCCESS);
    if (!context_) return dispatch(ConsentFormLoadEvent::createErrorEvent(CONTEXT_IS_NULL));
    callNative("LoadConsentForm");
}

void UMP::showPrivacyOptionsForm() {
    if (isUseStub) return stub_->send(ConsentFormEvent::CONSENT_FORM_DISMISSED);
    if (!context_) return dispatch(ConsentFormEvent::createErrorEvent(CONTEXT_IS_NULL));
    callNative("ShowPrivacyOptionsForm");
}

} // namespace ump
