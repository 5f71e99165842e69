// The save transfer's client: one form request at a time to the maker's API
// host over plain HTTP (what the transfer service speaks), a time-out of 5 s
// from each request's start, and the reply read as a record of fields. The
// record always holds `as_stat` (1 a reply arrived, 8 the time-out, 9 an
// error) and `http_stat`; the reply's own fields are copied over them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/http.hpp"

namespace rt {
class Player;
}

namespace tovemarsh {

class MyHTTP {
public:
    using Reply = std::map<std::string, std::string>;
    using Callback = std::function<void(const Reply&)>;

    static constexpr double kTimeoutMs = 5000;

    MyHTTP(const std::string& domain, rt::HttpClient& http, rt::Player& player);
    ~MyHTTP();

    // A folder under the host for every path; "" for none.
    void setRootDir(const std::string& folder);
    std::string getRootURL() const { return rootUrl_; }
    bool is_setuzokuchu() const { return busy_; }

    // POST of the fields; false (nothing sent, no call back) while busy.
    bool _request(const std::string& path, const rt::HttpFields& fields, Callback callback);
    bool _request_post(const std::string& path, const rt::HttpFields& fields, Callback callback);
    bool _request_get(const std::string& path, const rt::HttpFields& fields, Callback callback);

    // The URL of the last request.
    std::string url;

private:
    bool send(rt::HttpMethod method, const std::string& path, rt::HttpFields fields, Callback callback);
    void finish(Reply reply);

    std::string domain_;
    std::string rootUrl_;
    rt::HttpClient& http_;
    rt::Player& player_;
    bool busy_ = false;
    Callback callback_;
    std::unique_ptr<rt::HttpCall> call_;
    rt::Subscription timeout_;
};

} // namespace tovemarsh
