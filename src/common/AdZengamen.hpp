// The loader of the maker's full-screen ad: builds the ad page's URL, owns
// the web view of kind "zengamen" (made at the first `_set`), loads the page
// at each start unless a loaded page waits, judges it by its title, places
// the 480 x 400 view on the ad area or parks it (y -1000 while it loads or
// has failed, -2000 once stopped), and sends the page's links to the
// system's browser.
#pragma once

#include <string>

#include "common/OwnAdLoader.hpp"

namespace tovemarsh {

class AdZengamen : public OwnAdLoader {
public:
    static constexpr const char* PATH = "/app_cm/300x250_disp_ver2.php";
    static constexpr int AD_W = 480;
    static constexpr int AD_H = 400;
    static constexpr double WAIT_Y = -1000;

    AdZengamen(IFOwnAdClip& owner, const std::string& domain, int appID, const std::string& vNo,
               int displayHeight, int displayWidth, const std::string& airVer, std::string lang = "ja");

    void _set(double x, double y);
    void _start();
    void _stop();
    void _chudan();
    void _onActive();

private:
    void onComplete() override;
    void onError() override;
    void failed();
    std::string lang_;
};

} // namespace tovemarsh
