// What the loaders of the maker's own ads (the app wall and the full-screen
// ad) share: the page URL with its random value, the web view with its
// error, location-changing and completion handlers, the flags of the last
// load, parking and placing, the title rule that tells an error page from a
// page, and the rule that sends the page's links to the system's browser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/geom.hpp"
#include "system/Ad/NativeWebViewPackage.hpp"

namespace tovemarsh {

// The clip that a loader reports to.
class IFOwnAdClip {
public:
    virtual ~IFOwnAdClip() = default;
    virtual void _complete() = 0;
    virtual void _error() = 0;
};

class OwnAdLoader {
public:
    static constexpr int NG_NONE = 99;
    static constexpr int NG_OK = 0;
    static constexpr int NG_FAILED = 1;
    static constexpr double PARK_Y = -2000;

    virtual ~OwnAdLoader();

    // A page title that marks an error page: empty, or holding "404", "Not"
    // or "ページが" after its first character.
    static bool isErrorTitle(const std::string& title);
    // Whether a URL's host is the outside ad network's click host or one of
    // its subdomains.
    static bool isClickHost(const std::string& url);
    // The query's fields written as key=value joined by "&", each value
    // percent-encoded so that no value can change the query.
    static std::string query(const std::vector<std::pair<std::string, std::string>>& fields);
    // The runtime version as a whole number: "33.1" gives 33, nothing 0.
    static int runtimeVersion(const std::string& airVer);

    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrlRam() const { return adUrl_ram_; }
    int startFlg = 0;
    int ngFlg = NG_NONE;
    int compFlg = 0;
    int setFlg = 0;
    int adX = 0, adY = 0, adW = 0, adH = 0;
    NativeWebViewPackage* webView() const { return webView_.get(); }

    // Releases the view (the port's service stays for the other ad).
    void _deleteWebView();

protected:
    OwnAdLoader(IFOwnAdClip& owner, std::string adUrl, std::string kind);

    void _createWebView();
    // A new random value, `compFlg` 0, and the load; a refused load reports
    // the failure to the clip, parks the view at `failY` and sets `ngFlg` 1.
    void loadPage(double failY);
    void park(double y);
    void place();
    virtual void onComplete() = 0;
    virtual void onError() = 0;
    void onLocationChanging(rt::Event& e);

    IFOwnAdClip& owner_;
    std::unique_ptr<NativeWebViewPackage> webView_;

private:
    std::string adUrl_, adUrl_ram_, kind_;
    std::vector<NativeWebViewPackage::ListenerId> listeners_;
};

} // namespace tovemarsh
