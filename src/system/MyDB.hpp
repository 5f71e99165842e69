// The install and daily-activity report: tells the maker's API host once
// that the app was installed and afterwards, at most once a launch, that it
// was used on a new local day. Nothing is saved unless a report completes,
// so a failed one is sent again at the next launch.
#pragma once

#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/http.hpp"

namespace tovemarsh {

class BaseSharedObject;

class MyDB {
public:
    static constexpr double kTimeoutMs = 30000;

    MyDB();
    ~MyDB();

    // Sends the report that is due, if any; nothing while one is under way.
    void _install(BaseSharedObject* so);

    bool busy() const { return busyFlg_ == 1; }

private:
    void completed();
    void end();
    std::string today() const;

    int busyFlg_ = 0;
    BaseSharedObject* so_ = nullptr;
    std::unique_ptr<rt::HttpCall> call_;
    rt::Subscription timeout_;
};

} // namespace tovemarsh
