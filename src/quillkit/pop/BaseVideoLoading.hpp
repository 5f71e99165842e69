// The overlay that covers the game while a rewarded video loads: shown on
// top of its parent with its loading animation, closed with the animation
// back at its first frame, and a cancel button whose release only raises a
// flag (the ad facade reads it on its next frame and closes the overlay).
// Derived library clips hand over their background and cancel button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quillkit/core/BaseMovieClipClass.hpp"
#include "runtime/events.hpp"

namespace quillkit {

class BaseVideoLoading : public BaseMovieClipClass {
public:
    static constexpr const char* VERSION = "1.1.0";
    static constexpr const char* CLASS_NAME = "BaseVideoLoading";

    BaseVideoLoading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol, double x = 320,
                     double y = 560, std::string lang = "ja");
    ~BaseVideoLoading() override;

    void show();
    void close();
    // Paints the whole background in one colour (24-bit RGB) at `alpha`.
    void setBgColor(std::uint32_t color, double bgAlpha = 0.3);
    const std::string& lang() const { return lang_; }
    bool isCancel() const { return isCancel_; }
    void dispose();

protected:
    void setBackground(rt::DisplayObjectPtr bg);
    void setCancelButton(rt::DisplayObjectPtr cancelBtn);

private:
    std::string lang_;
    bool isCancel_ = false;
    rt::DisplayObjectPtr bg_;
    rt::DisplayObjectPtr cancelButton_;
    rt::Subscription cancelSub_;
};

} // namespace quillkit
