// The local-notification service: notifications that the app posts itself
// after a delay, through the local-notification extension. The feature is
// switched on only by `initialize`, which nothing in this game calls; while
// it is off, reservations and cancellations stop at that test. While on,
// every resume of the app cancels what is still pending, and a start of the
// app from a notification is reported as an analytics event.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/extension.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class MyNotifications : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyNotifications";
    static constexpr const char* EXTENSION_ID = "system.notifications";
    static constexpr const char* CHANNEL_ID = "app_channel";
    static constexpr const char* CHANNEL_NAME = "アプリからのお知らせ";
    static constexpr const char* ICON = "ic_stat_qb_default";
    static constexpr const char* STARTUP_EVENT = "SYS_StartupFromNotification";

    // The calls of the extension: the identifier, a point and these.
    static constexpr const char* CALL_VERSION = "version";
    static constexpr const char* CALL_IS_SUPPORTED = "isSupported";
    static constexpr const char* CALL_INIT = "init";
    // (show while in front, channel id, channel name)
    static constexpr const char* CALL_SETUP = "setup";
    static constexpr const char* CALL_HAS_AUTHORISATION = "hasAuthorisation";
    static constexpr const char* CALL_CAN_OPEN_SETTINGS = "canOpenDeviceSettings";
    // Answers true when the settings opened.
    static constexpr const char* CALL_OPEN_SETTINGS = "openDeviceSettings";
    // (id, channel, icon, alert text, title, body, delay in seconds)
    static constexpr const char* CALL_SCHEDULE = "schedule";
    static constexpr const char* CALL_CANCEL_ALL = "cancelAll";
    static constexpr const char* CALL_SET_BADGE = "setBadgeNumber";
    static constexpr const char* CALL_DISPOSE = "dispose";

    // The extension's events. A received or selected notification's level
    // is "state:<application state>;launched:<true|false>;id:<id>".
    static constexpr const char* EVENT_AUTHORISATION = "authorisationChanged";
    static constexpr const char* EVENT_RECEIVED = "received";
    static constexpr const char* EVENT_SELECTED = "selected";
    static constexpr const char* EVENT_ACTION = "action";
    static constexpr const char* EVENT_GROUP_SELECTED = "groupSelected";

    explicit MyNotifications(bool enableDebugLog = false);
    ~MyNotifications() override;

    void initialize(bool notificationsWhenActive = false);
    void reserveNotification(const std::string& title, const std::string& message, int delaySec,
                             const std::string& channelId = CHANNEL_ID);
    void cancelReservedNotifications();

    bool isSupported() const { return isSupportedPlatform; }
    bool useNotification() const { return useNotification_; }
    bool notificationsWhenActive() const { return notificationsWhenActive_; }
    bool hasAuthorisation() const;
    bool canOpenDeviceSettings() const;
    void openDeviceSettings();

    void dispose() override;

    // The id of a notification: every 32-bit value but 0, from a draw of
    // 1 to 2^32 - 1 read as a signed number.
    static std::int32_t idFrom(std::uint32_t drawn) { return static_cast<std::int32_t>(drawn); }

private:
    static std::string callName(const char* operation);
    rt::ExtValue call(const char* operation, const rt::ExtArgs& args = {}) const;
    void onStatus(const rt::ExtStatus& status);
    void notificationHandler(const rt::ExtStatus& status);

    std::unique_ptr<rt::ExtensionContext> ext_;
    bool useNotification_ = false;
    bool notificationsWhenActive_ = false;
};

} // namespace tovemarsh
