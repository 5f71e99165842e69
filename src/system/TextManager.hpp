// Reads the game's text tables from the install folder ("textfile/" + name)
// and hands their text out by file name. The files are read when added, so
// both tables are there before the first scene is built.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Files;
}

namespace tovemarsh {

// One text file: its name, its text once read, and whether it was read.
class TextLoader {
public:
    TextLoader(rt::Files* files, std::string fileName);

    // The text, "" until it is read.
    std::string getText() const { return loaded_ ? text_ : std::string(); }
    void clearText() { text_.clear(); }
    bool loaded() const { return loaded_; }
    // Missing, unreadable or empty: the file gives the game nothing to play.
    bool failed() const { return failed_; }

    const std::string fileName;

private:
    std::string text_;
    bool loaded_ = false;
    bool failed_ = false;
};

class TextManager {
public:
    static constexpr const char* kFolder = "textfile/";

    explicit TextManager(rt::Files* files);

    void addFile(const std::string& fileName);
    std::string getLoadText(const std::string& fileName) const;
    void clearAllText();
    // The path of the first added file that could not be read, if any.
    std::optional<std::string> failedFile() const;

private:
    rt::Files* files_;
    std::map<std::string, std::unique_ptr<TextLoader>> loaders_;
    std::vector<std::string> order_;
};

} // namespace tovemarsh
