// The game's video-loading overlay: the library clip "DefaultVideoLoading"
// with its background `bg`, its face `popBase` (frames "ja" and "en") and
// its cancel button `cancelButton`; its own timeline is the loading
// animation. It is drawn around its origin, placed at the middle of the
// design area.
#pragma once

#include <memory>
#include <string>

#include "quillkit/pop/BaseVideoLoading.hpp"

namespace quillkit {

class DefaultVideoLoading final : public BaseVideoLoading {
public:
    static constexpr const char* VERSION = "1.1.0";
    static constexpr const char* SYMBOL = "DefaultVideoLoading";
    static constexpr const char* LABEL_JA = "ja";
    static constexpr const char* LABEL_EN = "en";

    DefaultVideoLoading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                        const std::string& lang = "ja");

    // The overlay of a library: its clip, or an empty one that still keeps
    // the flags when the library has none.
    static std::shared_ptr<DefaultVideoLoading> create(const rt::Library& library,
                                                       const std::string& lang = "ja");

    const std::shared_ptr<rt::MovieClip>& popBase() const { return popBase_; }

private:
    std::shared_ptr<rt::MovieClip> popBase_;
};

} // namespace quillkit
