/*
 * Registers the device for push messages in two stages. The constructor reads the push environment
 * from the app descriptor and opens the extension only if one is found; _regist() then asks the
 * extension to subscribe. The token arrives later as a status event, and tokenHandler() sends it
 * to the server with the ids and the environment, then runs the stored callback.
 */
#include "system/KvPushIOS.hpp"

#include <utility>

#include "Main.hpp"
#include "quillkit/core/Log.hpp"
#include "runtime/player.hpp"
#include "system/MainShori.hpp"

namespace tovemarsh {

namespace {

constexpr std::size_t kShownTokenChars = 6;

void eraseFirst(std::string& text, const std::string& part) {
    if (auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

// Blanks of every kind, and the ideographic space, go.
std::string withoutBlanks(const std::string& text) {
    // The UTF-8 form of the ideographic space takes three bytes, so it is compared as a whole; on
    // a match the index moves on by two and the loop adds the third.
    static const std::string ideographicSpace = "\xE3\x80\x80";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') continue;
        if (text.compare(i, ideographicSpace.size(), ideographicSpace) == 0) {
            i += ideographicSpace.size() - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// Found after the first character, as the descriptor's markers are counted.
bool foundAfterStart(const std::string& text, const std::string& part) {
    const auto at = text.find(part);
    return at != std::string::npos && at > 0;
}

} // namespace

std::string maskedToken(const std::string& token) {
    // At most six characters are shown, and never more than half: a token of 64 shows 6, one of 8
    // shows 4.
    const std::size_t shown = token.size() > 2 * kShownTokenChars ? kShownTokenChars : token.size() / 2;
    return token.substr(0, shown) + "…(" + std::to_string(token.size()) + " chars)";
}

std::optional<std::string> KvPushIOS::environmentOf(std::string descriptor) {
    // Blanks go first so that the commented-out entries match however they were spaced. The first
    // of each kind is then erased, or its inner text would count as a live setting. Production is
    // tested first and wins if both remain.
    std::string text = withoutBlanks(descriptor);
    eraseFirst(text, "<!--<string>development</string>-->");
    eraseFirst(text, "<!--<string>production</string>-->");
    if (foundAfterStart(text, "<string>production</string>")) return "production";
    if (foundAfterStart(text, "<string>development</string>")) return "development";
    return std::nullopt;
}

KvPushIOS::KvPushIOS(std::string app_id, std::string client_id, std::string domain)
    : app_id_(std::move(app_id))
    , client_id_(std::move(client_id))
    , domain_(std::move(domain)) {
    Main* main = Main::getInstance();
    player_ = main ? &main->player() : rt::currentPlayer();
    if (!player_) return;
    const auto descriptor = MainShori::readManifest(*player_);
    apn_div_ = descriptor ? environmentOf(*descriptor) : std::nullopt;
    if (!apn_div_) {
        trace("ERROR:app.xml");
        return;
    }
    if (rt::ExtensionPort* port = player_->ports().extensions) notifier_ = port->open(EXTENSION_ID);
    if (notifier_) notifier_->setStatusHandler([this](const rt::ExtStatus& s) { onStatus(s); });
}

KvPushIOS::~KvPushIOS() {
    // The handler captures this object, so an empty one replaces it before the object goes.
    if (notifier_) notifier_->setStatusHandler({});
}

void KvPushIOS::trace(const std::string& line) {
    if (log) log->push_back(line);
}

void KvPushIOS::_regist(std::function<void()> completionCallback) {
    quillkit::Log::logInfo(CLASS_NAME, "_regist() @ サービス登録開始...");
    // Stored ahead of the time guard, so a call that the guard turns away still replaces the
    // callback waiting for a token.
    completionCallback_ = std::move(completionCallback);
    const rt::Clock* clock = player_ ? player_->ports().clock : nullptr;
    const std::int64_t now = clock ? clock->unixTime() : 0;
    // A regDate_ of 0 means no earlier attempt. Without a clock, now is 0 as well, so the guard
    // does not hold any call back.
    if (regDate_ != 0 && now - regDate_ < REGIST_GUARD_SEC) {
        trace(" _reggistZUMI" + std::to_string(now - regDate_));
        return;
    }
    // The time is noted before the checks below, so an attempt that ends at one of them also
    // starts the guard period.
    regDate_ = now;
    if (!notifier_) return;
    // An empty answer is taken as no support for notifications, and no subscription is made.
    const std::string styles = rt::extText(notifier_->call(std::string(EXTENSION_ID) + ".supportedStyles"));
    if (styles.empty()) {
        trace("Remote Notifications not supported on this Platform !");
        return;
    }
    trace("Remote Notifications OK !");
    notifier_->call(std::string(EXTENSION_ID) + ".subscribe", {std::string("{}")});
}

void KvPushIOS::onStatus(const rt::ExtStatus& s) {
    if (s.code == EVENT_TOKEN) {
        tokenHandler(s.level);
    } else if (s.code == EVENT_NOTIFICATION) {
        trace(s.level);
    } else if (s.code == EVENT_STATUS) {
        quillkit::Log::logInfo(CLASS_NAME, "statusHandler() @ status code: " + s.level);
        trace("status: " + s.level);
    }
}

void KvPushIOS::tokenHandler(const std::string& token) {
    quillkit::Log::logInfo(CLASS_NAME, "tokenHandler() @ token: " + maskedToken(token));
    if (!player_ || !player_->ports().http) return;
    rt::HttpRequest request;
    request.method = rt::HttpMethod::Get;
    request.url = "https://" + domain_ + PATH;
    request.fields = {{"registration_id", token},
                      {"app_id", app_id_},
                      {"client_id", client_id_},
                      {"apn_div", apn_div_.value_or("")}};
    rt::HttpHandlers handlers;
    // The request handlers capture nothing, so they do not depend on this object when an answer
    // comes in.
    handlers.onStatus = [](int status) {
        quillkit::Log::logInfo(CLASS_NAME,
                               "httpHandler() @ サーバー登録 Http Status => " + std::to_string(status));
    };
    handlers.onDone = [](const rt::HttpResponse& r) {
        if (r.outcome == rt::HttpOutcome::Complete)
            quillkit::Log::logInfo(CLASS_NAME, "compHandler() @ サーバー登録完了");
        else
            quillkit::Log::logInfo(CLASS_NAME, "iohandler() @ サーバー登録エラー");
    };
    quillkit::Log::logInfo(CLASS_NAME, "tokenHandler() @ サーバー登録開始...");
    requests_.push_back(player_->ports().http->send(std::move(request), std::move(handlers)));
    // Runs once the request is handed over, without waiting for the server's answer. The member is
    // emptied before the call, so a second token does not run the callback again, and the callback
    // may itself call _regist() with a new one.
    if (auto cb = std::exchange(completionCallback_, nullptr)) cb();
}

} // namespace tovemarsh
