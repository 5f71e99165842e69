/*
 * Lays the wall panel out for the device's screen, parks it off stage and drives a page loader
 * that answers through _complete() and _error(). create() builds the panel once; _start() brings
 * it to the front at the origin and starts the loader, and call_stop() parks it again and tells
 * the owner. The value in stat carries over from one opening to the next and decides whether the
 * loading animation shows. _remove() takes the panel off its parent and drops the owner's
 * callbacks.
 */
#include "Appjisha.hpp"

#include <algorithm>

#include "Main.hpp"
#include "quillkit/core/Log.hpp"
#include "runtime/library.hpp"
#include "runtime/player.hpp"
#include "system/MainShori.hpp"

namespace tovemarsh {

Appjisha::Appjisha(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {}

Appjisha::~Appjisha() {
    closeSub_.reset();
}

// Grows one side of the stage size to match the screen's shape. On a 640 by 1120 stage, a 1500 by
// 2000 screen gives a width of 840, while a 1000 by 2400 screen gives a height of 1536, cut to
// 1280 by the cap. Windows, or a screen size that is not positive, keeps the stage size.
Appjisha::Size Appjisha::displaySize(double screenX, double screenY, bool windows) {
    Size s{Main::stageWidth, Main::stageHeight};
    if (!windows && screenX > 0 && screenY > 0) {
        const double ratio = screenY / screenX;
        const double stageRatio = static_cast<double>(Main::stageHeight) / Main::stageWidth;
        if (ratio < stageRatio)
            s.width = screenX / screenY * Main::stageHeight;
        else if (ratio > stageRatio)
            s.height = ratio * Main::stageWidth;
    }
    s.height = std::min(s.height, Main::stageHeight + MAX_EXTRA_HEIGHT);
    return s;
}

std::shared_ptr<Appjisha> Appjisha::create(Main& root, const std::string& domain, int appID,
                                           const std::string& vNo, int /*mode*/,
                                           std::shared_ptr<rt::BitmapData> haikei,
                                           std::shared_ptr<rt::BitmapData> closeButton,
                                           std::shared_ptr<rt::BitmapData> title, const std::string& lang) {
    auto symbol = root.library().clipSymbol(SYMBOL);
    if (!symbol) quillkit::Log::logError("Appjisha", "create() @ 自社ウォールのクリップがありません。");
    // Without the symbol the panel is an empty clip, so build() tests its holders before it uses
    // them.
    auto wall = symbol ? std::make_shared<Appjisha>(root.library(), symbol) : std::make_shared<Appjisha>();
    wall->lang_ = lang;
    // build() calls shared_from_this(), which works only once a shared_ptr owns the object, so
    // this work cannot move into the constructor.
    wall->build(root, domain, appID, vNo, std::move(haikei), std::move(closeButton), std::move(title));
    return wall;
}

void Appjisha::build(Main& root, const std::string& domain, int appID, const std::string& vNo,
                     std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeButton,
                     std::shared_ptr<rt::BitmapData> title) {
    root_ = &root;
    stop();
    haikei_ = getChildByName("mc_haikei");
    blackCover_ = getChildByName("mc_blackCover");
    moji_ = getChildByName("mc_moji");
    in_ = getChildByName("mc_in");
    close_ = getChildByName("button_close");
    loading_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("anim_loading"));

    const rt::DeviceInfo& device = root.player().ports().device;
    const Size size = displaySize(device.screenWidthPx, device.screenHeightPx,
                                  device.os.find("Windows") != std::string::npos);

    // The pictures: the background centred on its holder, the others from
    // their holders' origins.
    auto put = [](const rt::DisplayObjectPtr& holder, std::shared_ptr<rt::BitmapData> data, bool centred) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
        if (!box || !data) return;
        auto picture = std::make_shared<rt::Bitmap>(data, true);
        if (centred) {
            picture->x = -data->width() / 2;
            picture->y = -data->height() / 2;
        }
        box->addChild(picture);
    };
    put(haikei_, std::move(haikei), true);
    put(close_, std::move(closeButton), false);
    put(moji_, std::move(title), false);

    // The layout: the close button to the display's upper right, the title
    // and the page area to its upper left, the page area as large as the
    // display allows.
    const double dx = (size.width - Main::stageWidth) / 2, dy = (size.height - Main::stageHeight) / 2;
    // With a display of 640 by 1280 on a 640 by 1120 stage, dy is 80 and dx is 0, so the button
    // rises by 80 units.
    if (close_) {
        close_->y -= dy;
        close_->x += dx;
    }
    for (auto& o : {moji_, in_})
        if (o) {
            o->y -= dy;
            o->x -= dx;
        }
    if (in_) {
        in_->setWidth(size.width - 20);
        in_->setHeight(size.height - 120);
    }
    for (auto& o : {haikei_, blackCover_})
        if (o) o->y = Main::stageHeight / 2.0;
    // Centred on the page area, so this has to follow the move and the resize of in_.
    if (loading_ && in_) loading_->y = in_->y + in_->height() / 2;

    loader_ = std::make_unique<AdAppJisha>(*this, domain, appID, vNo, size.width, size.height,
                                           MainShori::airVer, lang_);
    if (close_) closeSub_ = close_->on(rt::EventType::MouseDown, [this](rt::Event&) { onClose(); });
    x = y = PARK;
    root.addChild(shared_from_this());
    if (in_) loader_->_set(*in_, root.y);
    // This call stops the animation and hides it too; the next line shows it again, so it stands
    // still until _start() plays it.
    showLoading(false);
    if (loading_) loading_->visible = true;
}

void Appjisha::showLoading(bool on) {
    if (!loading_) return;
    loading_->visible = on;
    if (on)
        loading_->play();
    else
        loading_->stop();
}

void Appjisha::_start() {
    if (root_) {
        auto self = shared_from_this();
        // A panel still on the root is only raised to the top; one that was taken off is added
        // again.
        if (parent() == root_)
            root_->setChildIndex(self, root_->numChildren() - 1);
        else
            root_->addChild(self);
    }
    // Without a web view an earlier success no longer counts, so the loading animation runs again.
    // With one, a page already loaded shows at once.
    if (loader_ && !loader_->webView()) stat = STAT_NOT_COMMUNICATING;
    x = y = 0;
    if (stat != STAT_SUCCESS) showLoading(true);
    if (loader_) loader_->_start();
}

// The panel stays a child of the root, out of sight, so a later _start() can reuse it. The close
// button passes 0 as the flag.
void Appjisha::call_stop(int flag) {
    x = y = PARK;
    if (loader_) loader_->_stop();
    if (stopCallback_) stopCallback_(flag);
}

void Appjisha::onClose() {
    call_stop(0);
}

void Appjisha::_complete() {
    showLoading(false);
    stat = STAT_SUCCESS;
    x = y = 0;
    if (completeCallback_) completeCallback_();
}

// Any value but STAT_SUCCESS makes the next _start() show the loading animation again.
void Appjisha::_error() {
    stat = STAT_FAILURE;
    if (failedCallback_) failedCallback_();
}

void Appjisha::_remove() {
    closeSub_.reset();
    if (auto* p = parent()) p->removeChild(shared_from_this());
    if (loader_) loader_->_stop();
    completeCallback_ = nullptr;
    failedCallback_ = nullptr;
    stopCallback_ = nullptr;
}

void Appjisha::_chudan() {
    if (loader_) loader_->_chudan();
}

void Appjisha::_onActive() {
    if (loader_) loader_->_onActive();
}

} // namespace tovemarsh
