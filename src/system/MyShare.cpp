/*
 * Hands a text, a picture file and a link to the share extension and ties the app's pause to the
 * outcome. shareStrImage sets sheetOpen_ and deactivates MainShori before the call; endPause lifts
 * the pause, either at once when the answer is not true or later when onStatus receives the closed
 * event. The constructor settles whether the platform is supported; without support a request is
 * logged and dropped before the pause begins.
 */
#include "system/MyShare.hpp"

#include "Main.hpp"
#include "runtime/player.hpp"
#include "runtime/render.hpp"
#include "system/MainShori.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kUnsupported = "この端末はサポートされていません。";

} // namespace

MyShare::MyShare(bool enableDebugLog)
    : SystemBaseClass(CLASS_NAME, enableDebugLog) {
    rt::ExtensionPort* port = main ? main->player().ports().extensions : nullptr;
    if (port) ext_ = port->open(EXTENSION_ID);
    const std::string extVersion = ext_ ? rt::extText(ext_->call(callName(CALL_VERSION))) : std::string();
    logInfo("MyShare() @ version: " + std::string(VERSION) +
            ", extension: " + (extVersion.empty() ? std::string("none") : extVersion));
    // Init comes before the support query, and the status handler is attached only after a
    // positive answer.
    if (ext_) ext_->call(callName(CALL_INIT));
    isSupportedPlatform = ext_ && rt::extBool(ext_->call(callName(CALL_IS_SUPPORTED)));
    if (!isSupportedPlatform) {
        logInfo(kUnsupported);
        return;
    }
    ext_->setStatusHandler([this](const rt::ExtStatus& s) { onStatus(s); });
}

// The handler captured `this`, so it is taken off before the members go.
MyShare::~MyShare() {
    if (ext_) ext_->setStatusHandler({});
}

std::string MyShare::callName(const char* operation) {
    return std::string(EXTENSION_ID) + "." + operation;
}

// Completed, cancelled and failed change nothing by themselves; only the
// closing of the sheet, which follows each of them, ends the pause.
void MyShare::onStatus(const rt::ExtStatus& status) {
    logDebug("shareHandler() @ type: " + status.code + ", " + status.level);
    if (status.code == EVENT_CLOSED) endPause();
}

std::optional<std::filesystem::path> MyShare::writeImage(const rt::BitmapData& img) const {
    const rt::BitmapData::Pixels* pixels = img.pixels();
    if (!main || !pixels || pixels->width <= 0 || pixels->height <= 0) return std::nullopt;
    // The name is fixed, so a later share writes to the same path.
    const std::filesystem::path file = main->player().ports().storageDir / IMAGE_FILE;
    if (!rt::writePng(*pixels, file.string())) return std::nullopt;
    return file;
}

void MyShare::shareStrImage(const std::string& msg, std::shared_ptr<rt::BitmapData> img,
                            std::optional<std::string> url) {
    logDebug("shareStrImage() @ msg: " + msg);
    logDebug(std::string("shareStrImage() @ img: ") + (img ? "あり" : "null"));
    logDebug("shareStrImage() @ url: " + url.value_or("null"));
    if (!isSupportedPlatform || !ext_) {
        logInfo(kUnsupported);
        return;
    }
    // A picture that cannot be handed over leaves the text and the link.
    rt::ExtValue image;
    if (img) {
        if (auto file = writeImage(*img))
            image = file->string();
        else
            logWarning("shareStrImage() @ 画像を書き出せないため、画像なしでシェアします。");
    }
    rt::ExtValue link;
    if (url) link = *url;

    // The app's own pause: the system's resume is ignored until it ends.
    sheetOpen_ = true;
    if (MainShori* shori = MainShori::instance()) shori->deactivate();
    const rt::ExtValue answer = ext_->call(callName(CALL_SHARE), {msg, image, link});
    // Anything but true means no sheet: the answer's text is logged and the pause ends here
    // instead of waiting for a closed event.
    if (rt::extBool(answer)) return;
    const std::string message = rt::extText(answer);
    logError("toShare でERROR発生: " +
             (message.empty() ? std::string("共有シートを開けませんでした。") : message));
    endPause();
}

void MyShare::endPause() {
    // A failed call and a closed event can both lead here; the flag lets the first through, so
    // activate runs once for one pause.
    if (!sheetOpen_) return;
    sheetOpen_ = false;
    if (MainShori* shori = MainShori::instance()) shori->activate();
}

} // namespace tovemarsh
