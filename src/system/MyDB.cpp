/*
 * Reports the install to the server, and later the activity of each new day, with one GET request
 * at a time. _install reads the saved labels to choose between "ini", "act" and no request at all;
 * a completed request updates those labels, which is what stops a second report on the same day.
 * Response, failure and timeout all finish in end(), which frees busyFlg_ for the next call.
 */
#include "system/MyDB.hpp"

#include <cstdio>
#include <ctime>

#include "Main.hpp"
#include "quillkit/utility/Random.hpp"
#include "system/BaseSharedObject.hpp"

namespace tovemarsh {

namespace {

bool readsOne(const BaseSharedObject& so, const char* key) {
    auto it = so.data.find(key);
    return it != so.data.end() && toInt(it->second) == 1;
}

std::string textOf(const BaseSharedObject& so, const char* key) {
    auto it = so.data.find(key);
    return it == so.data.end() || it->second.isNullish() ? std::string() : toText(it->second);
}

} // namespace

MyDB::MyDB() = default;
MyDB::~MyDB() = default;

std::string MyDB::today() const {
    Main* main = Main::getInstance();
    const rt::Clock* clock = main ? main->player().ports().clock : nullptr;
    std::time_t now = clock ? static_cast<std::time_t>(clock->unixTime()) : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}

void MyDB::_install(BaseSharedObject* so) {
    if (busyFlg_ == 1) return;
    busyFlg_ = 1;
    // Only the pointer is kept: the shared object has to live until the request has ended.
    so_ = so;
    Main* main = Main::getInstance();
    if (!so || !main || !main->player().ports().http) {
        // The flag must be given back on an early exit, or later calls would return at once.
        busyFlg_ = 0;
        return;
    }

    std::string mode = "ini";
    std::string installDate;
    if (readsOne(*so, "install")) {
        installDate = textOf(*so, "install_date_label");
        if (textOf(*so, "active_label") == today() || installDate.empty()) {
            // Reported today already, or a save that cannot say since when.
            busyFlg_ = 0;
            return;
        }
        mode = "act";
    }

    const rt::Ports& ports = main->player().ports();
    rt::HttpRequest request;
    request.method = rt::HttpMethod::Get;
    request.url = "https://" + main->domain + "/install/" + main->appPrefix + "_install.php";
    request.fields = {
        {"ram", std::to_string(quillkit::Random::range(1, 99999))},
        {"os", ports.device.manufacturer.find("iOS") != std::string::npos ? "1" : "2"},
        {"mode", mode},
        {"app_id", std::to_string(main->appID)},
    };
    if (mode == "act") request.fields.push_back({"install_date", installDate});

    rt::HttpHandlers handlers;
    handlers.onDone = [this](const rt::HttpResponse& response) {
        // Labels are saved only for a complete outcome; after a failure they stay as they were, so
        // the next call reports again.
        if (response.outcome == rt::HttpOutcome::Complete) {
            completed();
        } else {
            end();
        }
    };
    call_ = ports.http->send(std::move(request), std::move(handlers));
    timeout_ = main->player().callLater(kTimeoutMs, [this] { end(); });
}

void MyDB::completed() {
    // The day is taken at completion: a request sent before midnight and answered after it counts
    // for the new day.
    std::string date = today();
    if (!readsOne(*so_, "install")) {
        so_->data["install"] = 1;
        so_->data["install_date_label"] = date;
    }
    so_->data["active_label"] = date;
    so_->flush();
    end();
}

void MyDB::end() {
    busyFlg_ = 0;
    timeout_.reset();
    if (call_) call_->abort();
}

} // namespace tovemarsh
