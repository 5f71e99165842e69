/*
 * Checks the ranges of Random and the copying and shuffling of ArrayUtil. Both draw from one
 * shared source, which SourceGuard sets for a scope and clears at its end. A scripted source fixes
 * the draws where exact results are compared, and a seeded one gives repeatable draws where only
 * the spread or the set of entries matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/common/random.hpp"
#include "quillkit/utility/ArrayUtil.hpp"
#include "quillkit/utility/Random.hpp"
#include "system/SaveValue.hpp"

using quillkit::ArrayUtil;
using quillkit::Random;

namespace {

// Gives the values it was handed, in turn.
class ScriptedRandom : public rt::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values)
        : values_(std::move(values)) {}
    // Starts over after the last value, so a single value serves as a constant source; the list
    // must not be empty, as the index is taken modulo its size.
    double next() override { return values_[at_++ % values_.size()]; }

private:
    std::vector<double> values_;
    std::size_t at_ = 0;
};

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// Holds the source by address, so the source has to be declared before the guard. The destructor
// sets nullptr and not the source that was there before, so guards must not be nested.
struct SourceGuard {
    explicit SourceGuard(rt::RandomSource& s) { Random::setSource(&s); }
    ~SourceGuard() { Random::setSource(nullptr); }
};

} // namespace

TEST(RandomRanges, EndsAreReachedAndNotPassed) {
    ScriptedRandom lowest({0.0});
    {
        SourceGuard g(lowest);
        EXPECT_EQ(Random::range(1, 99999), 1);
        EXPECT_EQ(Random::range(-5, 5), -5);
        EXPECT_EQ(Random::rangeUint(1, std::numeric_limits<std::uint32_t>::max()), 1u);
        // With the second bound below the first, the draws start at 5 and go up by the distance of
        // 3, to just under 8.
        EXPECT_EQ(Random::rangeNumber(5, 2), 5.0);
    }
    ScriptedRandom highest({kJustBelowOne});
    {
        SourceGuard g(highest);
        EXPECT_EQ(Random::range(1, 99999), 99999);
        EXPECT_EQ(Random::range(1, 10000), 10000);
        EXPECT_EQ(Random::range(5, 5), 5);
        // This span holds 2^32 values, a count that does not fit in 32 bits, so the width has to
        // be worked out in a wider type.
        EXPECT_EQ(
            Random::range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
            std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(Random::rangeUint(1, std::numeric_limits<std::uint32_t>::max()),
                  std::numeric_limits<std::uint32_t>::max());
        EXPECT_LT(Random::rangeNumber(5, 2), 8.0);
        EXPECT_GT(Random::rangeNumber(5, 2), 7.99);
    }
}

TEST(RandomRanges, SeededSourceCoversTheRangeEvenly) {
    platform::SeededRandom seeded(7);
    SourceGuard g(seeded);
    std::map<int, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[Random::range(1, 6)];
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 6);
    // 6000 draws over six values give 1000 each on average with a standard deviation of about 29,
    // so 150 leaves about five deviations; the fixed seed makes the counts repeat.
    for (const auto& [value, n] : counts)
        EXPECT_NEAR(n, 1000, 150) << value;
}

TEST(ArrayCopies, CloneSharesNothing) {
    std::vector<std::vector<std::string>> table{{"a", "b"}, {"c"}};
    auto copy = ArrayUtil::clone(table);
    copy[0][0] = "changed";
    copy[1].push_back("d");
    EXPECT_EQ(table, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));

    std::map<std::string, std::vector<int>> byKey{{"k", {1, 2}}};
    auto mapCopy = ArrayUtil::clone(byKey);
    mapCopy["k"][0] = 9;
    EXPECT_EQ(byKey["k"][0], 1);

    std::vector<tovemarsh::SaveValue> saved{tovemarsh::SaveArray{1, "x"}, true};
    auto savedCopy = ArrayUtil::clone(saved);
    // The array sits inside a SaveValue, so this shows that the copy goes down into the values
    // too.
    savedCopy[0].array()[1] = "y";
    EXPECT_EQ(saved[0].array()[1].asText(), "x");
}

TEST(ArrayCopies, ShuffleFromTheEnd) {
    // r = 0 at every step swaps each place from the end with the first.
    ScriptedRandom zero({0.0});
    SourceGuard g(zero);
    std::vector<int> list{1, 2, 3, 4};
    // Step by step: 1234, 4231, 3241, 2341. The list itself is changed and also returned.
    EXPECT_EQ(ArrayUtil::shuffle(list), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));

    std::vector<int> kept{1, 2, 3, 4};
    // With true the shuffle works on a copy, and the list passed in keeps its order.
    EXPECT_EQ(ArrayUtil::shuffle(kept, true), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> none, one{7};
    // Zero and one entry are the edge cases: counting down from size - 1 would wrap around for an
    // empty vector.
    EXPECT_TRUE(ArrayUtil::shuffle(none).empty());
    EXPECT_EQ(ArrayUtil::shuffle(one, true), std::vector<int>{7});
}

TEST(ArrayCopies, ShuffleKeepsEveryEntry) {
    platform::SeededRandom seeded(3);
    SourceGuard g(seeded);
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i)
        list[static_cast<std::size_t>(i)] = i;
    ArrayUtil::shuffle(list);
    // The set drops duplicates, so 50 distinct values mean that no entry was lost or doubled.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 50u);
}
