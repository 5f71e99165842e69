// The maker's servers in the stand-in: each route of the ad, attribution,
// analytics and push services answers as its caller reads it, and refuses a
// request that lacks what the service needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/standin/standin.hpp"
#include "runtime/http.hpp"

namespace {

using platform::standin::Reply;
using platform::standin::Request;

Request request(rt::HttpMethod method, const std::string& path, const std::string& query) {
    Request r;
    r.method = method;
    r.host = "api.tovemarsh.example";
    r.path = path;
    r.query = rt::parseQuery(query);
    return r;
}

// What the caller reads in the ad unit reply: URL-encoded pairs.
std::string unit(const std::string& body, const std::string& name) {
    // The first pair of that name wins. A missing name and a blank value both give an empty
    // string, and the ad unit row fails on either.
    for (const auto& f : rt::parseQuery(body))
        if (f.name == name) return f.value;
    return {};
}

TEST(StandinMakerRoutesTest, EveryRouteAnswersAsItsCallerReadsIt) {
    const auto server = platform::standin::makeMakerServer();
    constexpr auto Get = rt::HttpMethod::Get;
    constexpr auto Post = rt::HttpMethod::Post;
    struct Case {
        const char* what;
        rt::HttpMethod method;
        const char* path;
        const char* query;
        int status;
        // Left as nullptr where only the status counts, as in the 400 and 405 rows.
        std::function<bool(const std::string&)> bodyOk;
    };
    // The expected text is copied into the returned check, which outlives this call's parameter.
    auto is = [](std::string expected) { return [expected](const std::string& b) { return b == expected; }; };
    // A request that lacks something is not always an error: the version, ad unit and attribution
    // rows still expect 200, with "", "&chd=0" or "0" as the body, while the event and token rows
    // expect 400.
    const Case cases[] = {
        // A version other than any of the game's: review mode stays off.
        {"review version", Get, "/api_v1/get_shinsei.php", "app_id=198&rnd=5", 200, is("sinsei_v_no=0.0.0")},
        {"review version, no app", Get, "/api_v1/get_shinsei.php", "rnd=5", 200, is("")},
        {"ad units", Get, "/api_v1/get_max.php", "app_id=198&rnd=1", 200,
         [](const std::string& b) {
             // Two systems times four kinds gives eight names, from max_re_ios to max_rec_and.
             for (const char* os : {"ios", "and"})
                 for (const char* kind : {"re", "in", "ban", "rec"})
                     if (unit(b, std::string("max_") + kind + "_" + os).empty()) return false;
             // Catches a reply that repeats one value for both systems.
             return unit(b, "max_in_ios") != unit(b, "max_in_and");
         }},
        {"ad units, no app: no ads this run", Get, "/api_v1/get_max.php", "rnd=1", 200, is("&chd=0")},
        {"attribution switch on", Get, "/tenjin/get_tenjin_stat.php", "app_id=198&os=ios&rnd=3", 200,
         is("1")},
        {"attribution switch, no os", Get, "/tenjin/get_tenjin_stat.php", "app_id=198", 200, is("0")},
        {"analytics event", Get, "/api_v1/send_event_ver2.php",
         "app_id=198&os=1&v_no=1.0.3&event_user_kubun=1&prefix=Stage-First-011-Begin&rnd=7", 200, is("ok")},
        {"analytics event, no name", Get, "/api_v1/send_event_ver2.php", "app_id=198&os=1&rnd=7", 400,
         nullptr},
        {"push token", Post, "/api/v1/firebase_token",
         "app_id=198&os=android&env=production&token=abc&old_token=&rnd=2", 200, is("ok")},
        {"push token, no token", Post, "/api/v1/firebase_token", "app_id=198&os=android&env=production", 400,
         nullptr},
        {"push token by GET", Get, "/api/v1/firebase_token", "app_id=198&os=android&env=production&token=abc",
         405, nullptr},
        {"iOS push token", Get, "/APN/regist.php", "registration_id=f00d&app_id=qb-tov&client_id=1&apn_div=1",
         200, is("ok")},
        {"iOS push token, no environment", Get, "/APN/regist.php",
         "registration_id=f00d&app_id=qb-tov&client_id=1", 400, nullptr},
        {"privacy page", Get, "/app_p/privacy.html", "", 200,
         [](const std::string& b) {
             return b.find("<title>プライバシーポリシー</title>") != std::string::npos;
         }},
    };
    for (const Case& c : cases) {
        const Reply reply = server->handle(request(c.method, c.path, c.query));
        EXPECT_EQ(reply.status, c.status) << c.what;
        // An empty std::function tests false here; calling it would throw std::bad_function_call.
        if (c.bodyOk) {
            EXPECT_TRUE(c.bodyOk(reply.body)) << c.what << ": " << reply.body;
        }
    }
}

} // namespace
