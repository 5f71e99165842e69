/*
 * Gathers the static calls by which the app opens web pages, reports events, asks for
 * notifications and keeps play data. Addresses are put together from the settings in Main, and the
 * pages opened here go through openUrl(); events, sharing, notifications and view counts are
 * passed to the callbacks stored by connect(). Play time and user id live in the save store that
 * Main points to. With no Main the helpers yield empty or zero values instead of failing.
 */
#include "system/Utils/SysUtil.hpp"

#include <cstdio>

#include "Main.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Random.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/player.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/Hosts.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kClassName = "SysUtil";
constexpr const char* kHttps = "https://";
constexpr const char* kNoContact = "問い合わせを使うには ServerAccessManager が必要。";
constexpr const char* kNoDebugData = "デバッグデータ送信を使うには ServerAccessManager が必要。";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kUserIdLength = 16;

SysUtil::Services& connected() {
    static SysUtil::Services services;
    return services;
}

// The application object's settings; an app without one has no addresses.
const Main* app() {
    const Main* main = Main::getInstance();
    if (!main) quillkit::Log::logWarning(kClassName, "アプリケーションがまだありません。");
    return main;
}

std::string apiHost() {
    const Main* main = app();
    return main ? main->domain : std::string();
}

int appId() {
    const Main* main = app();
    return main ? main->appID : 0;
}

// Borrowed from the application object; null when there is no application object or it has no
// store, and the callers test for both at once.
BaseSharedObject* saveStore() {
    const Main* main = app();
    return main ? main->so : nullptr;
}

// Calls a connected service, or notes that it is not there.
template <class Fn, class... Args> void call(const Fn& fn, const char* what, Args&&... args) {
    // An empty std::function would throw when called, so an unconnected one costs a warning and
    // the request is dropped, not queued.
    if (fn)
        fn(std::forward<Args>(args)...);
    else
        quillkit::Log::logWarning(kClassName, std::string(what) + " がまだ使えません。");
}

template <class R, class Fn> R ask(const Fn& fn, R fallback) {
    // Unlike call(), a missing service gives the fallback without a warning, so such questions can
    // be asked often.
    return fn ? fn() : fallback;
}

} // namespace

void SysUtil::connect(Services services) {
    // The whole table is replaced: a callback left empty in the new one counts as unconnected,
    // even if it was set before.
    connected() = std::move(services);
}

void SysUtil::openUrl(const std::string& url) {
    const rt::Player* player = rt::currentPlayer();
    if (!player || !player->ports().system) return;
    try {
        player->ports().system->openUrl(url);
    } catch (...) {
        // Nothing is reported and nothing is retried: the player sees the
        // page or not.
    }
}

std::string SysUtil::privacyPolicyUrl() {
    return std::string(kHttps) + hosts::kWebHost + "/app_p/privacy.html";
}

std::string SysUtil::reviewUrl() {
    return kHttps + apiHost() + "/api_v1/review.php?app_id=" + std::to_string(appId());
}

std::string SysUtil::lineFriendUrl() {
    return kHttps + apiHost() + "/qb-friend?" + std::to_string(appId()) + "-banner";
}

std::string SysUtil::contactUrl(std::string_view appVersion, std::string_view userId) {
    const Main* main = app();
    const std::string appName = main ? main->appName : std::string();
    // Each value is encoded by itself, so that an "&" in it cannot start a new query field: an app
    // name "A&B" is sent as "A%26B".
    return kHttps + apiHost() + "/api_v1/toiawase.php" + "?app_name=" + encode(appName) +
           "&app_ver=" + encode(appVersion) + "&qb_user_id=" + encode(userId);
}

std::string SysUtil::encode(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // Through unsigned char, a byte above 7F stays in the range 80 to FF; a negative char
        // would be widened and print as eight hex digits. The three UTF-8 bytes of "あ" thus come
        // out as "%E3%81%82".
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '@' || c == '-' || c == '_' || c == '.' || c == '*' || c == '/';
        // "+" is encoded too: left bare, the server would read it as a blank.
        if (plain) {
            out += ch;
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

void SysUtil::openPrivacyPolicy() {
    openUrl(privacyPolicyUrl());
}

void SysUtil::openReview() {
    openUrl(reviewUrl());
}

void SysUtil::openLineFriend() {
    openUrl(lineFriendUrl());
}

void SysUtil::openOfficialTwitter() {
    openUrl(OFFICIAL_ACCOUNT_URL);
}

std::optional<std::string> SysUtil::openContact() {
    quillkit::Log::logError(kClassName, kNoContact);
    return kNoContact;
}

std::string SysUtil::storeRedirectUrl(std::optional<std::string> appPrefix) {
    // Only a missing prefix is replaced by the app's own; an empty string passed in is used as it
    // stands.
    if (!appPrefix) {
        const Main* main = app();
        appPrefix = main ? main->appPrefix : std::string();
    }
    return kHttps + apiHost() + "/qb-" + *appPrefix;
}

void SysUtil::openShare(const std::string& message, std::shared_ptr<rt::BitmapData> image,
                        std::optional<std::string> url) {
    call(connected().shareStrImage, "シェア", message, std::move(image), std::move(url));
}

std::string SysUtil::zeroPadding(int number, int digits) {
    return quillkit::Str::zeroPadding(number, digits);
}

std::string SysUtil::eventName(const std::string& name, int number, int digits) {
    // -1 stands for no number. With the defaults, "stage" and 7 give "stage-007", while 0 is a
    // real number and gives "stage-000".
    if (number == -1) return name;
    return name + "-" + quillkit::Str::zeroPadding(number, digits);
}

void SysUtil::sendEvent(const std::string& name, int number, int digits) {
    call(connected().sendEvent, "アナリティクス", eventName(name, number, digits));
}

void SysUtil::sendEventUnique(const std::string& name, int number, int digits) {
    call(connected().sendEventUnique, "アナリティクス", eventName(name, number, digits));
}

void SysUtil::sendStageStartEvent(int stageNo, bool isCleared) {
    // The last argument asks for the total event too, which happens only when isCleared is false.
    call(connected().sendStageEvent, "アナリティクス", stageNo, false, !isCleared);
}

void SysUtil::sendStageClearEvent(int stageNo, bool isCleared) {
    call(connected().sendStageEvent, "アナリティクス", stageNo, true, !isCleared);
}

void SysUtil::sendStageHintEvent(int stageNo, int hintNo) {
    // Stage 4, hint 2 is reported as "hint-004-002", through the unique callback where
    // sendAfterEvent() uses the plain one.
    call(connected().sendEventUnique, "アナリティクス",
         "hint-" + zeroPadding(stageNo) + "-" + zeroPadding(hintNo));
}

void SysUtil::sendAfterEvent(int stageNo) {
    call(connected().sendEvent, "アナリティクス", "AfterPart-" + zeroPadding(stageNo));
}

bool SysUtil::isSupportedPushNotification() {
    // The answers are fetched anew at each call and not kept here, so a permission changed in the
    // device settings is not hidden by an old value.
    return ask(connected().push.isSupported, false);
}
bool SysUtil::hasPushNotificationAuth() {
    return ask(connected().push.hasAuthorisation, false);
}
bool SysUtil::canOpenPushNotificationDeviceSettings() {
    return ask(connected().push.canOpenDeviceSettings, false);
}
void SysUtil::openPushNotificationDeviceSettings() {
    call(connected().push.openDeviceSettings, "プッシュ通知");
}
bool SysUtil::isSupportedLocalNotification() {
    return ask(connected().local.isSupported, false);
}
bool SysUtil::hasLocalNotificationAuth() {
    return ask(connected().local.hasAuthorisation, false);
}
bool SysUtil::canOpenLocalNotificationDeviceSettings() {
    return ask(connected().local.canOpenDeviceSettings, false);
}
void SysUtil::openLocalNotificationDeviceSettings() {
    call(connected().local.openDeviceSettings, "ローカル通知");
}
void SysUtil::initLocalNotification(bool enableNotificationsWhenActive) {
    call(connected().initLocalNotification, "ローカル通知", enableNotificationsWhenActive);
}
void SysUtil::reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                       const std::string& channelId) {
    call(connected().reserveLocalNotification, "ローカル通知", title, message, delaySec, channelId);
}
void SysUtil::cancelReservedLocalNotifications() {
    call(connected().cancelReservedLocalNotifications, "ローカル通知");
}

int SysUtil::getPlayTimeSec() {
    const BaseSharedObject* so = saveStore();
    if (!so) return 0;
    auto it = so->data.find(KEY_PLAY_TIME);
    // A store without the key and a null value both count as 0 seconds played.
    return it == so->data.end() || it->second.isNullish() ? 0 : toInt(it->second);
}

int SysUtil::getISViewsCount() {
    return ask(connected().isViewsCount, 0);
}

int SysUtil::getRVViewsCount() {
    return ask(connected().rvViewsCount, 0);
}

void SysUtil::resetPlayData() {
    BaseSharedObject* so = saveStore();
    if (so) so->data[KEY_PLAY_TIME] = 0;
    call(connected().resetViewsCounts, "広告の表示回数");
    // The flush comes last, after the play time is zeroed and the view counters have been told to
    // reset.
    if (so) so->flush();
}

std::string SysUtil::getUserId() {
    BaseSharedObject* so = saveStore();
    if (so) {
        auto it = so->data.find(KEY_USER_ID);
        if (it != so->data.end() && !it->second.isNullish()) return toText(it->second);
    }
    std::string id;
    // The bounds handed to the generator, 0 and 51, are the first and last index of the 52
    // letters, so a change to kLetters needs no change here.
    for (int i = 0; i < kUserIdLength; ++i)
        id += kLetters[static_cast<std::size_t>(
            quillkit::Random::range(0, static_cast<int>(kLetters.size()) - 1))];
    // With no store the new id is not kept, and the next call makes another.
    if (so) {
        so->data[KEY_USER_ID] = id;
        so->flush();
    }
    return id;
}

std::optional<std::string> SysUtil::sendDebugData(const std::string& className, const std::string& eventName,
                                                  const std::string& data) {
    (void)className;
    (void)eventName;
    (void)data;
    quillkit::Log::logError(kClassName, kNoDebugData);
    return kNoDebugData;
}

} // namespace tovemarsh
