/*
 * Holds the Tenjin SDK back until two answers are in, which may come in either order. The
 * constructor asks the server, whose reply ends in apiSuccessHandler(), and the consent result
 * comes in through setOptInOut(). A reply that enables the feature and each consent result call
 * initialize(), which stops at the first missing flag and so goes through on the later of the two.
 * From then on isInitialized opens the way for connect() and send(). Events sent earlier are
 * dropped, while an earlier conversion value is kept for initialize().
 */
#include "system/MyTenjin.hpp"

#include <exception>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/Hosts.hpp"
#include "system/Utils/ApiHelper.hpp"
#include "tenjin/TenjinExtension.hpp"

namespace tovemarsh {

namespace {
std::string osValue() {
    if (quillkit::Device::isIos()) return "ios";
    if (quillkit::Device::isAndroid()) return "android";
    return "other";
}
} // namespace

MyTenjin::MyTenjin(bool enableDebugLog)
    : SystemBaseClass(CLASS_NAME, enableDebugLog) {
    logInfo(std::string("MyTenjin() @ VERSION: ") + VERSION +
            ", Extension: " + tenjin::TenjinExtension::extensionVersion());
    isSupportedPlatform = tenjin::TenjinExtension::isSupported();
    startServerCheck();
}

// The extension's context belongs to this run.
MyTenjin::~MyTenjin() {
    tenjin::TenjinExtension::service().dispose();
}

void MyTenjin::startServerCheck() {
    // Without the application object there is no domain or app id to ask with. No request goes
    // out, so isCompletedServerCheck stays false and initialize() stops at that check.
    if (!main) return;
    apiHelper_ = std::make_unique<ApiHelper>("Tenjin_API");
    apiHelper_->successHandler = [this](const std::string& reply) {
        try {
            apiSuccessHandler(reply);
        } catch (const std::exception& e) {
            logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
            logError(e.what());
            if (apiHelper_) apiHelper_->retryRequest();
        }
    };
    apiHelper_->setUrl("https://" + main->domain + PATH + "?app_id=" + std::to_string(main->appID) +
                       "&os=" + osValue());
    apiHelper_->sendRequest();
}

void MyTenjin::apiSuccessHandler(const std::string& reply) {
    // Set before the reply is looked at: an empty reply or "0" is a completed check too, and a
    // later initialize() then reports the feature as disabled, not as waiting.
    isCompletedServerCheck = true;
    if (reply.empty()) {
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    if (reply == "0") {
        logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
        return;
    }
    isEnabled = true;
    initialize();
    // The helper is released last, so an exception out of initialize() still finds it for the
    // retry.
    if (apiHelper_) {
        apiHelper_->dispose();
        apiHelper_.reset();
    }
}

void MyTenjin::setOptInOut(bool optIn) {
    isOptIn = optIn;
    isOptInOutChecked = true;
    initialize();
}

void MyTenjin::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (!isSupportedPlatform) return logInfo("initialize() @ この端末はサポートされていません。");
    if (!isCompletedServerCheck) return logInfo("initialize() @ スキップ: サーバーチェックが未完了。");
    if (!isEnabled) return logInfo("initialize() @ スキップ: サーバー側で無効化されている。");
    if (!isOptInOutChecked) return logInfo("initialize() @ スキップ: CMP 同意チェックが未完了。");

    tenjin::TenjinExtension& ext = tenjin::TenjinExtension::service();
    // Only a warning, and only before a first context exists; setup() is called either way.
    if (!ext.hasContext() && std::string(hosts::kAttributionKey).empty())
        logWarning("initialize() @ API キーが設定されていません。");
    ext.setup(hosts::kAttributionKey);
    // The opt-out has to stand between setup() and connect(), so that the connection is made with
    // the refusal already in place.
    if (!isOptIn) ext.optOut();
    // Must be set before connect(), which returns early without it.
    isInitialized = true;
    if (pendingConversionValue_) {
        ext.updatePostbackConversionValue(*pendingConversionValue_);
        pendingConversionValue_.reset();
    }
    connect();
}

void MyTenjin::connect() {
    if (!isInitialized) return logInfo("connect() @ スキップ: 初期化が未完了。");
    logInfo("connect() @ Tenjin 接続。");
    tenjin::TenjinExtension::service().connect();
}

void MyTenjin::onActivate() {
    SystemBaseClass::onActivate();
    // May run before the set-up is done; connect() then skips by itself.
    if (quillkit::Device::isAndroid()) connect();
}

// Counted before the SDK is set up; the value is handed over again once it
// is, since the extension drops what comes before its set-up.
void MyTenjin::updatePostbackConversionValue() {
    if (!quillkit::Device::isIos()) return;
    // The stored number is the next value to send: a first launch sends 0 and stores 1, a later
    // one sends 62 and stores 63, and from 63 on nothing is sent or stored.
    const int value = toInt(getFromDB(KEY_CONVERSION_VALUE, 0));
    if (value >= CONVERSION_VALUE_MAX) return;
    tenjin::TenjinExtension& ext = tenjin::TenjinExtension::service();
    ext.updatePostbackConversionValue(value);
    if (!isInitialized) pendingConversionValue_ = value;
    setForDB(KEY_CONVERSION_VALUE, value + 1);
}

void MyTenjin::dispose() {
    if (isDisposed) return;
    if (apiHelper_) apiHelper_->dispose();
    tenjin::TenjinExtension::service().dispose();
    SystemBaseClass::dispose();
}

void MyTenjin::send(const std::string& eventName, std::optional<int> value, const char* operation) {
    logInfo(std::string(operation) + "() @ " + eventName);
    if (!isInitialized) return logInfo(std::string(operation) + "() @ スキップ: 初期化が未完了。");
    if (value)
        tenjin::TenjinExtension::service().eventWithNameAndValue(eventName, *value);
    else
        tenjin::TenjinExtension::service().eventWithName(eventName);
}

void MyTenjin::sendEvent(const std::string& eventName) {
    send(eventName, std::nullopt, "sendEvent");
}

void MyTenjin::sendEventWithValue(const std::string& eventName, int value) {
    send(eventName, value, "sendEventWithValue");
}

void MyTenjin::sendTestEvent() {
    send(TEST_EVENT, std::nullopt, "sendEvent");
}

} // namespace tovemarsh
