/*
 * Draws random numbers from one shared source and scales them to a range. Each draw goes through
 * next, which asks the source given to setSource, or a generator of its own while none is set.
 */
#include "quillkit/utility/Random.hpp"

#include <cmath>
#include <random>

#include "runtime/ports.hpp"

namespace quillkit {

namespace {

rt::RandomSource*& source() {
    static rt::RandomSource* s = nullptr;
    return s;
}

} // namespace

void Random::setSource(rt::RandomSource* s) {
    source() = s;
}

double Random::next() {
    if (source()) return source()->next();
    // Seeded once, at the first call that finds no source.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

std::int32_t Random::range(std::int32_t min, std::int32_t max) {
    // Computed in double, since the full int32 span, 4294967296, does not fit the type. From 1 to
    // 6 the width is 6, and a draw of 0.99 gives floor(5.94) + 1 = 6.
    double width = static_cast<double>(max) - static_cast<double>(min) + 1;
    return static_cast<std::int32_t>(std::floor(next() * width) + min);
}

double Random::rangeNumber(double min, double max) {
    const double width = std::fabs(max - min);
    const double value = min + next() * width;
    // Rounding can carry min + r x width up to the far end: keep it out.
    if (width > 0 && value >= min + width) return std::nextafter(min + width, min);
    return value;
}

std::uint32_t Random::rangeUint(std::uint32_t min, std::uint32_t max) {
    double width = static_cast<double>(max) - static_cast<double>(min) + 1;
    return static_cast<std::uint32_t>(std::floor(next() * width) + min);
}

} // namespace quillkit
