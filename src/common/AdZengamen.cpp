/*
 * Loads an ad page out of sight and moves it onto the ad area once it is both loaded and started.
 * compFlg and startFlg carry these two conditions, and whichever comes second triggers the
 * placing. Unlike an interruption, a stop forgets the loaded page, so the next start loads a new
 * one.
 */
#include "common/AdZengamen.hpp"

#include <cmath>

namespace tovemarsh {

namespace {

std::string adPageUrl(const std::string& domain, int appID, const std::string& vNo, int displayHeight,
                      int displayWidth, const std::string& airVer) {
    return "https://" + domain + AdZengamen::PATH + "?" +
           OwnAdLoader::query({{"app_id", std::to_string(appID)},
                               {"d_h", std::to_string(displayHeight)},
                               {"d_w", std::to_string(displayWidth)},
                               {"v_no", vNo},
                               {"airVer", std::to_string(OwnAdLoader::runtimeVersion(airVer))},
                               {"platform", "native"}});
}

} // namespace

AdZengamen::AdZengamen(IFOwnAdClip& owner, const std::string& domain, int appID, const std::string& vNo,
                       int displayHeight, int displayWidth, const std::string& airVer, std::string lang)
    : OwnAdLoader(owner, adPageUrl(domain, appID, vNo, displayHeight, displayWidth, airVer), "zengamen")
    , lang_(std::move(lang)) {
    adW = AD_W;
    adH = AD_H;
}

void AdZengamen::_set(double x, double y) {
    setFlg = 1;
    adX = static_cast<int>(std::trunc(x));
    adY = static_cast<int>(std::trunc(y));
    adW = AD_W;
    adH = AD_H;
    // The view is made and parked here, ahead of any start, so nothing shows at the ad area yet.
    _createWebView();
    park(WAIT_Y);
}

void AdZengamen::_start() {
    _createWebView();
    // Set before the load begins, because onComplete places the page and tells the owner only
    // while this is 1.
    startFlg = 1;
    if (compFlg == 1) {
        place();
        owner_._complete();
        return;
    }
    loadPage(WAIT_Y);
}

void AdZengamen::_stop() {
    // Clearing both results makes the next _start take the loading path instead of placing the
    // page just shown.
    ngFlg = NG_NONE;
    compFlg = 0;
    startFlg = 0;
    park(PARK_Y);
}

void AdZengamen::_chudan() {
    // The flags stay as they are, so _onActive can put a finished page back in place after the
    // interruption.
    if (webView_) webView_->stop();
    park(WAIT_Y);
}

void AdZengamen::_onActive() {
    if (ngFlg == NG_FAILED && setFlg == 1) {
        ngFlg = NG_OK;
        compFlg = 0;
        loadPage(WAIT_Y);
    }
    if (startFlg == 1 && compFlg == 1) place();
}

void AdZengamen::onComplete() {
    if (!webView_) return;
    // A completion after a refused load call belongs to no load of ours.
    if (ngFlg == NG_FAILED) {
        park(WAIT_Y);
        return;
    }
    if (isErrorTitle(webView_->title())) {
        failed();
        return;
    }
    ngFlg = NG_OK;
    compFlg = 1;
    if (startFlg == 1) {
        place();
        owner_._complete();
    }
}

void AdZengamen::onError() {
    failed();
}

// Shared end of a bad title and a load error. NG_FAILED also lets _onActive try again, provided
// _set was called.
void AdZengamen::failed() {
    ngFlg = NG_FAILED;
    park(WAIT_Y);
    owner_._error();
}

} // namespace tovemarsh
