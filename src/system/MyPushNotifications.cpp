/*
 * Drives the platform's push extension, from the permission question to the delivery of the push
 * token. The constructor opens the extension, and initialize() must follow on a supported device
 * before the permission and registration calls have an effect. Requests go out through
 * callNative(); their outcomes come back through onStatus(), which runs the parked callbacks. On
 * the extension's road a token passes through tokenUpdateCheck() to sendToken(), and the saved
 * token and send time decide whether a request is due. On iOS registerIos() goes through KvPushIOS
 * instead, and one saved flag answers the permission questions.
 */
#include "system/MyPushNotifications.hpp"

#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/files.hpp"
#include "runtime/player.hpp"
#include "system/Hosts.hpp"
#include "system/KvPushIOS.hpp"
#include "system/Utils/ApiHelper.hpp"

namespace tovemarsh {

namespace {

constexpr std::int64_t kDaySec = 24 * 60 * 60;
// The last send of a token that was never sent: 1 February 2000, 00:00.
constexpr std::int64_t kNeverSent = 949363200;

// The send time as a date-and-time text, and back.
std::string dateText(std::int64_t unix) {
    // Both directions work in UTC (gmtime_r here, timegm in parseDate()), so a saved time reads
    // back as the same second even after the device changes its time zone. 86400 becomes
    // "1970-01-02 00:00:00".
    const std::time_t t = static_cast<std::time_t>(unix);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::optional<std::int64_t> parseDate(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm);
    // Text that does not fit the format, or has anything left after the seconds, gives no value.
    // tokenUpdateCheck() then falls back to kNeverSent, so a damaged date leads to a resend.
    if (!end || *end != '\0') return std::nullopt;
    return static_cast<std::int64_t>(timegm(&tm));
}

const char* onOff(bool b) {
    return b ? "true" : "false";
}

} // namespace

MyPushNotifications::MyPushNotifications(bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebugLog, std::move(sink))
    , baseUrl_(std::string("https://") + hosts::kPushTokenHost + TOKEN_PATH) {
    rt::Player* player = main ? &main->player() : rt::currentPlayer();
    if (player && player->ports().extensions) context_ = player->ports().extensions->open(EXTENSION_ID);
    // The handler holds a bare this, so the destructor and dispose() both take it off again.
    // Without a player or an extension port context_ stays null and isSupportedPlatform ends up
    // false.
    if (context_) context_->setStatusHandler([this](const rt::ExtStatus& s) { onStatus(s); });
    logInfo("MyPushNotifications() @ Push extension version: " +
            (context_ ? rt::extText(callNative("version")) : std::string("none")));
    isSupportedPlatform = context_ && rt::extBool(callNative("isSupported"));
    if (quillkit::Device::isIos())
        os_ = "ios";
    else if (quillkit::Device::isAndroid())
        os_ = "android";
    rt::Files* files = player ? player->ports().files : nullptr;
    // The marker file in the install directory decides the env value of the token query. Without a
    // file port it counts as absent, which gives "production".
    env_ = files && files->exists(files->installDir() / DEV_MARKER) ? "development" : "production";
    useKvPushIOS_ = quillkit::Device::isIos();
}

MyPushNotifications::~MyPushNotifications() {
    if (context_) context_->setStatusHandler({});
}

rt::ExtValue MyPushNotifications::callNative(const std::string& operation, const rt::ExtArgs& args) {
    // Without a context the call is dropped and an empty value returned, so callers need no check
    // of their own. The prefix is added here: "register" goes out as "system.push.register".
    if (!context_) return {};
    return context_->call(std::string(EXTENSION_ID) + "." + operation, args);
}

std::int64_t MyPushNotifications::nowSec() const {
    const rt::Player* player = main ? &main->player() : rt::currentPlayer();
    const rt::Clock* clock = player ? player->ports().clock : nullptr;
    // Without a clock the time is 0. tokenUpdateCheck() then gets a negative age, 0 - 949363200
    // for a token never sent, so age alone makes nothing due and just a new or changed token is
    // sent.
    return clock ? clock->unixTime() : 0;
}

// ---- Set-up and permission ---------------------------------------------

void MyPushNotifications::initialize(bool notificationsWhenActive, bool sandboxMode) {
    if (!isSupportedPlatform) {
        logInfo("init() @ この端末はサポートされていません。");
        return;
    }
    // The helper must exist before initialized_ is set: that flag opens register_(), and
    // sendToken() drops a token when there is no helper.
    apiHelper_ = std::make_unique<ApiHelper>("MyPushNotifications_API");
    apiHelper_->successHandler = [this](const std::string& reply) { onSendSuccess(reply); };
    apiHelper_->errorHandler = [this](const std::string& d, int status, int retries) {
        onSendError(d, status, retries);
    };
    nlohmann::ordered_json setup;
    setup["category"] = {{"id", "NEWS"}, {"actions", {{{"id", "OPEN"}, {"title", "開く"}}}}};
    setup["channels"] = {{{"id", "news_channel"}, {"name", "新作のお知らせ"}},
                         {{"id", "default_channel"}, {"name", "その他"}}};
    callNative("initialize", {std::string(quillkit::Device::isIos() ? "apns" : "fcm"), sandboxMode,
                              notificationsWhenActive, setup.dump()});
    initialized_ = true;
}

std::string MyPushNotifications::authorisationStatus() {
    if (!initialized_) return STATUS_UNSUPPORTED;
    const std::string s = rt::extText(callNative("authorisationStatus"));
    // An empty answer is read as unsupported, so comparing it with the authorised or undetermined
    // text gives a plain no.
    return s.empty() ? STATUS_UNSUPPORTED : s;
}

bool MyPushNotifications::isAuthorisationRequired() {
    if (!initialized_) return false;
    // On iOS the saved flag stands for the answer, not the extension's status. Unset means the
    // prompt is still required; once registerIos() has set it, this turns false and
    // hasAuthorisation() turns true.
    if (useKvPushIOS_) return !toBool(getFromDB(KEY_KV_PUSH, false));
    return authorisationStatus() == STATUS_NOT_DETERMINED;
}

bool MyPushNotifications::hasAuthorisation() {
    if (!initialized_) return false;
    if (useKvPushIOS_) return toBool(getFromDB(KEY_KV_PUSH, false));
    return authorisationStatus() == STATUS_AUTHORISED;
}

std::optional<std::string> MyPushNotifications::fcmToken() const {
    const SaveValue v = getFromDB(KEY_TOKEN, nullptr);
    if (v.isNullish()) return std::nullopt;
    return toText(v);
}

void MyPushNotifications::requestAuthorisation(std::function<void()> callback) {
    if (!initialized_) {
        logDebug("requestAuthorisation() @ スキップ: 初期化されていない");
        if (callback) callback();
        return;
    }
    const std::string status = authorisationStatus();
    // An undecided status is the one case that leads to a prompt. Otherwise the callback runs at
    // once, so that a caller waiting for it can go on.
    if (status != STATUS_NOT_DETERMINED) {
        logInfo("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + status);
        if (callback) callback();
        return;
    }
    // Callback and flag are in place before the call, so that an answer arriving while the call is
    // still running is not ignored by onStatus().
    authCompletionCallback_ = std::move(callback);
    listeningAuth_ = true;
    callNative("requestAuthorisation");
}

bool MyPushNotifications::canOpenDeviceSettings() {
    if (!isSupportedPlatform) return false;
    return rt::extBool(callNative("canOpenDeviceSettings"));
}

void MyPushNotifications::openDeviceSettings() {
    if (!isSupportedPlatform) {
        logInfo("openDeviceSettings() @ この端末はサポートされていません。");
        return;
    }
    if (!rt::extBool(callNative("canOpenDeviceSettings"))) {
        logInfo("openDeviceSettings() @ サポートされていない機能です。");
        return;
    }
    callNative("openDeviceSettings");
}

// ---- Registration ------------------------------------------------------

void MyPushNotifications::register_(std::function<void()> callback) {
    if (!initialized_) {
        logWarning("register() @ スキップ: 初期化されていない");
        if (callback) callback();
        return;
    }
    // A further call does not wait for the open registration: its callback runs at once, perhaps
    // before any token is known. The first caller's callback stays parked for the outcome.
    if (serviceRegistering_ || serviceRegistered_) {
        logDebug("register() @ スキップ: 登録中または登録済み");
        if (callback) callback();
        return;
    }
    serviceRegistering_ = true;
    registerCompletionCallback_ = std::move(callback);
    if (useKvPushIOS_) {
        registerIos();
        return;
    }
    listeningRegistration_ = true;
    callNative("register");
}

void MyPushNotifications::countRegistered() {
    serviceRegistering_ = false;
    serviceRegistered_ = true;
    // The callback is moved out of its field before it runs, so a second report cannot run it
    // again, and whatever it does to the field is not undone afterwards.
    if (auto cb = std::exchange(registerCompletionCallback_, nullptr)) cb();
}

// The own road: once per install, marked before any token has come.
void MyPushNotifications::registerIos() {
    // A flag saved by an earlier run counts as registered without a new contact, and the caller
    // still gets its callback.
    if (toBool(getFromDB(KEY_KV_PUSH, false))) {
        countRegistered();
        return;
    }
    if (!main) return;
    kvPush_ = std::make_unique<KvPushIOS>(main->push_app_id, main->push_client_id, main->push_domain);
    kvPush_->_regist([this] { countRegistered(); });
    setForDB(KEY_KV_PUSH, true, true);
}

void MyPushNotifications::checkAuthStatusUpdate() {
    if (!initialized_ || serviceRegistered_) {
        logDebug("checkAuthStatusUpdate() @ スキップ");
        return;
    }
    // Picks up a permission that was granted outside requestAuthorisation(), for instance in the
    // device settings. If a registration is already under way, register_() turns this call away.
    if (authorisationStatus() == STATUS_AUTHORISED) register_();
}

void MyPushNotifications::onStatus(const rt::ExtStatus& s) {
    if (s.code == EVENT_AUTHORISATION_CHANGED) {
        if (!listeningAuth_) return;
        listeningAuth_ = false;
        logInfo("requestAuthorisation() @ 承認情報更新。 authStatus: " + s.level);
        if (auto cb = std::exchange(authCompletionCallback_, nullptr)) cb();
        return;
    }
    if (s.code == EVENT_NOTIFICATION || s.code == EVENT_NOTIFICATION_SELECTED || s.code == EVENT_ACTION ||
        s.code == EVENT_GROUP_SELECTED) {
        logNotification(s.code, s.level);
        return;
    }
    // Registration events count from register_() until its outcome, as onRegistered() and
    // onRegistrationFailed() both clear the flag. Notifications are handled above this gate and
    // are logged whether or not a registration is open.
    if (!listeningRegistration_) return;
    if (s.code == EVENT_TOKEN_CHANGED) {
        logInfo("tokenChangedHandler() @ token: " + maskedToken(s.level));
        tokenUpdateCheck(s.level);
    } else if (s.code == EVENT_REGISTERING) {
        logInfo("registeringHandler() @ サービス登録中...");
    } else if (s.code == EVENT_REGISTERED) {
        onRegistered(s.level);
    } else if (s.code == EVENT_REGISTRATION_FAILED) {
        onRegistrationFailed(s.level);
    } else if (s.code == EVENT_ERROR) {
        logError("errorHandler() @ " + s.level);
    } else if (s.code == EVENT_UNREGISTERED) {
        logError("unregisteredHandler() @ " + s.level);
    }
}

void MyPushNotifications::onRegistered(const std::string& token) {
    logInfo("registeredHandler() @ サービス登録完了。token: " + maskedToken(token));
    listeningRegistration_ = false;
    serviceRegistering_ = false;
    serviceRegistered_ = true;
    // Flags and token are dealt with before the callback, which therefore finds
    // serviceRegistered() true. The token request may still be pending at that point.
    tokenUpdateCheck(token);
    if (auto cb = std::exchange(registerCompletionCallback_, nullptr)) cb();
}

// The level: {"code": ..., "data": ...}, or any text, shown as the code.
void MyPushNotifications::onRegistrationFailed(const std::string& level) {
    std::string code = level, data;
    // Parsing with exceptions off turns plain text into a discarded value, which is no object, so
    // the whole level stays as the code. {"code": 7, "data": "x"} gives 7 and x, since values that
    // are not strings are dumped as JSON.
    const auto j = nlohmann::json::parse(level, nullptr, false);
    if (j.is_object()) {
        auto text = [&j](const char* key) {
            const auto it = j.find(key);
            if (it == j.end()) return std::string();
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        code = text("code");
        data = text("data");
    }
    logError("registerFailedHandler() @ サービス登録失敗。code: " + code + ", data: " + data);
    listeningRegistration_ = false;
    // serviceRegistered_ stays false, so register_() can be tried again in the same run. The
    // callback carries no result; serviceRegistered() tells success from failure.
    serviceRegistering_ = false;
    if (auto cb = std::exchange(registerCompletionCallback_, nullptr)) cb();
}

void MyPushNotifications::logNotification(const std::string& kind, const std::string& level) {
    const auto j = nlohmann::json::parse(level, nullptr, false);
    auto field = [&j](const char* key) {
        // A level that is not a JSON object yields empty fields, so a malformed notification still
        // leaves its log line.
        if (!j.is_object()) return std::string();
        const auto it = j.find(key);
        if (it == j.end()) return std::string();
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    logInfo("notificationHandler() @ " + kind + ", state: " + field("appState") + ", startedApp: " +
            field("startedApp") + (kind == EVENT_ACTION ? ", action: " + field("identifier") : "") +
            (kind == EVENT_GROUP_SELECTED ? ", group: " + field("groupKey") : ""));
    logDebug("notificationHandler() @ payload: " + field("payload"));
}

// ---- The token --------------------------------------------------------

void MyPushNotifications::tokenUpdateCheck(const std::string& token) {
    // The stored token is read before the new one overwrites it, because sendToken() has to name
    // the token that is being replaced.
    const SaveValue storedValue = getFromDB(KEY_TOKEN, nullptr);
    const std::optional<std::string> stored =
        storedValue.isNullish() ? std::nullopt : std::optional<std::string>(toText(storedValue));
    const SaveValue sentValue = getFromDB(KEY_SENT_AT, nullptr);
    const std::int64_t sentAt =
        sentValue.isNullish() ? kNeverSent : parseDate(toText(sentValue)).value_or(kNeverSent);
    const std::int64_t elapsedSec = nowSec() - sentAt;

    bool due = false;
    if (!stored || *stored != token) {
        setForDB(KEY_TOKEN, token, true);
        due = true;
    }
    // The limit is 7 * 86400 = 604800 seconds: 8 days (691200) are due, 6 days (518400) are not.
    // This applies to an unchanged token too.
    if (elapsedSec >= TOKEN_RESEND_DAYS * kDaySec) due = true;
    logDebug(std::string("tokenUpdateCheck() @ 送信: ") + onOff(due));
    if (due) sendToken(token, stored);
}

std::string MyPushNotifications::queryValue(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned so that those above 0x7F give a hex index from 0 to 15, not
    // a negative one. "a b&c" becomes "a%20b%26c", and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : value) {
        const bool changesQuery =
            c <= 0x20 || c >= 0x7F || c == '&' || c == '=' || c == '#' || c == '+' || c == '%';
        if (!changesQuery) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string MyPushNotifications::tokenQuery(const std::string& token,
                                            const std::optional<std::string>& oldToken) const {
    std::string q = "app_id=" + std::to_string(main ? main->appID : 0) + "&os=" + queryValue(os_) +
                    "&env=" + queryValue(env_) + "&token=" + queryValue(token);
    // A first send or a periodic resend has no old_token. A change from A to B ends in
    // "&token=B&old_token=A".
    if (oldToken && *oldToken != token) q += "&old_token=" + queryValue(*oldToken);
    return q;
}

void MyPushNotifications::sendToken(const std::string& token, const std::optional<std::string>& oldToken) {
    if (!apiHelper_) return;
    // A request still under way is given up first, so the newest token is the one that goes out.
    apiHelper_->abortRequest();
    apiHelper_->setUrl(baseUrl_ + "?" + tokenQuery(token, oldToken));
    apiHelper_->setMethod(rt::HttpMethod::Post);
    logInfo("sendToken() @ トークン送信: " + maskedToken(token));
    apiHelper_->sendRequest();
}

void MyPushNotifications::onSendSuccess(const std::string& reply) {
    logDebug("apiSuccessHandler() @ " + reply);
    // The time is saved at the reply, not at the send, so a first token whose send failed still
    // counts as never sent at the next check.
    setForDB(KEY_SENT_AT, dateText(nowSec()), true);
}

void MyPushNotifications::onSendError(const std::string& description, int httpStatus, int retryCount) {
    logError("apiErrorHandler() @ " + description + ", status: " + std::to_string(httpStatus) +
             ", retry: " + std::to_string(retryCount));
    // With TOKEN_RETRIES at 2, the counts 0 and 1 let the helper go on and 2 stops it. The saved
    // send time stays as it was.
    if (retryCount >= TOKEN_RETRIES && apiHelper_) apiHelper_->abortRequest();
}

void MyPushNotifications::dispose() {
    // Events are cut off before the rest is taken down, so none arrives halfway. Parked callbacks
    // are then dropped without being run, and a caller still waiting for one hears nothing.
    if (context_) context_->setStatusHandler({});
    listeningAuth_ = listeningRegistration_ = false;
    if (apiHelper_) apiHelper_->dispose();
    authCompletionCallback_ = nullptr;
    registerCompletionCallback_ = nullptr;
    SystemBaseClass::dispose();
}

} // namespace tovemarsh
