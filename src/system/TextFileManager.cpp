/*
 * Loads a list of files with one TextFileLoader each and gathers the results. The loaders report
 * back through fileLoadedCallback, which recounts them and hands over all texts when the last is
 * in.
 */
#include "system/TextFileManager.hpp"

#include "Main.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/files.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

TextFileLoader::TextFileLoader(std::string file, Completion completionCallback, std::string dir,
                               bool convertLineBreaks, bool enableDebugLog)
    : SystemBaseClass("TextFileLoader", enableDebugLog)
    , fileName(std::move(file))
    , completion_(std::move(completionCallback))
    , convertLineBreaks_(convertLineBreaks) {
    // Without an application object nothing is scheduled, and the loader never completes.
    Main* m = main ? main : Main::getInstance();
    if (!m) return;
    rt::Files* files = m->player().ports().files;
    std::filesystem::path path = files ? files->installDir() / dir / fileName : std::filesystem::path();
    // Read as the platform's file reader does: the content arrives later.
    reading_ = m->player().callLater(
        0, [this, files, path] { completeListener(files ? files->readText(path) : std::nullopt); });
}

TextFileLoader::~TextFileLoader() = default;

void TextFileLoader::completeListener(std::optional<std::string> content) {
    reading_.reset();
    // A file that cannot be read never completes.
    if (!content) return;
    logDebug("completeListener()");
    std::string t = std::move(*content);
    if (convertLineBreaks_) t = quillkit::Str::trimLineBreaks(quillkit::Str::normalizeCRLF(t));
    text = t;
    // Set before the callbacks, because the manager counts these flags inside fileLoadedCallback.
    isLoaded = true;
    // Moved to a local so that the completion runs at most once and clearing the member cannot
    // destroy it during the call.
    auto done = std::move(completion_);
    completion_ = nullptr;
    if (done) done(fileName, *text);
    if (additionalCompletionHandler) additionalCompletionHandler(fileName, *text);
}

void TextFileLoader::dispose() {
    // Drops a read still pending, so that no content arrives after dispose.
    reading_.reset();
    fileName.clear();
    text.reset();
    completion_ = nullptr;
    additionalCompletionHandler = nullptr;
    SystemBaseClass::dispose();
}

TextFileManager::TextFileManager(std::string dir, bool convertLineBreaks, bool enableDebugLog)
    : SystemBaseClass("TextFileManager", enableDebugLog)
    , dir_(std::move(dir))
    , convertLineBreaks_(convertLineBreaks) {}

TextFileManager::~TextFileManager() = default;

void TextFileManager::load(const std::vector<std::string>& fileNames) {
    if (loading_) {
        logWarning("startLoadingFiles() @ 既に読み込み処理が実行中です。");
        return;
    }
    logDebug("startLoadingFiles() @ ファイルの読み込みを開始。");
    loading_ = true;
    // Results of an earlier load are dropped here. The reads arrive in a later tick, so the list
    // is full before the first callback counts it.
    loaders_.clear();
    for (const auto& file : fileNames) {
        loaders_.push_back(std::make_unique<TextFileLoader>(
            file, [this](const std::string& done, const std::string&) { fileLoadedCallback(done); }, dir_,
            convertLineBreaks_, isEnabledDebugLog));
    }
}

void TextFileManager::fileLoadedCallback(const std::string& fileName) {
    // Three files give progress (3, 1), (3, 2) and (3, 3), then the completion.
    int total = static_cast<int>(loaders_.size());
    int loaded = 0;
    for (const auto& l : loaders_)
        loaded += l->isLoaded;
    logDebug("fileLoadedCallback() @ 読み込み完了。fileName: " + fileName +
             ", loaded: " + std::to_string(loaded) + "/" + std::to_string(total));
    if (loaded < total) {
        if (progress_) progress_(total, loaded);
        return;
    }
    loading_ = false;
    if (progress_) progress_(total, total);
    // Texts come in the order of the request, whichever file arrived first.
    Texts texts;
    for (const auto& l : loaders_)
        texts.emplace_back(l->fileName, l->text.value_or(""));
    if (completion_) completion_(texts);
}

void TextFileManager::dispose() {
    // A repeated call does nothing. Loaders are disposed before they are destroyed, which cancels
    // their pending reads.
    if (isDisposed) return;
    for (auto& l : loaders_)
        l->dispose();
    loaders_.clear();
    progress_ = nullptr;
    completion_ = nullptr;
    SystemBaseClass::dispose();
}

} // namespace tovemarsh
