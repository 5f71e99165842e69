// Where the mediation extension places a banner on the screen: nine fixed
// values, compared by identity, each with the text the native half reads.
#pragma once

#include <string>

namespace tovemarsh {

class MaxAdViewPosition {
public:
    static const MaxAdViewPosition TOP_LEFT;
    static const MaxAdViewPosition TOP_CENTER;
    static const MaxAdViewPosition TOP_RIGHT;
    static const MaxAdViewPosition CENTER_LEFT;
    static const MaxAdViewPosition CENTERED;
    static const MaxAdViewPosition CENTER_RIGHT;
    static const MaxAdViewPosition BOTTOM_LEFT;
    static const MaxAdViewPosition BOTTOM_CENTER;
    static const MaxAdViewPosition BOTTOM_RIGHT;

    MaxAdViewPosition(const MaxAdViewPosition&) = delete;
    MaxAdViewPosition& operator=(const MaxAdViewPosition&) = delete;

    const std::string& getPosition() const { return position_; }
    // The nine values are the only ones, so identity is equality.
    bool operator==(const MaxAdViewPosition& other) const { return this == &other; }

private:
    explicit MaxAdViewPosition(const char* position)
        : position_(position) {}
    std::string position_;
};

} // namespace tovemarsh
