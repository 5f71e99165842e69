// Deep copy and shuffle of lists. A copy is made of values all the way down
// (lists, key/value maps, texts, numbers), so it shares nothing with the
// list it was made from; lists of pointers are refused at compile time,
// since their copies would share what the pointers point to.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quillkit/utility/Random.hpp"

namespace tovemarsh {
class SaveValue;
}

namespace quillkit {

// Whether a type is a tree of values that a copy duplicates whole.
template <class T>
struct IsValueTree
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>> {};
template <class T, class A> struct IsValueTree<std::vector<T, A>> : IsValueTree<T> {};
template <class K, class V, class C, class A>
struct IsValueTree<std::map<K, V, C, A>>
    : std::bool_constant<IsValueTree<K>::value && IsValueTree<V>::value> {};
template <class A, class B>
struct IsValueTree<std::pair<A, B>> : std::bool_constant<IsValueTree<A>::value && IsValueTree<B>::value> {};
// The save bag's values hold their nesting by value.
template <> struct IsValueTree<tovemarsh::SaveValue> : std::true_type {};

template <class T>
concept ValueTree = IsValueTree<std::remove_cvref_t<T>>::value;

class ArrayUtil {
public:
    static constexpr const char* VERSION = "1.0.0";

    template <ValueTree T> static T clone(const T& value) { return value; }

    // Fisher-Yates from the end, over the list itself, or over a deep copy
    // when `clone` is true (the given list then stays as it was). Returns
    // the shuffled list.
    template <ValueTree T> static std::vector<T> shuffle(std::vector<T>& list, bool clone = false) {
        if (clone) {
            std::vector<T> copy = ArrayUtil::clone(list);
            shuffleInPlace(copy);
            return copy;
        }
        shuffleInPlace(list);
        return list;
    }

    template <class T> static void shuffleInPlace(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 1;) {
            auto j = static_cast<std::size_t>(std::floor(Random::next() * static_cast<double>(i + 1)));
            if (j > i) j = i; // a source that reaches 1 must not run past the end
            std::swap(list[i], list[j]);
        }
    }
};

} // namespace quillkit
