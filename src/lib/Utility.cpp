/*
 * Implements the number texts, the depth sorting and the picture cutting. The functions keep no
 * state between calls. `mcSlicer` first draws its object into a bitmap and then leaves the cutting
 * to `bitmapSlicer`.
 */
#include "lib/Utility.hpp"

#include <algorithm>
#include <string>

#include "quillkit/utility/Str.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

std::string Utility::numberFormat_precise(double value) {
    if (std::isnan(value) || std::isinf(value)) return quillkit::Str::numberText(value);
    // The sign on its own, so that -0.5 keeps it although its whole part is 0.
    const std::string sign = value < 0 ? "-" : "";
    // For -1234.5 the text is "1234.5" and the whole part "1,234"; the sign, the whole and the
    // text from the point on join to "-1,234.5".
    const std::string text = quillkit::Str::numberText(std::fabs(value));
    const std::size_t point = text.find('.');
    const std::string whole = quillkit::Str::numberFormat(std::trunc(std::fabs(value)));
    // In exponent form the digits after the point are not the plain fraction, so only the whole
    // part is given.
    if (point == std::string::npos || text.find('e') != std::string::npos) return sign + whole;
    return sign + whole + text.substr(point);
}

int Utility::getDigit(double number) {
    const double size = std::fabs(number);
    // Written as a negated test so that NaN gives 0 as well.
    if (!(size >= 1) || std::isinf(size)) return 0;
    // 999.9 is cut to 999, whose log10 of about 2.9996 floors to 2, giving 3 digits.
    return static_cast<int>(std::floor(std::log10(std::floor(size)))) + 1;
}

// Say A with y 30 is at index 1 and B with y 10 at index 3: the slots stay 1 and 3, B takes 1 and
// A takes 3. Other children keep their places, and null entries or objects that are not children
// of the container are passed over.
void Utility::sortY(const std::vector<rt::DisplayObjectPtr>& objects, rt::DisplayObjectContainer& container) {
    std::vector<std::size_t> slots;
    std::vector<rt::DisplayObjectPtr> members;
    for (const auto& object : objects) {
        if (!object) continue;
        if (auto index = container.getChildIndex(*object)) {
            slots.push_back(*index);
            members.push_back(object);
        }
    }
    std::sort(slots.begin(), slots.end());
    // Stable, so objects of equal y follow their order in `objects`.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a->y < b->y; });
    // The whole order as it must end, then each child put in its place from
    // the bottom up: a move never disturbs the places already set.
    std::vector<rt::DisplayObjectPtr> order = container.children();
    for (std::size_t k = 0; k < slots.size(); ++k)
        order[slots[k]] = members[k];
    for (std::size_t i = 0; i < order.size(); ++i)
        if (container.getChildAt(i) != order[i]) container.setChildIndex(order[i], i);
}

std::vector<std::shared_ptr<rt::Bitmap>> Utility::bitmapSlicer(const std::shared_ptr<rt::BitmapData>& bitmap,
                                                               int columns, int rows) {
    std::vector<std::shared_ptr<rt::Bitmap>> tiles;
    if (!bitmap || columns < 1 || rows < 1) return tiles;
    const double tileW = bitmap->width() / columns;
    const double tileH = bitmap->height() / rows;
    const auto whole = std::make_shared<rt::Bitmap>(bitmap, true);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto data = std::make_shared<rt::BitmapData>(tileW, tileH, bitmap->density(), 0u);
            // The whole picture is shifted so that the wanted tile falls on the origin. With 100 x
            // 60 units in 4 columns and 3 rows, a tile is 25 x 20; row 1, column 2 shifts by -50,
            // -20, and its bitmap is then placed at 50, 20 as element 6.
            data->draw(*whole, rt::Matrix::translation(-c * tileW, -r * tileH));
            auto tile = std::make_shared<rt::Bitmap>(data, true);
            tile->x = c * tileW;
            tile->y = r * tileH;
            tiles.push_back(std::move(tile));
        }
    return tiles;
}

std::vector<std::shared_ptr<rt::Bitmap>> Utility::mcSlicer(const rt::DisplayObject& clip, double width,
                                                           double height, int columns, int rows) {
    // At the screen's resolution, so that the tiles look as the clip did.
    const rt::Player* player = rt::currentPlayer();
    // Without a player or a usable scale, one pixel per unit.
    const double density = player && player->screenScale() > 0 ? player->screenScale() : 1;
    auto picture = std::make_shared<rt::BitmapData>(width, height, density, 0u);
    picture->draw(clip);
    return bitmapSlicer(picture, columns, rows);
}

} // namespace tovemarsh
