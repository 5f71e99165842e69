// The game's pictures by symbol name ("SELECT_BMP_3", "RESULT_OPENING"),
// fetched from the symbol library on first use and kept for the rest of the
// run: every caller of a name gets the same picture object, which it wraps
// in display objects of its own and never changes. Never shown itself.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/display.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class Main;

class BitmapDataMaster : public rt::MovieClip {
public:
    explicit BitmapDataMaster(Main& main);
    // Over a library of its own, without the application object.
    explicit BitmapDataMaster(const rt::Library& library);

    // The picture of a library bitmap symbol; null for a name that names
    // none, which is not kept, so the library is asked again next time.
    std::shared_ptr<rt::BitmapData> GetBmp(const std::string& tagStr);

    bool isCached(const std::string& tagStr) const { return cache_.count(tagStr) != 0; }

private:
    Main* main_ = nullptr;
    const rt::Library& library_;
    std::map<std::string, std::shared_ptr<rt::BitmapData>> cache_;
};

} // namespace tovemarsh
