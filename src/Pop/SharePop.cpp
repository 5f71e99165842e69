/*
 * Composes a stage's share text and picture, previews them and keeps them for the owner to hand
 * on. Open takes the stage number first, then makeShareData fills shareStr and bmp, which
 * GetString and GetImage return. The background handler and play_loop report the player's choice
 * in bits, and Closed raises isClosed.
 */
#include "Pop/SharePop.hpp"

#include "Main.hpp"
#include "Pop/CardParts.hpp"
#include "button/ButtonBase.hpp"
#include "lib/BitmapDataMaster.hpp"
#include "lib/Pro.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Str.hpp"
#include "system/AdManager.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// In the holder's coordinates, centred across its origin: -230 + 460 = 230.
constexpr rt::Rect kTextBox{-230, 90, 460, 150};

} // namespace

SharePop::SharePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    rt::DisplayObjectContainer* holder = this;
    if (findFrame()) holder = frame.get();
    shareText_ = cardField(*holder, "_shareText", kTextBox, 22, 0x211d33);
    shareImage_ = cardClip(*holder, "_shareImage");
    // Outside the lists that the base switches: they stay usable while the
    // pop-up animates.
    if (frame) {
        close_ = frame->child<ButtonBase>("_closeButton");
        link_ = frame->child<ButtonBase>("_linkButton");
        bg_ = frame->getChildByName("_bg");
    }
    // The background may lie beside the frame instead of in it.
    if (!bg_) bg_ = getChildByName("_bg");
    if (bg_ && main && main->myClickManager)
        main->myClickManager->addEventListener(bg_,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
    // A missing part is logged and the pop-up goes on with the rest.
    if (!close_ || !link_ || !bg_)
        quillkit::Log::logError(CLASS_NAME, "共有ポップアップの部品が足りません。");
    addFrameScript(FRAME_OPENED, [this] { stop(); });
    addFrameScript(FRAME_HIDDEN, [this] {
        stop();
        visible = false;
    });
}

SharePop::~SharePop() {
    *alive_ = false;
}

// Reads stNum, so Open sets it first. Stage 7 titled X gives the line STAGE 07 X.
void SharePop::makeShareData() {
    const std::string title = cardTitle(main, stNum, CLASS_NAME);
    const std::string stageLine = "STAGE " + quillkit::Str::zeroPadding(stNum, 2) + " " + title;
    const std::string link =
        main ? "https://" + main->domain + "/" + main->push_app_id : std::string("https://");
    const std::string appName = main ? main->appName : std::string();
    shareStr = "\n" + std::string(SHARE_LEAD) + appName + "\n" + stageLine + "\n" + LINK_LEAD + link;
    shareText_->setText(shareStr);

    // The picture at its own size, centred on the holder's origin.
    shareImage_->removeChildren();
    shareImage_->scaleX = 1;
    shareImage_->scaleY = 1;
    const std::string picName = "RESULT_" + title;
    bmp = main && main->bitmapDataMaster ? main->bitmapDataMaster->GetBmp(picName) : nullptr;
    if (!bmp || bmp->width() <= 0 || bmp->height() <= 0) {
        // An empty picture counts as none: GetImage then returns null, while the text is kept.
        bmp = nullptr;
        quillkit::Log::logError(CLASS_NAME, "共有の絵 " + picName + " がありません。");
        return;
    }
    auto picture = std::make_shared<rt::Bitmap>(bmp);
    picture->name = picName;
    // A picture 601 wide starts at -300.5; dividing by 2.0 keeps the half pixel.
    picture->x = -bmp->width() / 2.0;
    picture->y = -bmp->height() / 2.0;
    shareImage_->addChild(picture);
}

void SharePop::Open() {
    stNum = main && main->pro ? main->pro->GetStageNum() : 0;
    makeShareData();
    // Not put back on closing; ResultPop::ShowRec is there for that.
    if (main && main->adManager) main->adManager->closeRectan();
    BasePop::Open();
}

void SharePop::Closed() {
    // Stays up until the owner lowers it; reopening does not.
    isClosed = true;
    BasePop::Closed();
}

void SharePop::play_loop() {
    BasePop::play_loop();
    if (cardClicked(close_.get())) onButtonFlag |= BIT_CLOSE;
    if (cardClicked(link_.get())) onButtonFlag |= BIT_SHARE;
}

} // namespace tovemarsh
