/*
 * Reads each text table in the loader's constructor and keeps the result, so handing the text out
 * later costs no file access. The manager owns the loaders in a map by name and keeps the order of
 * adding beside it, which the search for the first failure follows.
 */
#include "system/TextManager.hpp"

#include <utility>

#include "quillkit/utility/Str.hpp"
#include "runtime/files.hpp"

namespace tovemarsh {

TextLoader::TextLoader(rt::Files* files, std::string name)
    : fileName(std::move(name)) {
    std::optional<std::string> content;
    if (files) content = files->readText(files->installDir() / TextManager::kFolder / fileName);
    if (!content) {
        failed_ = true;
        return;
    }
    text_ = quillkit::Str::trimLineBreaks(quillkit::Str::normalizeCRLF(*content));
    loaded_ = true;
    failed_ = text_.empty();
}

TextManager::TextManager(rt::Files* files)
    : files_(files) {}

void TextManager::addFile(const std::string& fileName) {
    // A name added twice is read again and replaces its loader, but keeps its first place in
    // order_.
    if (!loaders_.count(fileName)) order_.push_back(fileName);
    loaders_[fileName] = std::make_unique<TextLoader>(files_, fileName);
}

std::string TextManager::getLoadText(const std::string& fileName) const {
    auto it = loaders_.find(fileName);
    return it == loaders_.end() ? std::string() : it->second->getText();
}

void TextManager::clearAllText() {
    for (auto& [name, loader] : loaders_)
        loader->clearText();
}

std::optional<std::string> TextManager::failedFile() const {
    for (const auto& name : order_) {
        if (loaders_.at(name)->failed()) return std::string(kFolder) + name;
    }
    return std::nullopt;
}

} // namespace tovemarsh
