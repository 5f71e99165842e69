// The maker's own push registration on iOS: reads the push environment from
// the app descriptor, subscribes to remote notifications through the
// runtime's remote-notification service, and sends the token that this
// yields to the maker's push host. Made for one registration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/extension.hpp"
#include "runtime/http.hpp"

namespace rt {
class Player;
}

namespace tovemarsh {

class KvPushIOS {
public:
    static constexpr const char* CLASS_NAME = "KvPushIOS";
    static constexpr const char* EXTENSION_ID = "system.remotenotifications";
    static constexpr const char* EVENT_TOKEN = "token";
    static constexpr const char* EVENT_NOTIFICATION = "notification";
    static constexpr const char* EVENT_STATUS = "status";
    static constexpr const char* PATH = "/APN/regist.php";
    static constexpr std::int64_t REGIST_GUARD_SEC = 60;

    KvPushIOS(std::string app_id, std::string client_id, std::string domain);
    ~KvPushIOS();
    KvPushIOS(const KvPushIOS&) = delete;
    KvPushIOS& operator=(const KvPushIOS&) = delete;

    void _regist(std::function<void()> completionCallback);

    // The environment named by a descriptor text: "production",
    // "development", or none.
    static std::optional<std::string> environmentOf(std::string descriptor);

    const std::optional<std::string>& apn_div() const { return apn_div_; }
    // The on-screen trace a caller may attach; none in the game.
    std::vector<std::string>* log = nullptr;

private:
    void trace(const std::string& line);
    void onStatus(const rt::ExtStatus& status);
    void tokenHandler(const std::string& token);

    std::string app_id_, client_id_, domain_;
    std::optional<std::string> apn_div_;
    rt::Player* player_ = nullptr;
    std::unique_ptr<rt::ExtensionContext> notifier_;
    std::int64_t regDate_ = 0;
    std::function<void()> completionCallback_;
    std::vector<std::unique_ptr<rt::HttpCall>> requests_;
};

// A token for the log: its first characters and its length, never all of it.
std::string maskedToken(const std::string& token);

} // namespace tovemarsh
