// The loader of the maker's app wall: builds the wall page's URL, owns the
// web view of kind "wall", loads the page at each start unless the last load
// succeeded, judges it by its title, places the view on the page area or
// parks it, and sends the page's links to the system's browser.
#pragma once

#include <string>

#include "common/OwnAdLoader.hpp"

namespace rt {
class DisplayObject;
}

namespace tovemarsh {

class AdAppJisha : public OwnAdLoader {
public:
    static constexpr const char* PATH = "/prof/index_ver3.php";
    // The page's width: the stage's 640 less 20, whatever the display.
    static constexpr int PAGE_WIDTH = 620;

    AdAppJisha(IFOwnAdClip& owner, const std::string& domain, int appID, const std::string& vNo,
               double displayWidth, double displayHeight, const std::string& airVer, std::string lang = "ja");

    // Records the page rectangle from the page area (`mc_in`) and the
    // root's y.
    void _set(const rt::DisplayObject& pageArea, double rootY);
    void _start();
    void _stop();
    void _chudan();
    void _onActive();

private:
    void onComplete() override;
    void onError() override;
    std::string lang_;
};

} // namespace tovemarsh
