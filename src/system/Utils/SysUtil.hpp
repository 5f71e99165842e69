// The ways the app leaves itself or reports to the maker: web pages opened in
// the system browser (privacy page, store review, the friend page, the
// inquiry form), the share sheet, the analytics event names, the
// notification services and the play data. Static; every address is built
// from the application object's settings.
//
// The share sheet, the analytics queue, the notification services and the
// ad facade's view counters are other services: the lifecycle service
// connects them here once they are built (`connect`). Until then what would
// go to them is dropped with a warning, and their questions answer false or 0.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display.hpp"

namespace tovemarsh {

class SysUtil {
public:
    // The maker's account page on a microblogging service.
    static constexpr const char* OFFICIAL_ACCOUNT_URL = "https://social.tovemarsh.example/tovemarsh";
    static constexpr const char* KEY_PLAY_TIME = "System.PlayTimeSec";
    static constexpr const char* KEY_USER_ID = "qb_user_id";

    // What SysUtil hands on to the services of other parts of the app.
    struct Notifications {
        std::function<bool()> isSupported;
        std::function<bool()> hasAuthorisation;
        std::function<bool()> canOpenDeviceSettings;
        std::function<void()> openDeviceSettings;
    };
    struct Services {
        // The analytics queue.
        std::function<void(const std::string& name)> sendEvent;
        std::function<void(const std::string& name)> sendEventUnique;
        std::function<void(int stageNo, bool isClearEvent, bool sendTotalEvent)> sendStageEvent;
        // The share sheet.
        std::function<void(const std::string& message, std::shared_ptr<rt::BitmapData> image,
                           std::optional<std::string> url)>
            shareStrImage;
        // Push and local notifications.
        Notifications push;
        Notifications local;
        std::function<void(bool enableNotificationsWhenActive)> initLocalNotification;
        std::function<void(const std::string& title, const std::string& message, int delaySec,
                           const std::string& channelId)>
            reserveLocalNotification;
        std::function<void()> cancelReservedLocalNotifications;
        // The ad facade's view counters.
        std::function<int()> isViewsCount;
        std::function<int()> rvViewsCount;
        std::function<void()> resetViewsCounts;
    };
    static void connect(Services services);

    // Outward links. A failure of the platform to open a page is swallowed.
    static void openUrl(const std::string& url);
    static void openPrivacyPolicy();
    static void openReview();
    static void openLineFriend();
    static void openOfficialTwitter();
    // The inquiry form needs the user's id at the maker's server, which only
    // a server-access component knows; this app has none, so this opens
    // nothing and returns the error. None when the page was opened.
    static std::optional<std::string> openContact();
    static std::string storeRedirectUrl(std::optional<std::string> appPrefix = std::nullopt);

    static std::string privacyPolicyUrl();
    static std::string reviewUrl();
    static std::string lineFriendUrl();
    // The inquiry form's address for an app version and a user id.
    static std::string contactUrl(std::string_view appVersion, std::string_view userId);
    // Percent-encoding of query values from their UTF-8 bytes: ASCII letters,
    // digits and "@-_.*/" stay as they are.
    static std::string encode(std::string_view text);

    // The share sheet, with the text, the picture and the address unchanged.
    static void openShare(const std::string& message, std::shared_ptr<rt::BitmapData> image = nullptr,
                          std::optional<std::string> url = std::nullopt);

    // Analytics events. With a number other than -1 the name gains "-" and
    // the number with zeros in front up to `digits`.
    static void sendEvent(const std::string& name, int number = -1, int digits = 3);
    static void sendEventUnique(const std::string& name, int number = -1, int digits = 3);
    static void sendStageStartEvent(int stageNo, bool isCleared);
    static void sendStageClearEvent(int stageNo, bool isCleared);
    static void sendStageHintEvent(int stageNo, int hintNo);
    static void sendAfterEvent(int stageNo);
    static std::string eventName(const std::string& name, int number = -1, int digits = 3);
    static std::string zeroPadding(int number, int digits = 3);

    // Notifications.
    static bool isSupportedPushNotification();
    static bool hasPushNotificationAuth();
    static bool canOpenPushNotificationDeviceSettings();
    static void openPushNotificationDeviceSettings();
    static bool isSupportedLocalNotification();
    static bool hasLocalNotificationAuth();
    static bool canOpenLocalNotificationDeviceSettings();
    static void openLocalNotificationDeviceSettings();
    static void initLocalNotification(bool enableNotificationsWhenActive = false);
    static void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                         const std::string& channelId = "app_channel");
    static void cancelReservedLocalNotifications();

    // Play data.
    static int getPlayTimeSec();
    static int getISViewsCount();
    static int getRVViewsCount();
    static void resetPlayData();
    // The save's user id; a new one of 16 letters is made and saved when
    // there is none.
    static std::string getUserId();
    // Needs a server-access component, which this app has not: returns the
    // error.
    static std::optional<std::string> sendDebugData(const std::string& className,
                                                    const std::string& eventName, const std::string& data);
};

} // namespace tovemarsh
