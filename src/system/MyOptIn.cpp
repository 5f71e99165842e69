/*
 * Collects the permissions that are still to be asked for and asks for them one after another. The
 * constructor requests the consent information, whose answer leads to setupRequiredOptIn; that
 * fills the chain, and call sets it running. A step reports its end through stepEnded, which has
 * callNextOptIn take the next one, and an empty chain runs the completion callback. That callback
 * can run more than once, so it must bear repeats. The services are looked up through MainShori at
 * each use and may be null.
 */
#include "system/MyOptIn.hpp"

#include <utility>

#include "quillkit/utility/Device.hpp"
#include "system/MainShori.hpp"
#include "system/MyIDFA.hpp"
#include "system/MyPushNotifications.hpp"
#include "system/MyUMP.hpp"

namespace tovemarsh {

namespace {
const char* tf(bool b) {
    return b ? "true" : "false";
}
} // namespace

MyOptIn::MyOptIn(std::function<void()> completionCallback, bool enableDebugLog,
                 std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebugLog, std::move(sink))
    , _completionCallback(std::move(completionCallback)) {
    // On Windows the preparation runs inside this constructor, and with nothing to ask the
    // completion callback does too, so the services and whatever the callback uses must exist by
    // then.
    setupUMP();
}

MyPushNotifications* MyOptIn::push() const {
    MainShori* shori = MainShori::instance();
    return shori ? shori->pushNotification.get() : nullptr;
}
MyIDFA* MyOptIn::idfa() const {
    MainShori* shori = MainShori::instance();
    return shori ? shori->idfa.get() : nullptr;
}
MyUMP* MyOptIn::ump() const {
    MainShori* shori = MainShori::instance();
    return shori ? shori->ump.get() : nullptr;
}

bool MyOptIn::hasAuthorisationPush() {
    return push() && push()->hasAuthorisation();
}
bool MyOptIn::isRequiredOptInPush() {
    return push() && push()->isAuthorisationRequired();
}
bool MyOptIn::hasAuthorisationIDFA() {
    return idfa() && idfa()->hasAuthorisation();
}
bool MyOptIn::isRequiredOptInIDFA() {
    return idfa() && idfa()->isAuthorisationRequired();
}
bool MyOptIn::isRequiredOptInUMP() {
    return ump() && ump()->isConsentRequired();
}

// ---- The consent answer and the preparation -------------------------------

void MyOptIn::setupUMP() {
    if (quillkit::Device::isWindows()) {
        setupUMPCompletionCallback(true);
        return;
    }
    if (!ump()) {
        logWarning("setupUMP() @ 同意サービスがありません。");
        return;
    }
    ump()->requestConsentInfoUpdate([this](bool success) { setupUMPCompletionCallback(success); });
}

void MyOptIn::setupUMPCompletionCallback(bool success) {
    _isUmpSetupCompleted = success;
    logDebug(std::string("setupUMPCompletionCallback() @ UMP セットアップ: ") + tf(success));
    // An answer that arrives after call has started the flow no longer changes the chain; it only
    // runs the completion callback.
    if (_isAlreadyCalledOptInFlow) {
        runCompletion();
        return;
    }
    setupRequiredOptIn();
}

void MyOptIn::setupRequiredOptIn() {
    // A fetch started below can end at once, for example without a tracking extension, and its
    // callback asks for the next step. The block keeps that from taking the still unfilled chain
    // for a finished one.
    _blockNextOptIn = true;
    if (hasAuthorisationPush()) registerPush();
    // When the tracking prompt is still due, the fetch is left to the IDFA step, which starts it
    // after the player's choice.
    if (!isRequiredOptInIDFA()) getIDFARequest([this] { getIDFARequestCompletionCallback(); });
    if (isRequiredOptInPush()) _optInChain.push_back(&MyOptIn::optInPush);
    if (isRequiredOptInIDFA()) _optInChain.push_back(&MyOptIn::optInIDFA);
    // The consent step has to follow the IDFA step, because it goes ahead only if tracking has
    // been authorised by then.
    if (isRequiredOptInUMP()) _optInChain.push_back(&MyOptIn::optInUMP);
    logDebug("setupRequiredOptIn() @ ステップ数: " + std::to_string(_optInChain.size()) +
             (ump() ? ", UMP: " + ump()->consentStatus() : std::string()));
    _isAlreadySetupRequiredOptIn = true;
    _blockNextOptIn = false;
    // With steps waiting, the chain stands still until call opens it; with none, the completion
    // callback runs right away.
    _canCallNextOptIn = _optInChain.empty();
    callNextOptIn();
}

// ---- Running the chain ----------------------------------------------------

void MyOptIn::call() {
    if (_isAlreadyCalledOptInFlow) {
        logDebug("call() @ スキップ: 既にオプトインフローを実行済み");
        return;
    }
    if (_optInCompleted) {
        logDebug("call() @ スキップ: 完了コールバック実行済み");
        return;
    }
    logInfo("call() @ オプトイン開始");
    if (!_isAlreadySetupRequiredOptIn) {
        // The preparation sets its flag, so the second pass cannot come back here. If the chain
        // was empty, that pass stops at the completed test; otherwise it starts the first step.
        setupRequiredOptIn();
        call();
        return;
    }
    _isAlreadyCalledOptInFlow = true;
    _canCallNextOptIn = true;
    callNextOptIn();
}

void MyOptIn::callNextOptIn() {
    if (_blockNextOptIn || !_canCallNextOptIn) {
        logDebug(std::string("callNextOptIn() @ スキップ: (Block: ") + tf(_blockNextOptIn) +
                 ", CanNext: " + tf(_canCallNextOptIn) + ")");
        return;
    }
    if (_optInChain.empty()) {
        logDebug("callNextOptIn() @ オプトイン完了コールバック実行");
        runCompletion();
        _optInCompleted = true;
        return;
    }
    const Step step = _optInChain.front();
    // The step is taken off and marked open before it runs, because it can end inside its own call
    // and enter this method again.
    _optInChain.pop_front();
    _stepOpen = true;
    if (!isActive) {
        logDebug("callNextOptIn() @ アクティブではないので待機にセット");
        // A parked step stays marked open, so a fetch that ends meanwhile does not start the one
        // after it; onActivate runs it later.
        _waitingOptIn = step;
        return;
    }
    (this->*step)();
}

void MyOptIn::stepEnded() {
    _stepOpen = false;
    callNextOptIn();
}

void MyOptIn::runCompletion() {
    if (_completionCallback) _completionCallback();
}

void MyOptIn::onActivate() {
    SystemBaseClass::onActivate();
    if (!_waitingOptIn) return;
    logDebug("onActivate() @ 待機中のオプトインを実行");
    // Cleared before the step runs, so that another activation does not run the same step twice.
    const Step step = std::exchange(_waitingOptIn, nullptr);
    (this->*step)();
}

// ---- The steps ------------------------------------------------------------

void MyOptIn::optInPush() {
    logInfo("optInPush() @ プッシュ通知オプトイン開始");
    if (!push()) {
        stepEnded();
        return;
    }
    push()->requestAuthorisation([this] {
        // The chain moves on before the registration starts, so the next prompt does not wait for
        // the push service.
        stepEnded();
        registerPush();
    });
}

void MyOptIn::registerPush() {
    logInfo("registerPush @ プッシュ通知サービス登録開始...");
    if (!push()) return;
    push()->register_([this] { logInfo("registerPush @ プッシュ通知サービス登録完了"); });
}

void MyOptIn::optInIDFA() {
    logInfo("optInIDFA() @ IDFA オプトイン開始");
    if (!idfa()) {
        stepEnded();
        return;
    }
    // The fetch follows whichever way the player chose, and the step lasts until it has ended,
    // with an identifier or without.
    idfa()->requestAuthorisation([this] { getIDFARequest([this] { stepEnded(); }); });
}

void MyOptIn::getIDFARequest(std::function<void()> then) {
    if (!idfa()) {
        then();
        return;
    }
    idfa()->getIDFA(std::move(then));
}

// The end of a fetch started at the preparation: it advances the chain,
// unless a step is open (its prompt showing or parked), whose own end will.
void MyOptIn::getIDFARequestCompletionCallback() {
    if (_stepOpen) {
        logDebug("getIDFARequestCompletionCallback() @ スキップ: ステップの終了を待つ");
        return;
    }
    // If steps are collected but call has not come yet, the closed gate turns this into a log
    // line. With an empty chain, a fetch that outlasts the preparation runs the completion
    // callback a second time here.
    callNextOptIn();
}

void MyOptIn::optInUMP() {
    logInfo("optInUMP() @ UMP オプトイン開始");
    // Both answers are asked for again, because the prompts before this step may have changed them
    // since the chain was filled. A player who refused tracking is not shown the form.
    const bool authorised = hasAuthorisationIDFA();
    const bool required = isRequiredOptInUMP();
    if (!authorised || !required || !ump()) {
        logInfo(std::string("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: ") + tf(authorised) +
                ", UMP Required: " + tf(required) + ")");
        stepEnded();
        return;
    }
    ump()->showConsentForm([this] { stepEnded(); });
}

} // namespace tovemarsh
