// The maker's servers as the game's services call them: the version under
// store review, the ad units, the attribution switch, the analytics events,
// the push token, the iOS push token and the privacy page. A request that
// lacks a field the service needs is refused as a malformed request, so that
// a caller's mistake shows in the tests; the replies read by the game hold
// the stand-in's own values.
#include <string>
#include <vector>

#include "platform/standin/standin.hpp"

namespace platform::standin {

namespace {

// Whether every named field is present and not empty.
bool has(const Request& r, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (r.field(n).empty()) return false;
    return true;
}

Reply malformed() {
    return {400, "malformed request"};
}

Reply accepted() {
    return {200, "ok"};
}

// No version of this game is under store review at the stand-in.
constexpr const char* kVersionUnderReview = "0.0.0";

// The ad unit identifiers, by kind and platform.
Reply adUnits(const Request& r) {
    if (!has(r, {"app_id"})) return {200, "&chd=0"};
    rt::HttpFields units;
    for (const char* os : {"ios", "and"})
        for (const char* kind : {"re", "in", "ban", "rec"})
            units.push_back({std::string("max_") + kind + "_" + os,
                             std::string("standin-") + kind + "-" + os + "-" + r.field("app_id")});
    return {200, rt::formEncode(units)};
}

constexpr const char* kPrivacyPage =
    "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
    "<title>プライバシーポリシー</title></head>\n"
    "<body><h1>プライバシーポリシー</h1>"
    "<p>このアプリは広告の配信と利用状況の集計のために端末の情報を使います。</p>"
    "</body></html>\n";

} // namespace

void addMakerRoutes(Server& server) {
    // iOS asks whether its version is the one under store review.
    server.add("/api_v1/get_shinsei.php", [](const Request& r) {
        if (!has(r, {"app_id"})) return Reply{200, ""};
        return Reply{200, std::string("sinsei_v_no=") + kVersionUnderReview};
    });
    server.add("/api_v1/get_max.php", adUnits);
    // The attribution switch: a bare value, "0" keeps attribution off.
    server.add("/tenjin/get_tenjin_stat.php", [](const Request& r) {
        return Reply{200, has(r, {"app_id", "os"}) ? "1" : "0"};
    });
    server.add("/api_v1/send_event_ver2.php", [](const Request& r) {
        return has(r, {"app_id", "os", "prefix"}) ? accepted() : malformed();
    });
    // The push token: a POST whose fields stand in the query.
    server.add("/api/v1/firebase_token", [](const Request& r) {
        if (r.method != rt::HttpMethod::Post) return Reply{405, "method not allowed"};
        return has(r, {"app_id", "os", "env", "token"}) ? accepted() : malformed();
    });
    server.add("/APN/regist.php", [](const Request& r) {
        return has(r, {"registration_id", "app_id", "client_id", "apn_div"}) ? accepted() : malformed();
    });
    server.add("/app_p/privacy.html", [](const Request&) { return Reply{200, kPrivacyPage}; });
}

} // namespace platform::standin
