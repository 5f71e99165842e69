/*
 * Queues named events and sends them as HTTP requests, one in flight at a time. The send methods
 * append to waitingQueue_; on each frame sendEventLoop() may move the head into
 * currentSendingEvent_, where it blocks the queue until apiSuccessHandler() or a pause releases
 * it. Success also records once-per-install events in the saved sent lists, which the loop
 * consults before sending. A pause puts the unfinished event back at the head and saves the queue
 * as marked text, from which the constructor rebuilds it on the next start.
 */
#include "system/MyAnalytics.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Device.hpp"
#include "quillkit/utility/Str.hpp"
#include "system/MainShori.hpp"
#include "system/Utils/ApiHelper.hpp"

namespace tovemarsh {

namespace {

constexpr std::string_view kFirst = "Stage-First-";
constexpr std::string_view kTotal = "Stage-Total-";
constexpr std::string_view kBegin = "-Begin";
constexpr std::string_view kClear = "-Clear";
// isValidName() admits neither the marks nor the separator, so a checked name cannot be mistaken
// for two entries or for another kind of event when the saved text is read back.
constexpr char kUniqueMark = '*';
constexpr char kStageMark = '#';
constexpr char kSeparator = ',';

// Replaces the first `from` in `text` by `to`.
std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string removeFirst(std::string_view text, char mark) {
    std::string out(text);
    const auto at = out.find(mark);
    if (at != std::string::npos) out.erase(at, 1);
    return out;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    // An empty text must give no entries: without this line the loop would return one empty
    // string, and a blank event would enter the queue.
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(kSeparator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Writes the format that split() reads. An empty list becomes an empty text, which split() turns
// back into an empty list.
template <class List> std::string join(const List& items) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += kSeparator;
        out += item;
    }
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// These go out once per install, like unique events, but are tracked in a list of their own. The
// "Total" stage events fail this test and may repeat.
bool isFirstStageEvent(const MyAnalyticsEvent& e) {
    return e.isStageEvent && e.eventName.find("First") != std::string::npos;
}

} // namespace

// ---- One event ---------------------------------------------------------

MyAnalyticsEvent::MyAnalyticsEvent(std::string name, bool unique, bool stage)
    : eventName(std::move(name))
    , isUnique(unique)
    , isStageEvent(stage) {
    shortName = isStageEvent ? covertToShortName(eventName) : eventName;
}

// Shortens stage names for the save: "Stage-First-012-Clear" becomes "F012C" and
// "Stage-Total-003-Begin" becomes "T003B".
std::string MyAnalyticsEvent::covertToShortName(std::string_view fullName) {
    std::string s(fullName);
    s = replaceFirst(std::move(s), kFirst, "F");
    s = replaceFirst(std::move(s), kTotal, "T");
    s = replaceFirst(std::move(s), kBegin, "B");
    return replaceFirst(std::move(s), kClear, "C");
}

std::string MyAnalyticsEvent::restoreOriginalName(std::string_view shortName) {
    std::string s(shortName);
    if (s.find("Stage-") != std::string::npos) return s;
    // The order works because no inserted text contains a capital that is still to be looked for:
    // "F012C" becomes "Stage-First-012C" and then "Stage-First-012-Clear". Changing the prefixes
    // or endings can break this.
    s = replaceFirst(std::move(s), "F", kFirst);
    s = replaceFirst(std::move(s), "T", kTotal);
    s = replaceFirst(std::move(s), "B", kBegin);
    return replaceFirst(std::move(s), "C", kClear);
}

// The saved form that createFrom() parses: "*name" for a unique event, "#F012C" for a stage event
// and the bare name otherwise.
std::string MyAnalyticsEvent::toString() const {
    if (isUnique) return kUniqueMark + eventName;
    if (isStageEvent) return kStageMark + shortName;
    return eventName;
}

std::string MyAnalyticsEvent::toLogString() const {
    if (isUnique) return eventName + "(Unique)";
    if (isStageEvent) return eventName + "(Stage)";
    return eventName;
}

MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string_view text) {
    if (text.find(kUniqueMark) != std::string_view::npos) return {removeFirst(text, kUniqueMark), true};
    if (text.find(kStageMark) != std::string_view::npos)
        return {restoreOriginalName(removeFirst(text, kStageMark)), false, true};
    return MyAnalyticsEvent(std::string(text));
}

// ---- The queue ---------------------------------------------------------

MyAnalytics::MyAnalytics(bool enableDebugLog)
    : SystemBaseClass(CLASS_NAME, enableDebugLog) {
    // 1. Only phone builds send requests.
    isProduction_ = quillkit::Device::isIos() || quillkit::Device::isAndroid();
    api_ = std::make_unique<ApiHelper>("MyAnalytics_API", enableDebugLog);
    api_->successHandler = [this](const std::string&) { apiSuccessHandler(); };

    // 2 to 4. The sent lists and the waiting queue of the last pause; the
    // saved queue stays in the save until the next pause writes it again.
    sentUniqueEventList_ = readList(KEY_SENT_UNIQUE);
    sentUniqueStageEventList_ = readList(KEY_SENT_UNIQUE_STAGE);
    // Runs before any new event can be queued, so events left from the last pause go out first and
    // in their old order.
    for (const std::string& piece : readList(KEY_WAITING))
        waitingQueue_.push_back(MyAnalyticsEvent::createFrom(piece));

    // 5. The send loop runs for the whole run.
    if (main) frame_ = main->on(rt::EventType::EnterFrame, [this](rt::Event&) { sendEventLoop(); });
}

MyAnalytics::~MyAnalytics() {
    frame_.reset();
}

std::vector<std::string> MyAnalytics::readList(const char* key) const {
    return split(toText(getFromDB(key, "")));
}

void MyAnalytics::writeList(const char* key, const std::vector<std::string>& list) {
    setForDB(key, join(list), true);
}

// Underscores would fail isValidName(), so "level_up" is turned into "level-up" instead of being
// rejected.
std::string MyAnalytics::normalise(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// Compares plain ASCII ranges, so the result does not depend on the locale and each byte of a
// multi-byte character is refused.
bool MyAnalytics::isValidName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// A bad name is logged and dropped, and the caller is not told. `operation` serves the log text
// only.
void MyAnalytics::queue(MyAnalyticsEvent event, const char* operation) {
    const std::string op = std::string(operation) + "() @ ";
    logInfo(op + "Event: " + event.eventName);
    if (!isValidName(event.eventName)) {
        logWarning(op +
                   "使用不可の文字が含まれているためイベントのため送信しません。 Event: " + event.eventName);
        return;
    }
    waitingQueue_.push_back(std::move(event));
}

void MyAnalytics::sendEvent(const std::string& eventName) {
    queue(MyAnalyticsEvent(normalise(eventName)), "sendEvent");
}

void MyAnalytics::sendEventUnique(const std::string& eventName) {
    // Duplicates are not filtered here but in sendEventLoop(). Two equal names may wait together;
    // the second is dropped once the first has succeeded.
    queue(MyAnalyticsEvent(normalise(eventName), true), "sendEventUnique");
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent) {
    // Stage names are made here and need neither normalising nor the check.
    const std::string number = quillkit::Str::zeroPadding(stageNo, 3);
    const std::string_view ending = isClearEvent ? kClear : kBegin;
    // Queued on every call, even for a stage reported before; the loop drops the repeat. For stage
    // 12 cleared with the total wanted, the queue gains "Stage-First-012-Clear" and
    // "Stage-Total-012-Clear".
    waitingQueue_.emplace_back(std::string(kFirst) + number + std::string(ending), false, true);
    if (sendTotalEvent)
        waitingQueue_.emplace_back(std::string(kTotal) + number + std::string(ending), false, true);
}

std::string MyAnalytics::queryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kChangesQuery = "&=+#%";
    std::string out;
    out.reserve(value.size());
    // The unsigned type keeps bytes from 0x80 up positive, so that c >> 4 is a valid index into
    // kHex. "a&b" becomes "a%26b" and a space becomes "%20"; a multi-byte character is escaped
    // byte by byte.
    for (unsigned char c : value) {
        if (c <= 0x20 || c >= 0x7f || kChangesQuery.find(static_cast<char>(c)) != std::string_view::npos) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string MyAnalytics::requestUrl(const MyAnalyticsEvent& event) const {
    const std::string domain = main ? main->domain : std::string();
    const int appId = main ? main->appID : 0;
    std::string url = "https://" + domain + PATH;
    url += "?app_id=" + std::to_string(appId);
    url += "&os=" + std::string(quillkit::Device::isIos() ? "1" : "2");
    url += "&v_no=" + queryValue(MainShori::vNo);
    url += "&event_user_kubun=" + std::to_string(toInt(getFromDB(KEY_USER_KUBUN, 0)));
    // The install date is added only once the save marks the install with 1; until then the
    // parameter is absent rather than empty.
    if (toNumber(getFromDB(KEY_INSTALL, 0)) == 1)
        url += "&install_date=" + queryValue(toText(getFromDB(KEY_INSTALL_DATE, "")));
    url += "&prefix=" + queryValue(event.eventName);
    return url;
}

void MyAnalytics::sendEventLoop() {
    // An event in flight holds back the rest, which keeps the order and ensures that the sent
    // lists are up to date before the next event is checked.
    if (!isActive || currentSendingEvent_ || waitingQueue_.empty()) return;
    MyAnalyticsEvent event = std::move(waitingQueue_.front());
    waitingQueue_.pop_front();
    // Once-per-install events that went already are dropped at the head,
    // each using up its frame.
    if (event.isUnique && contains(sentUniqueEventList_, event.eventName)) return;
    // Compares the short name, since that is what apiSuccessHandler() stores in this list.
    if (isFirstStageEvent(event) && contains(sentUniqueStageEventList_, event.shortName)) return;

    // Has to be set before the request starts, and before the direct call below, because
    // apiSuccessHandler() does nothing without it.
    currentSendingEvent_ = std::move(event);
    api_->setUrl(requestUrl(*currentSendingEvent_), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    if (!isProduction_) {
        logInfo("sendEventLoop() @ iOS または Android 環境ではないので実際には送信しません。");
        // Other platforms count the event as sent, so the queue drains and the sent lists fill
        // just as on a phone.
        apiSuccessHandler();
        return;
    }
    api_->sendRequest();
}

// Any completed request counts: the reply is not read.
void MyAnalytics::apiSuccessHandler() {
    // A success that arrives with no event in flight, for instance after a pause has put it back
    // in the queue, must not mark anything as sent.
    if (!currentSendingEvent_) return;
    const MyAnalyticsEvent& event = *currentSendingEvent_;
    logInfo("イベント送信完了 @ Event: " + event.toLogString());
    if (event.isUnique && !contains(sentUniqueEventList_, event.eventName)) {
        sentUniqueEventList_.push_back(event.eventName);
        // Saved at once rather than at the next pause, so that a restart does not send the event
        // again.
        writeList(KEY_SENT_UNIQUE, sentUniqueEventList_);
    }
    if (isFirstStageEvent(event) && !contains(sentUniqueStageEventList_, event.shortName)) {
        sentUniqueStageEventList_.push_back(event.shortName);
        writeList(KEY_SENT_UNIQUE_STAGE, sentUniqueStageEventList_);
    }
    // Stays last, because `event` refers to the object inside this optional.
    currentSendingEvent_.reset();
}

// Replaces the saved list as a whole and covers only waiting events; one in flight has to be put
// back first, as onDeactivate() does.
void MyAnalytics::saveQueue() {
    std::vector<std::string> texts;
    for (const MyAnalyticsEvent& e : waitingQueue_)
        texts.push_back(e.toString());
    writeList(KEY_WAITING, texts);
}

void MyAnalytics::onActivate() {
    SystemBaseClass::onActivate();
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    // The request in flight is sent again from the start after the resume.
    if (api_) api_->abortRequest();
    if (currentSendingEvent_) {
        waitingQueue_.push_front(std::move(*currentSendingEvent_));
        // Moving the value out leaves the optional engaged. Without the reset the loop would see
        // an event in flight for good and send nothing after the resume.
        currentSendingEvent_.reset();
    }
    saveQueue();
}

void MyAnalytics::exit() {
    // The frame subscription goes first, so that no later frame sends through the disposed helper.
    frame_.reset();
    if (api_) api_->dispose();
    SystemBaseClass::exit();
}

} // namespace tovemarsh
