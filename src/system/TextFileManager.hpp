// The framework's loader of a list of text files with progress and
// completion callbacks. The game reads its two tables through TextManager
// and builds none of these; they stay part of the framework.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/events.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

// One file of the list, read from dir + fileName as UTF-8 text at the next
// tick after it is built.
class TextFileLoader : public SystemBaseClass {
public:
    using Completion = std::function<void(const std::string& fileName, const std::string& text)>;

    TextFileLoader(std::string fileName, Completion completionCallback = nullptr,
                   std::string dir = "textfile/", bool convertLineBreaks = false,
                   bool enableDebugLog = false);
    ~TextFileLoader() override;

    void dispose() override;

    std::string fileName;
    std::optional<std::string> text; // none until read
    bool isLoaded = false;
    Completion additionalCompletionHandler;

private:
    void completeListener(std::optional<std::string> content);

    Completion completion_;
    bool convertLineBreaks_;
    rt::Subscription reading_;
};

class TextFileManager : public SystemBaseClass {
public:
    using Progress = std::function<void(int total, int loaded)>;
    using Texts = std::vector<std::pair<std::string, std::string>>;
    using Completion = std::function<void(const Texts& texts)>;

    explicit TextFileManager(std::string dir = "textfile/", bool convertLineBreaks = false,
                             bool enableDebugLog = false);
    ~TextFileManager() override;

    void setProgressCallback(Progress callback) { progress_ = std::move(callback); }
    void setCompletionCallback(Completion callback) { completion_ = std::move(callback); }
    void load(const std::vector<std::string>& fileNames);
    void dispose() override;

private:
    void fileLoadedCallback(const std::string& fileName);

    std::string dir_;
    bool convertLineBreaks_;
    bool loading_ = false;
    std::vector<std::unique_ptr<TextFileLoader>> loaders_;
    Progress progress_;
    Completion completion_;
};

} // namespace tovemarsh
