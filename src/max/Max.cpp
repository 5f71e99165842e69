/*
 * Routes every advertising operation to one of two back ends chosen in `setup`: the native
 * extension context on iOS and Android, or the dummy elsewhere. At most one of `context_` and
 * `stub_` is set, so each operation tries the stub first where it has a counterpart and otherwise
 * goes through `call`. Answers come back as status events by way of `onStatus` and `dispatch` to
 * the listeners of that type. Before `setup` and after `dispose` both are empty, and operations
 * reach no back end.
 */
#include "max/Max.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "max/stub/MaxStub.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/ExtensionVersion.hpp"

namespace tovemarsh {

namespace {

// The slot is a function-local static, built on first use; `service` fills it and `dispose`
// empties it.
std::shared_ptr<Max>& instanceSlot() {
    static std::shared_ptr<Max> instance;
    return instance;
}

// A case-sensitive search for part of the text, not a comparison of the whole.
bool manufacturerHas(const char* word) {
    return quillkit::Device::manufacturerText().find(word) != std::string::npos;
}

} // namespace

std::shared_ptr<Max> Max::service() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The constructor is private, so `std::make_shared` could not reach it.
        slot.reset(new Max());
        if (!isSupported()) slot->log("Unsupported platform. All calls will be ignored.");
    }
    return slot;
}

bool Max::isSupported() {
    return manufacturerHas("iOS") || manufacturerHas("Android") || manufacturerHas("Windows");
}

std::string Max::extensionVersion() {
    const auto version = readExtensionVersion(EXTENSION_ID);
    if (const auto* text = std::get_if<std::string>(&version)) return *text;
    const auto& error = std::get<ExtensionVersionError>(version);
    // A failed read is logged and answered with a text, so callers need no exception handling.
    quillkit::Log::logError(LOG_NAME, "getExtensionVersion() @ " + error.name + ": " + error.message);
    quillkit::Log::logError(LOG_NAME,
                            std::string("    at Max.extensionVersion (") + EXTENSION_DESCRIPTOR + ")");
    return "ERROR";
}

Max::Max() = default;

Max::~Max() {
    *alive_ = false;
    // The handlers capture this object, so they are taken off before the members that hold them
    // are destroyed.
    if (context_) context_->setStatusHandler({});
    if (stub_) stub_->setStatusHandler({});
}

void Max::log(const std::string& text) const {
    quillkit::Log::logInfo(LOG_NAME, text);
}

void Max::setup(rt::Stage& stage, int stubRVDelaySec, double stubAdScale) {
    // Testing the objects themselves lets `setup` run again after `dispose`, or after an attempt
    // that threw, since neither leaves a context or stub behind.
    if (context_ || (isUseStub_ && stub_)) return;
    isUseStub_ = !manufacturerHas("iOS") && !manufacturerHas("Android");
    if (isUseStub_) {
        stub_ = std::make_unique<MaxStub>(stage, stubRVDelaySec, stubAdScale);
        stub_->setStatusHandler([this](const std::string& code, const std::string& text) {
            onStatus({code, text});
        });
        return;
    }
    rt::ExtensionPort* port = stage.player().ports().extensions;
    std::unique_ptr<rt::ExtensionContext> context = port ? port->open(EXTENSION_ID) : nullptr;
    if (!context) throw std::runtime_error(std::string("拡張機能を開けません: ") + EXTENSION_ID);
    // Stored only once it is known to be open, so a throw leaves `context_` empty.
    context_ = std::move(context);
    std::weak_ptr<bool> alive = alive_;
    context_->setStatusHandler([this, alive](const rt::ExtStatus& status) {
        // The destructor sets the flag to false while `alive_` still exists, so both the lock and
        // the value are tested.
        if (alive.lock() && *alive.lock()) onStatus(status);
    });
}

void Max::dispose() {
    if (context_) {
        // The handler goes first, so that a status sent while the context is being torn down finds
        // no receiver.
        context_->setStatusHandler({});
        context_.reset();
    }
    if (stub_) {
        stub_->setStatusHandler({});
        stub_->dispose();
        stub_.reset();
    }
    // A `dispatch` that is under way, when a listener calls `dispose`, finds its remaining
    // listeners gone and skips them.
    listeners_.clear();
    auto& slot = instanceSlot();
    // Comes last because the slot may hold a reference that keeps this object alive. The next
    // `service` call builds a new instance, which needs its own `setup`.
    if (slot.get() == this) slot.reset(); // the holders keep this object alive
}

rt::Subscription Max::addEventListener(const std::string& type, Listener listener) {
    // Functions cannot be compared, so removal goes by this id. Adding the same function twice
    // gives two entries, each called and removed on its own.
    const std::uint64_t id = nextId_++;
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<bool> alive = alive_;
    return rt::Subscription([this, alive, id] {
        // A subscription may outlive this object; ending it then does nothing.
        if (!alive.lock()) return;
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    });
}

void Max::onStatus(const rt::ExtStatus& status) {
    if (status.code.empty()) return;
    dispatch(MaxEvent::parse(status.code, status.level));
}

void Max::dispatch(const MaxEvent& event) {
    // The listeners present now; one removed meanwhile is skipped.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Listener>>> due;
    // The copied `shared_ptr` keeps a function alive even if it removes itself while running. A
    // listener added during the dispatch waits for the next event.
    for (const Entry& e : listeners_)
        if (e.type == event.type()) due.emplace_back(e.id, e.fn);
    const std::weak_ptr<bool> alive = alive_;
    for (const auto& [id, fn] : due) {
        // A listener may release the last reference to this object. `alive` has then expired, and
        // the loop must end before it touches `listeners_`.
        if (!alive.lock()) return;
        const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                         [id = id](const Entry& e) { return e.id == id; });
        if (present) (*fn)(event);
    }
}

rt::ExtValue Max::call(const char* op, const rt::ExtArgs& args) {
    // With no context the operation is dropped silently and an empty value returned.
    if (!context_) return {};
    return context_->call(std::string(EXTENSION_ID) + "." + op, args);
}

bool Max::callBool(const char* op, const rt::ExtArgs& args) {
    return rt::extBool(call(op, args));
}

void Max::initializeSdk(bool enableVerboseLogging) {
    if (stub_) return stub_->initialize();
    call("InitializeSdk", {enableVerboseLogging});
}

bool Max::isInitializedSdk() {
    if (stub_) return stub_->isInitialized();
    return callBool("IsInitializedSdk");
}

// This and the other consent, mute and debugger operations have no stub branch: with the dummy in
// use `context_` is empty, so `call` drops them.
void Max::setHasUserConsent(bool hasUserConsent) {
    call("SetHasUserConsent", {hasUserConsent});
}

void Max::setIsAgeRestrictedUser(bool isAgeRestrictedUser) {
    call("SetIsAgeRestrictedUser", {isAgeRestrictedUser});
}

void Max::setDoNotSell(bool doNotSell) {
    call("SetDoNotSell", {doNotSell});
}

void Max::setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                 const std::string& termsOfServiceUrl) {
    call("SetConsentFlowSettings", {showFlow, privacyPolicyUrl, termsOfServiceUrl});
}

void Max::setDebugUserGeographyGDPR() {
    call("SetDebugUserGeographyGDPR");
}

bool Max::isMuted() {
    return callBool("IsMuted");
}

void Max::setMute(bool enable) {
    call("SetMute", {enable});
}

void Max::showMediationDebugger() {
    call("ShowMediationDebugger");
}

void Max::setCreativeDebuggerEnabled(bool enable) {
    call("SetCreativeDebuggerEnabled", {enable});
}

void Max::initInterstitialAd(const std::string& adUnitID) {
    if (stub_) return stub_->initInterstitialAd(adUnitID);
    call("InitInterstitialAd", {adUnitID});
}

bool Max::isReadyInterstitialAd() {
    if (stub_) return stub_->isReadyInterstitialAd();
    return callBool("IsReadyInterstitialAd");
}

void Max::loadInterstitialAd() {
    if (stub_) return stub_->loadInterstitialAd();
    call("LoadInterstitialAd");
}

bool Max::showInterstitialAd() {
    if (stub_) {
        stub_->showInterstitialAd();
        // The dummy always counts as shown, while on the phones the result is the extension's own
        // answer.
        return true;
    }
    return callBool("ShowInterstitialAd");
}

void Max::initRewardedAd(const std::string& adUnitID) {
    if (stub_) return stub_->initRewardedAd(adUnitID);
    call("InitRewardedAd", {adUnitID});
}

bool Max::isReadyRewardedAd() {
    if (stub_) return stub_->isReadyRewardedAd();
    return callBool("IsReadyRewardedAd");
}

void Max::loadRewardedAd() {
    if (stub_) return stub_->loadRewarded();
    call("LoadRewardedAd");
}

bool Max::showRewardedAd() {
    if (stub_) {
        stub_->showRewardedAd();
        return true;
    }
    return callBool("ShowRewardedAd");
}

void Max::createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition) {
    if (stub_) return stub_->createBanner(adUnitId, bannerPosition);
    // The extension gets the value from `getPosition`, while the dummy takes the position object
    // itself.
    call("CreateBanner", {adUnitId, bannerPosition.getPosition()});
}

void Max::showBanner(const std::string& adUnitId) {
    if (stub_) return stub_->showBanner(adUnitId);
    call("ShowBanner", {adUnitId});
}

void Max::hideBanner(const std::string& adUnitId) {
    if (stub_) return stub_->hideBanner(adUnitId);
    call("HideBanner", {adUnitId});
}

void Max::destroyBanner(const std::string& adUnitId) {
    if (stub_) return stub_->destroyBanner(adUnitId);
    call("DestroyBanner", {adUnitId});
}

void Max::createMRec(const std::string& adUnitId) {
    if (stub_) return stub_->createMRec(adUnitId);
    call("CreateMRec", {adUnitId});
}

void Max::updateMRecPosition(const std::string& adUnitId, double pctWidth, std::int32_t centerX,
                             std::int32_t centerY) {
    if (stub_) return stub_->updateMRecPosition(adUnitId, pctWidth, centerX, centerY);
    // The centre goes out as doubles, which hold every 32-bit integer exactly.
    call("UpdateMRecPosition",
         {adUnitId, pctWidth, static_cast<double>(centerX), static_cast<double>(centerY)});
}

void Max::showMRec(const std::string& adUnitId) {
    if (stub_) return stub_->showMRec(adUnitId);
    call("ShowMRec", {adUnitId});
}

void Max::hideMRec(const std::string& adUnitId) {
    if (stub_) return stub_->hideMRec(adUnitId);
    call("HideMRec", {adUnitId});
}

// Like the other banner and MRec operations, it names its unit on each call; this class keeps no
// record of which units exist.
void Max::destroyMRec(const std::string& adUnitId) {
    if (stub_) return stub_->destroyMRec(adUnitId);
    call("DestroyMRec", {adUnitId});
}

} // namespace tovemarsh
