// Inclusive random ranges over the platform's generator (seeded under the
// headless platform, so that a run repeats).
#pragma once

#include <cstdint>

namespace rt {
class RandomSource;
}

namespace quillkit {

class Random {
public:
    static constexpr const char* VERSION = "1.0.2";

    // Every integer from min to max, equally likely.
    static std::int32_t range(std::int32_t min, std::int32_t max);
    static double rangeNumber(double min, double max);
    static std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);

    // A uniform real in [0, 1).
    static double next();
    // The generator; none gives a generator of the library's own.
    static void setSource(rt::RandomSource* source);
};

} // namespace quillkit
