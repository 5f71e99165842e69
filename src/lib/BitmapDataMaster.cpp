#include "lib/BitmapDataMaster.hpp"

#include <exception>

#include "Main.hpp"

namespace tovemarsh {

BitmapDataMaster::BitmapDataMaster(Main& main)
    : main_(&main)
    , library_(main.library()) {}

BitmapDataMaster::BitmapDataMaster(const rt::Library& library)
    : library_(library) {}

std::shared_ptr<rt::BitmapData> BitmapDataMaster::GetBmp(const std::string& tagStr) {
    if (auto it = cache_.find(tagStr); it != cache_.end()) return it->second;
    try {
        if (auto picture = library_.bitmap(tagStr)) cache_.emplace(tagStr, std::move(picture));
    } catch (const std::exception&) {
        // A picture that cannot be made is simply not there: the caller
        // shows nothing in its place.
    }
    auto it = cache_.find(tagStr);
    return it == cache_.end() ? nullptr : it->second;
}

} // namespace tovemarsh
