// Numeric, list and display helpers of the app: distances, number texts,
// depth order by height, quarter turns of tables and cutting pictures into
// tiles.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "quillkit/utility/ArrayUtil.hpp"
#include "runtime/display.hpp"
#include "runtime/geom.hpp"

namespace tovemarsh {

class Utility {
public:
    // The absolute difference of two numbers.
    static double _abs2pt(double a, double b) { return std::fabs(a - b); }
    // The distance between two points.
    static double _absXY(rt::Point point1, rt::Point point2) {
        return std::hypot(point2.x - point1.x, point2.y - point1.y);
    }

    // The whole part with commas, then the fraction digits as the number's
    // decimal text has them: 1234.5 gives "1,234.5".
    static std::string numberFormat_precise(double value);
    // The count of decimal digits of the whole part, for a size of 1 or
    // more; 0 below that.
    static int getDigit(double number);

    // The objects, children of `container`, take the depth positions they
    // hold between them in the order of their y: the larger y in front.
    static void sortY(const std::vector<rt::DisplayObjectPtr>& objects,
                      rt::DisplayObjectContainer& container);

    // A table of equal-length rows turned a quarter turn clockwise, or
    // counter-clockwise; the turned table is a new one.
    template <quillkit::ValueTree T>
    static std::vector<std::vector<T>> around2dArray(const std::vector<std::vector<T>>& rows) {
        return turn(rows, true);
    }
    template <quillkit::ValueTree T>
    static std::vector<std::vector<T>> around2dArrayReverse(const std::vector<std::vector<T>>& rows) {
        return turn(rows, false);
    }

    // The picture cut into columns x rows tiles of equal size, row by row
    // from the top left, each a smoothed bitmap at its tile's offset.
    static std::vector<std::shared_ptr<rt::Bitmap>>
    bitmapSlicer(const std::shared_ptr<rt::BitmapData>& bitmap, int columns = 4, int rows = 4);
    // The object drawn from its origin into a transparent picture of
    // width x height units, then cut as by bitmapSlicer.
    static std::vector<std::shared_ptr<rt::Bitmap>> mcSlicer(const rt::DisplayObject& clip, double width,
                                                             double height, int columns = 4, int rows = 4);

    // The elements of an indexed collection as a list.
    template <class Collection> static auto toArray(const Collection& value) {
        return std::vector<typename Collection::value_type>(std::begin(value), std::end(value));
    }

    // A new list: the elements taken from a copy at random places until it
    // is empty. Prefer ArrayUtil::shuffle.
    template <quillkit::ValueTree T>
    [[deprecated("use ArrayUtil::shuffle")]] static std::vector<T> shuffle(const std::vector<T>& list) {
        std::vector<T> rest = quillkit::ArrayUtil::clone(list);
        std::vector<T> out;
        out.reserve(rest.size());
        while (!rest.empty()) {
            auto at = static_cast<std::size_t>(
                std::floor(quillkit::Random::next() * static_cast<double>(rest.size())));
            if (at >= rest.size()) at = rest.size() - 1;
            out.push_back(std::move(rest[at]));
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return out;
    }
    // A deep copy. Prefer ArrayUtil::clone.
    template <quillkit::ValueTree T> [[deprecated("use ArrayUtil::clone")]] static T clone(const T& source) {
        return quillkit::ArrayUtil::clone(source);
    }

private:
    template <class T>
    static std::vector<std::vector<T>> turn(const std::vector<std::vector<T>>& rows, bool clockwise) {
        const std::size_t height = rows.size();
        const std::size_t width = height ? rows.front().size() : 0;
        std::vector<std::vector<T>> out(width, std::vector<T>(height));
        for (std::size_t r = 0; r < width; ++r)
            for (std::size_t c = 0; c < height; ++c) {
                const auto& from = clockwise ? rows[height - 1 - c] : rows[c];
                const std::size_t at = clockwise ? r : width - 1 - r;
                // A row shorter than the first leaves its missing cells empty.
                if (at < from.size()) out[r][c] = quillkit::ArrayUtil::clone(from[at]);
            }
        return out;
    }
};

} // namespace tovemarsh
