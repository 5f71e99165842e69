/*
 * Takes one web page through loading, judging and placing, with state kept in flags that the calls
 * share. setFlg tells that the rectangle is recorded, startFlg that the owner wants the page
 * shown, and ngFlg and compFlg how loading went. The owner hears of a good page only while
 * started, but of a failure at any time.
 */
#include "common/AdAppJisha.hpp"

#include <cmath>

#include "runtime/display.hpp"

namespace tovemarsh {

namespace {

std::string wallUrl(const std::string& domain, int appID, const std::string& vNo, double displayHeight,
                    const std::string& airVer) {
    // The fraction is dropped before the 120 is taken off: a display height of 1136.5 gives 1016.
    const int height = static_cast<int>(std::trunc(displayHeight)) - 120;
    return "https://" + domain + AdAppJisha::PATH + "?" +
           OwnAdLoader::query({{"app_id", std::to_string(appID)},
                               {"v_no", vNo},
                               {"width", std::to_string(AdAppJisha::PAGE_WIDTH)},
                               {"height", std::to_string(height)},
                               {"airVer", std::to_string(OwnAdLoader::runtimeVersion(airVer))},
                               {"platform", "native"}});
}

} // namespace

AdAppJisha::AdAppJisha(IFOwnAdClip& owner, const std::string& domain, int appID, const std::string& vNo,
                       double /*displayWidth*/, double displayHeight, const std::string& airVer,
                       std::string lang)
    : OwnAdLoader(owner, wallUrl(domain, appID, vNo, displayHeight, airVer), "wall")
    , lang_(std::move(lang)) {
    _createWebView();
}

void AdAppJisha::_set(const rt::DisplayObject& pageArea, double rootY) {
    setFlg = 1;
    adX = static_cast<int>(std::trunc(pageArea.x));
    adY = static_cast<int>(std::trunc(pageArea.y + rootY));
    adW = static_cast<int>(std::trunc(pageArea.width()));
    adH = static_cast<int>(std::trunc(pageArea.height()));
}

void AdAppJisha::_start() {
    startFlg = 1;
    _createWebView();
    // A page that loaded well outlives _stop, which leaves ngFlg alone, so a later start shows it
    // without loading again.
    if (ngFlg == NG_OK) {
        place();
        owner_._complete();
        return;
    }
    loadPage(PARK_Y);
}

void AdAppJisha::_stop() {
    startFlg = 0;
    park(PARK_Y);
}

void AdAppJisha::_chudan() {
    park(PARK_Y);
}

void AdAppJisha::_onActive() {
    if (ngFlg == NG_FAILED && setFlg == 1) {
        // compFlg is cleared along with the failure, so the check below does not place the view on
        // the strength of an older load.
        ngFlg = NG_OK;
        compFlg = 0;
        loadPage(PARK_Y);
    }
    if (startFlg == 1 && compFlg == 1) place();
}

void AdAppJisha::onComplete() {
    if (!webView_) return;
    if (isErrorTitle(webView_->title())) {
        ngFlg = NG_FAILED;
        park(PARK_Y);
        owner_._error();
        return;
    }
    ngFlg = NG_OK;
    compFlg = 1;
    // A load that ends after _stop is remembered but stays parked, and the next _start places it.
    if (startFlg == 1) {
        place();
        owner_._complete();
    }
}

void AdAppJisha::onError() {
    ngFlg = NG_FAILED;
    park(PARK_Y);
    owner_._error();
}

} // namespace tovemarsh
