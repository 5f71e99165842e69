// The analytics event queue: named events of the game and of the ad facade
// go to the maker's API host, one request at a time, from a handler of the
// application object's frame event. The queue survives pauses (it is saved
// at every deactivate) and restarts (it is restored when the service is
// built). Only phone builds send requests; elsewhere every event counts as
// sent at once.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class ApiHelper;

// One queued event. Plain events are sent every time they are queued, unique
// ones once per install, and the "Stage-First-" stage events once per
// install; "Stage-Total-" stage events every time.
struct MyAnalyticsEvent {
    std::string eventName; // the full name, sent as "prefix"
    std::string shortName; // a stage event's short form; else the full name
    bool isUnique = false;
    bool isStageEvent = false;

    MyAnalyticsEvent(std::string name, bool unique = false, bool stage = false);

    // Stage-First-011-Begin <-> F011B.
    static std::string covertToShortName(std::string_view fullName);
    static std::string restoreOriginalName(std::string_view shortName);

    // The saved form: "*" + name (unique), "#" + short form (stage), or the
    // bare name; and the record read back from it.
    std::string toString() const;
    std::string toLogString() const;
    static MyAnalyticsEvent createFrom(std::string_view text);

    bool operator==(const MyAnalyticsEvent&) const = default;
};

class MyAnalytics : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyAnalytics";
    static constexpr const char* KEY_WAITING = "System.SendWaitingEvents";
    static constexpr const char* KEY_SENT_UNIQUE = "System.SentUniqueEvents";
    static constexpr const char* KEY_SENT_UNIQUE_STAGE = "System.SentUniqueStageEvents";
    static constexpr const char* KEY_USER_KUBUN = "System.EventUserKubun";
    static constexpr const char* KEY_INSTALL = "install";
    static constexpr const char* KEY_INSTALL_DATE = "install_date_label";
    static constexpr const char* PATH = "/api_v1/send_event_ver2.php";
    static constexpr int TIMEOUT_SEC = 30;
    static constexpr double RETRY_DELAY_SEC = 30;

    explicit MyAnalytics(bool enableDebugLog = false);
    ~MyAnalytics() override;

    void sendEvent(const std::string& eventName);
    void sendEventUnique(const std::string& eventName);
    void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);

    void onActivate() override;
    void onDeactivate() override;
    void exit() override;

    // Every "_" becomes "-"; a valid name is one or more ASCII letters,
    // digits and "-".
    static std::string normalise(std::string_view name);
    static bool isValidName(std::string_view name);
    // Query values go out as they are, except for the bytes that would change
    // the query (separators, blanks, "%", "+", "#", controls and non-ASCII),
    // which are percent-encoded.
    static std::string queryValue(std::string_view value);

    // The request URL of an event, without the helper's "rnd".
    std::string requestUrl(const MyAnalyticsEvent& event) const;

    // For tests and the drive tool.
    const std::deque<MyAnalyticsEvent>& waitingQueue() const { return waitingQueue_; }
    const std::optional<MyAnalyticsEvent>& currentSendingEvent() const { return currentSendingEvent_; }
    const std::vector<std::string>& sentUniqueEventList() const { return sentUniqueEventList_; }
    const std::vector<std::string>& sentUniqueStageEventList() const { return sentUniqueStageEventList_; }
    bool isProduction() const { return isProduction_; }

private:
    void queue(MyAnalyticsEvent event, const char* operation);
    void sendEventLoop();
    void apiSuccessHandler();
    void saveQueue();
    std::vector<std::string> readList(const char* key) const;
    void writeList(const char* key, const std::vector<std::string>& list);

    std::deque<MyAnalyticsEvent> waitingQueue_;
    std::optional<MyAnalyticsEvent> currentSendingEvent_;
    std::vector<std::string> sentUniqueEventList_;
    std::vector<std::string> sentUniqueStageEventList_;
    bool isProduction_ = false;
    std::unique_ptr<ApiHelper> api_;
    rt::Subscription frame_;
};

} // namespace tovemarsh
