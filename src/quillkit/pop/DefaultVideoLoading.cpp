/*
 * Fits the library clip to the base overlay by looking up its children by name and choosing the
 * face for the language. create() is the entry that copes with a library lacking the clip.
 */
#include "quillkit/pop/DefaultVideoLoading.hpp"

#include <utility>

#include "quillkit/core/Log.hpp"

namespace quillkit {

DefaultVideoLoading::DefaultVideoLoading(const rt::Library& library,
                                         std::shared_ptr<const rt::ClipSymbol> symbol,
                                         const std::string& language)
    : BaseVideoLoading(library, std::move(symbol), 320, 560, language) {
    // A missing child arrives as null, which the base accepts: setBgColor() then only warns, and
    // no cancel subscription is made.
    setBackground(getChildByName("bg"));
    setCancelButton(getChildByName("cancelButton"));
    popBase_ = child<rt::MovieClip>("popBase");
    if (popBase_) {
        // Every language other than "ja" gets the English face.
        popBase_->gotoAndStop(language == "ja" ? LABEL_JA : LABEL_EN);
        // The face's words lie over the cancel button and let its press through.
        popBase_->mouseEnabled = false;
        popBase_->mouseChildren = false;
    }
    // Holds the loading animation still until show() plays it.
    stop();
}

std::shared_ptr<DefaultVideoLoading> DefaultVideoLoading::create(const rt::Library& library,
                                                                 const std::string& lang) {
    std::shared_ptr<const rt::ClipSymbol> symbol = library.clipSymbol(SYMBOL);
    if (!symbol) {
        Log::logWarning(CLASS_NAME, "create() @ 動画読み込み中のクリップがないため、空の画面を使います。");
        // A symbol with nothing but a name keeps the returned overlay non-null, so show(), close()
        // and isCancel() work as usual with nothing to see.
        auto blank = std::make_shared<rt::ClipSymbol>();
        blank->name = SYMBOL;
        symbol = std::move(blank);
    }
    return std::make_shared<DefaultVideoLoading>(library, std::move(symbol), lang);
}

} // namespace quillkit
