// The two clocks: the machine's own, and a virtual one that only moves when
// told to, so that headless runs repeat exactly and an hour passes in seconds.
#pragma once

#include <chrono>
#include <cstdint>

#include "runtime/ports.hpp"

namespace platform {

class SystemClock : public rt::Clock {
public:
    SystemClock();
    double nowMs() const override;
    std::int64_t unixTime() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock : public rt::Clock {
public:
    // 2024-04-01 09:00:00 UTC: a fixed wall-clock start, so saves repeat too.
    static constexpr std::int64_t kDefaultEpoch = 1711962000;

    explicit VirtualClock(std::int64_t unixStart = kDefaultEpoch)
        : unixStart_(unixStart) {}
    double nowMs() const override { return nowMs_; }
    std::int64_t unixTime() const override;

    void advance(double ms) { nowMs_ += ms; }
    void set(double ms) { nowMs_ = ms; }

private:
    std::int64_t unixStart_;
    double nowMs_ = 0;
};

} // namespace platform
