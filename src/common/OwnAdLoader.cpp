/*
 * Loads one ad page into a web view and decides which navigations stay in that view. The view's
 * events come back through listeners to onError, onComplete and onLocationChanging. _createWebView
 * has to come before loadPage, which otherwise takes its failure path. compFlg ties load and links
 * together: loadPage clears it, and links are sent to the system's browser only while it is 1.
 */
#include "common/OwnAdLoader.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Main.hpp"
#include "common/MyUtil.hpp"
#include "runtime/http.hpp"
#include "runtime/player.hpp"
#include "runtime/webview.hpp"
#include "system/Hosts.hpp"

namespace tovemarsh {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The host of an http:// or https:// URL in lower case; "" for any other.
std::string webHost(const std::string& url) {
    const std::string l = lower(url);
    std::size_t start = l.starts_with("https://") ? 8 : l.starts_with("http://") ? 7 : std::string::npos;
    if (start == std::string::npos) return {};
    std::size_t end = l.find_first_of("/?#", start);
    std::string authority = l.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (auto colon = authority.rfind(':'); colon != std::string::npos) authority.erase(colon);
    return authority;
}

} // namespace

OwnAdLoader::OwnAdLoader(IFOwnAdClip& owner, std::string adUrl, std::string kind)
    : owner_(owner)
    , adUrl_(std::move(adUrl))
    , kind_(std::move(kind)) {}

OwnAdLoader::~OwnAdLoader() {
    _deleteWebView();
}

bool OwnAdLoader::isErrorTitle(const std::string& title) {
    if (title.empty()) return true;
    for (const char* mark : {"404", "Not", "ページが"}) {
        auto at = title.find(mark);
        // Only the first hit of a mark counts, and it must not open the title: "Error 404" is an
        // error page, "404 Tips" is not.
        if (at != std::string::npos && at > 0) return true;
    }
    return false;
}

bool OwnAdLoader::isClickHost(const std::string& url) {
    const std::string host = webHost(url);
    const std::string click = lower(hosts::kAdClickHost);
    if (host.empty() || click.empty()) return false;
    // The dot in front keeps the match on a label boundary: for a click host "ads.test",
    // "a.ads.test" matches and "myads.test" does not.
    return host == click || (host.size() > click.size() && host.ends_with("." + click));
}

std::string OwnAdLoader::query(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += key + "=" + rt::urlEncode(value);
    }
    return out;
}

int OwnAdLoader::runtimeVersion(const std::string& airVer) {
    int v = 0;
    for (char c : airVer) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        v = v * 10 + (c - '0');
        // Stops before int can overflow: v is at most 100000000 when a further digit comes in, so
        // it reaches 1000000009 at most.
        if (v > 100000000) break;
    }
    return v;
}

void OwnAdLoader::_createWebView() {
    if (webView_) return;
    webView_ = std::make_unique<NativeWebViewPackage>();
    webView_->setType(kind_);
    // listeners_ takes the ids in the order IoError, LocationChanging, Complete; _deleteWebView
    // pairs them by index with kTypes, so both orders must change together.
    listeners_.push_back(
        webView_->addEventListener(rt::EventType::IoError, [this](rt::Event&) { onError(); }));
    listeners_.push_back(webView_->addEventListener(rt::EventType::LocationChanging,
                                                    [this](rt::Event& e) { onLocationChanging(e); }));
    listeners_.push_back(
        webView_->addEventListener(rt::EventType::Complete, [this](rt::Event&) { onComplete(); }));
    ngFlg = NG_NONE;
    compFlg = 0;
}

void OwnAdLoader::_deleteWebView() {
    // Without a view there is nothing to release, so a second call, or the destructor's call after
    // an earlier one, changes nothing.
    if (!webView_) return;
    ngFlg = NG_NONE;
    compFlg = 0;
    webView_->stop();
    static constexpr rt::EventType kTypes[] = {rt::EventType::IoError, rt::EventType::LocationChanging,
                                               rt::EventType::Complete};
    for (std::size_t i = 0; i < listeners_.size() && i < std::size(kTypes); ++i)
        webView_->removeEventListener(kTypes[i], listeners_[i]);
    listeners_.clear();
    webView_->dispose();
    webView_.reset();
}

void OwnAdLoader::loadPage(double failY) {
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    compFlg = 0;
    try {
        if (!webView_ || !webView_->view()) throw std::runtime_error("no web view");
        webView_->loadURL(adUrl_ram_);
    } catch (const std::exception&) {
        owner_._error();
        park(failY);
        // Set last: if the clip's _error calls _deleteWebView, that resets ngFlg to NG_NONE, and
        // park then finds no view and does nothing.
        ngFlg = NG_FAILED;
    }
}

void OwnAdLoader::park(double y) {
    if (webView_)
        webView_->setViewPort(
            {static_cast<double>(adX), y, static_cast<double>(adW), static_cast<double>(adH)});
}

void OwnAdLoader::place() {
    if (webView_)
        webView_->setViewPort({static_cast<double>(adX), static_cast<double>(adY), static_cast<double>(adW),
                               static_cast<double>(adH)});
}

// Once the page has loaded, a link on it leaves the app: the navigation is
// cancelled and the address goes to the system's browser. The ad network's
// click host, a reload of the page itself and every navigation once the view
// shows another page stay in the view.
void OwnAdLoader::onLocationChanging(rt::Event& e) {
    auto* changing = dynamic_cast<rt::LocationChangeEvent*>(&e);
    if (!changing || !webView_) return;
    const std::string& next = changing->location;
    if (isClickHost(next)) return;
    const std::string current = webView_->location();
    std::string cut = current;
    if (auto at = current.find("&xram="); at != std::string::npos && at > 0) cut = current.substr(0, at);
    // The view must still show the page this loader asked for, random value included. With adUrl_
    // "P" and adUrl_ram_ "P&xram=7", a move to "P&xram=7" or to "P" counts as a reload and passes;
    // a move to "Q" is taken out of the view.
    if (compFlg == 1 && current == adUrl_ram_ && cut == adUrl_ && next != current && next != cut) {
        changing->preventDefault();
        // Only a web page is handed on, never a local file or another scheme.
        if (webHost(next).empty()) return;
        Main* main = Main::getInstance();
        if (main && main->player().ports().system) main->player().ports().system->openUrl(next);
    }
}

} // namespace tovemarsh
