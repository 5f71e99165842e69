/*
 * Carries one form request from its start to a single callback. The public request methods differ
 * only in the HTTP method and meet in send, which claims the busy flag, builds the address and
 * arms the timer. The response handler and the timer both end in finish, and whichever comes first
 * clears the flag that makes the other return.
 */
#include "system/MyHTTP.hpp"

#include <cstdint>
#include <utility>

#include "quillkit/utility/Random.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

MyHTTP::MyHTTP(const std::string& domain, rt::HttpClient& http, rt::Player& player)
    : domain_(domain)
    , rootUrl_("http://" + domain + "/")
    , http_(http)
    , player_(player) {}

MyHTTP::~MyHTTP() = default;

void MyHTTP::setRootDir(const std::string& folder) {
    // A new folder replaces the earlier one instead of nesting under it: with the folder "api",
    // the path "save" is sent to api/save under the host.
    rootUrl_ = folder.empty() ? "http://" + domain_ + "/" : "http://" + domain_ + "/" + folder + "/";
}

bool MyHTTP::_request(const std::string& path, const rt::HttpFields& fields, Callback callback) {
    return send(rt::HttpMethod::Post, path, fields, std::move(callback));
}

bool MyHTTP::_request_post(const std::string& path, const rt::HttpFields& fields, Callback callback) {
    return send(rt::HttpMethod::Post, path, fields, std::move(callback));
}

bool MyHTTP::_request_get(const std::string& path, const rt::HttpFields& fields, Callback callback) {
    return send(rt::HttpMethod::Get, path, fields, std::move(callback));
}

bool MyHTTP::send(rt::HttpMethod method, const std::string& path, rt::HttpFields fields, Callback callback) {
    if (busy_) return false;
    busy_ = true;
    callback_ = std::move(callback);

    // Both values only defeat caches on the way.
    std::string xram = std::to_string(quillkit::Random::range(1, 10000));
    const rt::Clock* clock = player_.ports().clock;
    // The seconds come from unixTime and the last three digits from nowMs: 1700000000 and 45678.9
    // give 1700000000678. Without a clock the value is 0.
    std::int64_t ms = clock ? clock->unixTime() * 1000 + static_cast<std::int64_t>(clock->nowMs()) % 1000 : 0;
    std::string xtime = std::to_string(ms);

    rt::HttpRequest request;
    request.method = method;
    if (method == rt::HttpMethod::Post) {
        url = rootUrl_ + path + "?xram=" + xram + "&xtime=" + xtime;
    } else {
        url = rootUrl_ + path;
        fields.push_back({"xram", xram});
        fields.push_back({"xtime", xtime});
    }
    request.url = url;
    request.fields = std::move(fields);

    rt::HttpHandlers handlers;
    handlers.onDone = [this](const rt::HttpResponse& response) {
        if (!busy_) return;
        if (response.outcome != rt::HttpOutcome::Complete) {
            finish({{"as_stat", "9"}, {"http_stat", "error"}});
            return;
        }
        Reply reply{{"as_stat", "1"}, {"http_stat", "complete"}};
        std::string text = quillkit::Str::trim(response.body);
        // Only percent escapes are decoded: a "+" of Base64 text stays.
        for (auto& field : rt::parseQuery(text, false))
            reply[field.name] = std::move(field.value);
        finish(std::move(reply));
    };
    call_ = http_.send(std::move(request), std::move(handlers));
    timeout_ = player_.callLater(kTimeoutMs, [this] {
        if (!busy_) return;
        finish({{"as_stat", "8"}, {"http_stat", "timeout"}});
    });
    return true;
}

void MyHTTP::finish(Reply reply) {
    // The flag falls before the abort and the callback, so a handler run by the abort returns at
    // once and the callback is free to send again.
    busy_ = false;
    timeout_.reset();
    if (call_) call_->abort();
    // The callback may start the next request, which replaces the call.
    auto done = std::move(call_);
    // Moved out and cleared before it runs, because a request started inside the callback stores
    // its own callback in the same member.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(reply);
}

} // namespace tovemarsh
