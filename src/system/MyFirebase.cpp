/*
 * Wraps one native extension context behind a start and a log call. The constructor opens the
 * context and reads its version; without a player or an extension port the context stays empty,
 * and the later methods stop at their tests for it. initialize sets the flag that logAdImpression
 * checks, so impressions that arrive before a successful start are dropped, not queued. The
 * event's parameters cross to the extension as one JSON text, put together by hand with the two
 * helpers at the top.
 */
#include "system/MyFirebase.hpp"

#include <cmath>
#include <cstdio>

#include "Main.hpp"
#include "runtime/player.hpp"
#include "system/SaveValue.hpp"

namespace tovemarsh {

namespace {

// A JSON text for a parameter value.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// A revenue that is no finite number is reported as 0, so that the
// parameters stay a valid JSON text.
std::string jsonNumber(double value) {
    return std::isfinite(value) ? numberText(value) : std::string("0");
}

} // namespace

MyFirebase::MyFirebase(bool enableDebugLog)
    : SystemBaseClass(CLASS_NAME, enableDebugLog) {
    rt::ExtensionPort* port = main ? main->player().ports().extensions : nullptr;
    if (port) ext_ = port->open(EXTENSION_ID);
    const std::string version = ext_ ? rt::extText(ext_->call(callName(CALL_VERSION))) : std::string();
    logInfo("MyFirebase() @ SDK version: " + (version.empty() ? std::string("none") : version));
}

MyFirebase::~MyFirebase() = default;

std::string MyFirebase::callName(const char* operation) {
    return std::string(EXTENSION_ID) + "." + operation;
}

void MyFirebase::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (isInitialized_) {
        logDebug("initialize() @ 初期化済みです。");
        return;
    }
    // The support question is asked only when a context exists. Either failure leaves the flag
    // false, so a later call runs these tests again.
    if (!ext_ || !rt::extBool(ext_->call(callName(CALL_IS_SUPPORTED)))) {
        logInfo("initialize() @ この端末はサポートされていません。");
        return;
    }
    if (!rt::extBool(ext_->call(callName(CALL_INITIALIZE_APP)))) {
        // Left unstarted: the next end of the opt-in chain tries again.
        logError("initialize @ 初期化エラー");
        return;
    }
    logDebug("initialize() @ options: " + rt::extText(ext_->call(callName(CALL_OPTIONS))));
    isInitialized_ = true;
}

void MyFirebase::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& adNetworkName, double revenue,
                                 const std::string& adPlatform, const std::string& currency) {
    if (!isInitialized_ || !ext_) {
        logDebug("logAdImpression() @ 初期化未完了のためスキップ");
        return;
    }
    logDebug("logAdImpression() @ adUnitId: " + adUnitId + ", adFormat: " + adFormat +
             ", adNetworkName: " + adNetworkName + ", revenue: " + jsonNumber(revenue) +
             ", adPlatform: " + adPlatform + ", currency: " + currency);
    // Names and texts go through jsonText, so a quote inside a network name cannot end its string
    // early. The revenue goes in without quotes, as a JSON number.
    const std::string params = std::string("{") + jsonText(PARAM_AD_PLATFORM) + ":" + jsonText(adPlatform) +
                               "," + jsonText(PARAM_AD_SOURCE) + ":" + jsonText(adNetworkName) + "," +
                               jsonText(PARAM_AD_FORMAT) + ":" + jsonText(adFormat) + "," +
                               jsonText(PARAM_AD_UNIT_NAME) + ":" + jsonText(adUnitId) + "," +
                               jsonText(PARAM_VALUE) + ":" + jsonNumber(revenue) + "," +
                               jsonText(PARAM_CURRENCY) + ":" + jsonText(currency) + "}";
    ext_->call(callName(CALL_LOG_EVENT), {std::string(EVENT_AD_IMPRESSION), params});
}

} // namespace tovemarsh
