/*
 * Works out platform, system version and hardware model from two texts, the system's and the
 * manufacturer's. The texts are read once from the current player or set by setPlatformTexts(),
 * and the answers are derived from them on demand and cached in one shared State. The queries
 * build on each other: osName() decides the platform, isIpad() and osVersion() depend on it, and
 * the notch and island answers go through hardware().
 */
#include "quillkit/utility/Device.hpp"

#include <exception>
#include <vector>

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/IosHardware.hpp"
#include "runtime/player.hpp"

namespace quillkit {

namespace {

constexpr const char* kClassName = "Device";
constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";

// The texts and the cached answers; an empty text is an answer not yet
// worked out.
struct State {
    bool textsRead = false;
    std::string os;
    std::string manufacturer;
    std::string platform;
    // Set only by osName(), so it means nothing until the platform has been worked out.
    bool ipad = false;
    std::string version;
    std::string model;
    std::string notch;
    std::string island;
};

State& state() {
    static State s;
    return s;
}

void readTexts() {
    State& s = state();
    if (s.textsRead) return;
    // Marked as read before the player is looked up, so without a current player both texts stay
    // empty and osName() answers OTHER.
    s.textsRead = true;
    if (const rt::Player* player = rt::currentPlayer()) {
        s.os = player->ports().device.os;
        s.manufacturer = player->ports().device.manufacturer;
    }
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Two blanks in a row give an empty word between them, and an empty text gives one empty word, so
// the result is never empty.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) return words;
        start = blank + 1;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first piece of `text` that is `prefix`, digits, a comma and digits.
std::optional<std::string> findIdentifier(const std::string& text, const std::string& prefix) {
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        std::size_t p = at + prefix.size();
        while (p < text.size() && isDigit(text[p]))
            ++p;
        // A prefix without the number and comma is passed over and the search goes on one
        // character later. In "iPhone OS 17.5 iPhone14,2" the first "iPhone" is followed by a
        // blank, so the result is "iPhone14,2".
        if (p >= text.size() || text[p] != ',') continue;
        ++p;
        while (p < text.size() && isDigit(text[p]))
            ++p;
        return text.substr(at, p - at);
    }
    return std::nullopt;
}

std::string yesNo(bool b) {
    return b ? kYes : kNo;
}

std::string orNothing(const std::optional<std::string>& s) {
    return s ? *s : "(none)";
}

} // namespace

void Device::setPlatformTexts(std::string os, std::string manufacturer) {
    State& s = state();
    // Clears every cached answer along with the texts; otherwise answers derived from the old
    // texts would remain.
    s = State{};
    s.textsRead = true;
    s.os = std::move(os);
    s.manufacturer = std::move(manufacturer);
}

const std::string& Device::osText() {
    readTexts();
    return state().os;
}

const std::string& Device::manufacturerText() {
    readTexts();
    return state().manufacturer;
}

std::string Device::osName() {
    State& s = state();
    if (!s.platform.empty()) return s.platform;
    const std::string& os = osText();
    const std::string& maker = manufacturerText();
    // The manufacturer's text decides for iOS and Android, and the system's text is consulted only
    // for Windows and to tell an iPad from other iOS devices.
    if (contains(maker, "iOS")) {
        s.platform = IOS;
        if (contains(os, "iPadOS")) s.ipad = true;
    } else if (contains(maker, "Android")) {
        s.platform = ANDROID;
    } else if (contains(os, "Windows")) {
        s.platform = WINDOWS;
    } else {
        s.platform = OTHER;
    }
    return s.platform;
}

bool Device::isIos() {
    return osName() == IOS;
}

bool Device::isAndroid() {
    return osName() == ANDROID;
}

bool Device::isWindows() {
    return osName() == WINDOWS;
}

bool Device::isIpad() {
    // isIos() has to run first, since it calls osName(), which fills in the ipad flag.
    return isIos() && state().ipad;
}

std::optional<std::string> Device::osVersion() {
    State& s = state();
    if (!s.version.empty()) return s.version;
    try {
        std::size_t word = 0; // 1-based; 0: no version on this platform
        // An iPad also counts as iOS, so it must be tested before isIos(). "Windows 11" has its
        // version in the second word, "iPhone OS 17.5" in the third.
        if (isIpad() || isWindows())
            word = 2;
        else if (isIos())
            word = 3;
        if (word == 0) {
            // Android and other platforms get the text "-1", which is cached like a real version.
            s.version = "-1";
            return s.version;
        }
        const std::vector<std::string> words = splitAtBlanks(osText());
        // Too few words give no answer and cache nothing, so the next call tries again.
        if (words.size() < word) return std::nullopt;
        s.version = words[word - 1];
        // An empty word (two blanks in a row) is no answer either.
        if (s.version.empty()) return std::nullopt;
        return s.version;
    } catch (const std::exception& e) {
        Log::logError(kClassName, "OS バージョンの取得に失敗。");
        Log::logError(kClassName, e.what());
        s.version = "-1";
        return s.version;
    }
}

std::optional<std::string> Device::hardware() {
    if (!isIos()) return std::nullopt;
    State& s = state();
    if (s.model.empty()) {
        // The prefix follows the device kind, so an iPad is searched for "iPad" and every other
        // iOS device for "iPhone". With no identifier in the text, the model becomes
        // IosHardware::Unknown.
        const auto id = findIdentifier(osText(), isIpad() ? "iPad" : "iPhone");
        s.model = id ? IosHardware::find(*id) : IosHardware::Unknown;
    }
    return s.model;
}

bool Device::hasNotch() {
    if (!isIos()) return false;
    State& s = state();
    // The answer is kept as "yes" or "no" because a plain bool could not also say "not worked out
    // yet". Reading *hardware() is allowed here because it returns a value whenever isIos() is
    // true.
    if (s.notch.empty()) s.notch = yesNo(IosHardware::hasNotch(*hardware()));
    return s.notch == kYes;
}

bool Device::hasDynamicIsland() {
    if (!isIos()) return false;
    State& s = state();
    if (s.island.empty()) s.island = yesNo(IosHardware::hasDynamicIsland(*hardware()));
    return s.island == kYes;
}

void Device::INFO() {
    const std::string frame = "--------------------------------";
    // Building this list calls every query, so it also fills their caches. It is complete before
    // the first frame line is written, so an error logged by osVersion() appears above the block
    // and not inside it.
    const std::vector<std::pair<std::string, std::string>> lines{
        {"VERSION", VERSION},
        {"osName", osName()},
        {"isIos", yesNo(isIos())},
        {"isAndroid", yesNo(isAndroid())},
        {"isWindows", yesNo(isWindows())},
        {"isIpad", yesNo(isIpad())},
        {"osVersion", orNothing(osVersion())},
        {"hardware", orNothing(hardware())},
        {"hasNotch", yesNo(hasNotch())},
        {"hasDynamicIsland", yesNo(hasDynamicIsland())},
        {"os", osText()},
        {"manufacturer", manufacturerText()},
    };
    Log::logInfo(kClassName, frame);
    for (const auto& [label, value] : lines)
        Log::logInfo(kClassName, label + ": " + value);
    Log::logInfo(kClassName, frame);
}

} // namespace quillkit
