/*
 * Measures elapsed time on the steady clock, which changes of the system time cannot move, and
 * takes calendar time from the system.
 */
#include "platform/common/clock.hpp"

#include <cmath>
#include <ctime>

namespace platform {

SystemClock::SystemClock()
    : start_(std::chrono::steady_clock::now()) {}

double SystemClock::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::unixTime() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t VirtualClock::unixTime() const {
    // Counts whole seconds only: 1999 ms adds 1.
    return unixStart_ + static_cast<std::int64_t>(std::floor(nowMs_ / 1000.0));
}

} // namespace platform
