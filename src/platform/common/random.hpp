// Uniform randomness for the game: seeded for repeatable headless runs, from
// the machine's entropy otherwise.
#pragma once

#include <cstdint>
#include <random>

#include "runtime/ports.hpp"

namespace platform {

class SeededRandom : public rt::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed) {}
    // A seed from the machine's entropy.
    SeededRandom()
        : engine_(std::random_device{}()) {}

    // The top 53 bits as a fraction: exactly uniform, never 1.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace platform
