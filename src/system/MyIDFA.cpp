/*
 * Asks the tracking extension for the player's permission and for the identifier, and turns its
 * status events back into callbacks. A request that has to wait parks its callback in a slot of
 * its own, and onStatus routes the answering event to it. The slot is emptied before the callback
 * runs, so one event ends one request and the callback may ask again. Callbacks carry no result: a
 * failed fetch runs them too, and the caller reads the status or the stored identifier afterwards.
 */
#include "system/MyIDFA.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

MyIDFA::MyIDFA(bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebugLog, std::move(sink)) {
    const rt::Player* player = main ? &main->player() : rt::currentPlayer();
    rt::ExtensionPort* port = player ? player->ports().extensions : nullptr;
    if (port) context_ = port->open(EXTENSION_ID);
    // The handler captures this object, so the destructor has to take it off the context again.
    if (context_) context_->setStatusHandler([this](const rt::ExtStatus& s) { onStatus(s); });
    logInfo("MyIDFA() @ Tracking extension version: " +
            (context_ ? rt::extText(callNative("version")) : std::string("none")));
    isSupportedPlatform = context_ && rt::extBool(callNative("isSupported"));
}

MyIDFA::~MyIDFA() {
    if (context_) context_->setStatusHandler({});
}

rt::ExtValue MyIDFA::callNative(const std::string& operation) {
    if (!context_) return {};
    return context_->call(std::string(EXTENSION_ID) + "." + operation);
}

std::string MyIDFA::authorisationStatus() {
    if (!context_) return quillkit::Device::isWindows() ? STATUS_AUTHORISED : STATUS_UNSUPPORTED;
    const std::string s = rt::extText(callNative("authorisationStatus"));
    // An empty answer reads as unsupported, which neither counts as authorised nor leads to a
    // prompt.
    return s.empty() ? STATUS_UNSUPPORTED : s;
}

bool MyIDFA::hasAuthorisation() {
    return authorisationStatus() == STATUS_AUTHORISED;
}

bool MyIDFA::isAuthorisationRequired() {
    return authorisationStatus() == STATUS_NOT_DETERMINED;
}

bool MyIDFA::hasValidIDFA() const {
    // Stricter than hasIDFA, which is true for whatever text a completed fetch has stored.
    return idfa_ && !idfa_->empty() && *idfa_ != ZERO_IDFA;
}

void MyIDFA::requestAuthorisation(std::function<void()> callback) {
    logDebug("requestAuthorisation() @ IDFA 取得の承認リクエスト開始...");
    const std::string status = authorisationStatus();
    // The platform is asked only while the choice is still open. Otherwise the callback runs
    // inside this call, before it returns, so the caller must have its own state ready.
    if (status != STATUS_NOT_DETERMINED) {
        logDebug("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + status);
        if (callback) callback();
        return;
    }
    // Callback and flag are stored before the native call, so an event raised during that call
    // already finds them.
    authorisationCallback_ = std::move(callback);
    listeningStatus_ = true;
    callNative("requestAuthorisation");
}

void MyIDFA::getIDFA(std::function<void()> callback) {
    // There is one slot for the waiting callback, so a new fetch should start only after the
    // previous one has ended.
    idfaCallback_ = std::move(callback);
    if (quillkit::Device::isWindows()) {
        logDebug("dummyGetIDFA() @ IDFA 取得ダミー処理実行");
        rt::Player* player = main ? &main->player() : rt::currentPlayer();
        if (!player) return;
        dummyGetIDFATimer_ = player->callLater(DUMMY_DELAY_MS, [this] {
            dummyGetIDFATimer_.reset();
            idfa_ = DUMMY_IDFA;
            if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
        });
        return;
    }
    if (!context_) {
        // No extension on this device: the fetch ends at once without an
        // identifier, so that whoever waits for it goes on.
        onFetchError("no tracking extension");
        return;
    }
    listeningFetch_ = true;
    callNative("getIDFA");
}

void MyIDFA::onStatus(const rt::ExtStatus& s) {
    if (s.code == EVENT_AUTHORISATION) {
        if (!authorisationCallback_) return;
        logInfo("requestAuthorisationCallback() @ 承認完了。authStatus: " + s.level);
        if (auto cb = std::exchange(authorisationCallback_, nullptr)) cb();
    } else if (s.code == EVENT_STATUS_CHANGED) {
        // This event only logs the change, at most once per request; the callback waits for the
        // authorisation event.
        if (!listeningStatus_) return;
        listeningStatus_ = false;
        logInfo("requestAuthorisation() @ 承認情報更新。authStatus: " + s.level);
    } else if (s.code == EVENT_IDFA_COMPLETE) {
        // Outside a running fetch, a completion or error event leaves the stored identifier alone.
        if (listeningFetch_) onFetchComplete(s.level);
    } else if (s.code == EVENT_IDFA_ERROR) {
        if (listeningFetch_) onFetchError(s.level);
    }
}

// The completion's level: {"identifier": text, "limitAdTracking": Boolean}.
// A level that is not such an object is a failed fetch.
void MyIDFA::onFetchComplete(const std::string& level) {
    // With exceptions turned off, unreadable text gives a discarded value, which is no object and
    // so takes the error path below.
    const auto j = nlohmann::json::parse(level, nullptr, false);
    const auto id = j.is_object() ? j.find("identifier") : j.end();
    if (!j.is_object() || id == j.end() || !id->is_string()) {
        onFetchError("unreadable identifier: " + level);
        return;
    }
    idfa_ = id->get<std::string>();
    listeningFetch_ = false;
    logInfo("getIDFA() @ IDFA: " + *idfa_);
    const auto limit = j.find("limitAdTracking");
    logDebug(std::string("ユーザーが限定的な広告トラッキングを行っているかどうか: ") +
             (limit != j.end() && limit->is_boolean() && limit->get<bool>() ? "true" : "false"));
    if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
}

void MyIDFA::onFetchError(const std::string& level) {
    // A failure also drops the identifier of an earlier fetch, so the callback cannot mistake an
    // old one for the new answer.
    idfa_.reset();
    listeningFetch_ = false;
    logError("getIDFA() @ IDFA 取得エラー");
    logDebug("getIDFA() @ " + level);
    if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
}

} // namespace tovemarsh
