/*
 * Gathers stateless helpers for bitmaps, text tables, number formats, sharing and opening other
 * apps. Each call that needs the platform or the app's data looks up the current player or Main
 * afresh, and both may be absent, so the lookups are checked for null. The share calls all build
 * on shareText, and links leave through SysUtil.
 */
#include "common/MyUtil.hpp"

#include <array>
#include <cmath>

#include "Main.hpp"
#include "quillkit/utility/McUtil.hpp"
#include "quillkit/utility/Random.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/player.hpp"
#include "system/Utils/SysUtil.hpp"

// The old helpers call one another as they always did.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tovemarsh {

namespace {

// Null while no player is current; callers test the result before reaching for a device, clipboard
// or clock.
const rt::Ports* ports() {
    const rt::Player* player = rt::currentPlayer();
    return player ? &player->ports() : nullptr;
}

std::string apiHost() {
    const Main* main = Main::getInstance();
    return main ? main->domain : std::string();
}

// Keeps empty pieces and returns at least one piece: "a,,b" split at "," gives "a", "" and "b",
// and an empty text gives one empty piece. An empty separator returns the text whole, as searching
// for it would never move forward.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return {std::string(text)};
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        pieces.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + separator.size();
    }
}

// The pieces placed from `start` on, up to the first empty one; all with 0.
std::vector<std::string> placeFrom(std::vector<std::string> pieces, int start) {
    // With a start of 2, the pieces "a", "b", "", "c" become "", "", "a", "b": two empty places
    // first, and nothing after the gap. With 0, gaps and later pieces are kept.
    if (start <= 0) return pieces;
    std::vector<std::string> out(static_cast<std::size_t>(start));
    for (auto& piece : pieces) {
        if (piece.empty()) break;
        out.push_back(std::move(piece));
    }
    return out;
}

// Each unit stands four digits above the one before, beginning at ten thousand.
constexpr std::array<const char*, 5> kJapaneseUnits{"万", "億", "兆", "京", "垓"};
constexpr double kJapaneseLimit = 10000000000000000.0;
constexpr const char* kJapaneseBelowLimit = "9999999999999999";

} // namespace

std::shared_ptr<rt::BitmapData> MyUtil::createReSizeBitmapData(const std::shared_ptr<rt::BitmapData>& bitmap,
                                                               double scale) {
    if (!bitmap) return nullptr;
    // The new bitmap keeps the source's density and starts fully transparent, so see-through parts
    // of the source stay so. A null source gives null.
    auto out = std::make_shared<rt::BitmapData>(bitmap->width() * scale, bitmap->height() * scale,
                                                bitmap->density(), 0u);
    out->draw(*std::make_shared<rt::Bitmap>(bitmap, true), rt::Matrix::scaling(scale, scale));
    return out;
}

std::shared_ptr<rt::BitmapData> MyUtil::createReSizeBitmapDataFromClip(const rt::DisplayObject& clip,
                                                                       const rt::Rect& rect, double scale) {
    const rt::Player* player = rt::currentPlayer();
    // Without a player, or with a screen scale of zero or less, the density falls back to 1.
    const double density = player && player->screenScale() > 0 ? player->screenScale() : 1;
    // The fill is opaque black, so parts of the rectangle that the clip does not cover come out
    // black, not transparent.
    auto out =
        std::make_shared<rt::BitmapData>(rect.width * scale, rect.height * scale, density, 0xFF000000u);
    out->draw(clip, rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-rect.x, -rect.y));
    return out;
}

std::vector<std::string> MyUtil::textFieldToArray(const rt::TextField& field, std::string_view separator,
                                                  int start) {
    // Only the text as a whole is trimmed; spaces around inner separators stay in the pieces,
    // unlike in textFieldToArrayArray.
    return placeFrom(splitAt(quillkit::Str::trim(field.text()), separator), start);
}

std::vector<std::vector<std::string>> MyUtil::textFieldToArrayArray(const rt::TextField& field,
                                                                    std::string_view separator, int start1,
                                                                    int start2) {
    // The first start1 rows are left empty so that row numbers can begin there; a negative value
    // counts as 0.
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(std::max(0, start1)));
    // Rows end at CR; the field may report its line breaks as LF.
    for (const auto& line : splitAt(quillkit::Str::normalizeCRLF(field.text(), "\r"), "\r")) {
        const std::string row = quillkit::Str::trim(line);
        // With start1 above 0 the first blank line ends the table; with 0 a blank line still makes
        // a row. For example, "a,b", a blank line and "c" with both starts at 1 give an empty row
        // 0 and a row 1 of "", "a", "b".
        if (start1 > 0 && row.empty()) break;
        std::vector<std::string> cells;
        for (const auto& cell : splitAt(row, separator))
            cells.push_back(quillkit::Str::trim(cell));
        rows.push_back(placeFrom(std::move(cells), start2));
    }
    return rows;
}

int MyUtil::xGetRandom(int min, int max) {
    // Counts both ends, so 3 to 5 has a width of 3 and a draw of 0.99 gives 2 + 3 = 5. Working in
    // double keeps max - min from overflowing an int.
    const double width = static_cast<double>(max) - static_cast<double>(min) + 1;
    return static_cast<int>(std::trunc(quillkit::Random::next() * width)) + min;
}

bool MyUtil::checkJP() {
    const rt::Ports* p = ports();
    // False when there is no player, and for any language text other than exactly "ja".
    return p && p->device.language == "ja";
}

std::string MyUtil::trim(std::string_view text) {
    // Only spaces and line breaks are cut; tabs stay. A text made up of these alone ends with b
    // equal to e and returns empty.
    auto edge = [](char c) { return c == ' ' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = text.size();
    while (b < e && edge(text[b]))
        ++b;
    while (e > b && edge(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

void MyUtil::webOpen(const std::string& url) {
    SysUtil::openUrl(url);
}

std::string MyUtil::formatZero(double number, int width) {
    // Sign and fraction are taken apart from the whole digits, because the width counts only the
    // latter.
    const std::string text = quillkit::Str::numberText(std::fabs(number));
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point);
    // Too long a number loses its leading digits: -1234.5 at width 2 becomes "-34.5". A width of 0
    // or less cuts nothing.
    if (width > 0 && whole.size() > static_cast<std::size_t>(width))
        whole = whole.substr(whole.size() - static_cast<std::size_t>(width));
    return (number < 0 ? "-" : "") + quillkit::Str::padding(whole, width, "0") + fraction;
}

std::string MyUtil::numberFormat(double number) {
    return quillkit::Str::numberFormat(number);
}

std::string MyUtil::numberFormatJP(double number) {
    const std::string sign = number < 0 ? "-" : "";
    // The limit is written as the largest number below it, which a double
    // cannot hold: its digits are given as text.
    const std::string digits = number == kJapaneseLimit
                                   ? std::string(kJapaneseBelowLimit)
                                   : quillkit::Str::numberText(std::trunc(std::fabs(number)));
    std::string out;
    const std::size_t n = digits.size();
    // Walks from the highest digit and counts how many are still to come. For 123456789, 8 remain
    // after the "1" and 4 after the "5", which gives 1億2345万6789. Groups of zeros keep their
    // digits and unit, and past the fifth unit no further one is added.
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t rest = n - i - 1;
        // Before each group of four to the right, the unit of the groups it
        // leaves: 万 before the last four, 億 before the four before them...
        if (rest > 0 && rest % 4 == 0 && rest / 4 <= kJapaneseUnits.size())
            out += kJapaneseUnits[rest / 4 - 1];
    }
    return sign + out;
}

void MyUtil::meidoChange(rt::DisplayObject& clip, double lightness) {
    // Starts from a fresh transform and carries over only alpha, so repeated calls do not add up,
    // and any earlier tint of the clip is replaced.
    rt::ColorTransform ct;
    ct.alphaMultiplier = clip.colorTransform.alphaMultiplier;
    ct.alphaOffset = clip.colorTransform.alphaOffset;
    // Negative values darken towards black at -1, positive ones lighten towards white at 1. A
    // channel of 100 becomes 50 at -0.5, and 100 * 0.5 + 127.5 = 177.5 at 0.5.
    if (lightness < 0) {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 + lightness;
    } else {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - lightness;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 255 * lightness;
    }
    clip.colorTransform = ct;
}

std::string MyUtil::Han2Zen(std::string_view text) {
    std::string out;
    // Going byte by byte does not harm UTF-8 text, since the bytes of multi-byte characters never
    // fall in the range of the ASCII digits. Letters and signs stay as they are.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            out += quillkit::Str::halfToFull(std::string_view(&c, 1));
        else
            out += c;
    }
    return out;
}

std::vector<std::string> MyUtil::secToArray(double seconds) {
    // Written as a negation so that NaN also ends here, along with zero and negative times.
    if (!(seconds > 0)) return {"00", "00", "00"};
    const auto total = static_cast<long long>(std::floor(seconds));
    auto two = [](long long v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    // Hours, minutes, seconds: 3725.9 is floored to 3725 and gives "01", "02", "05". Hours do not
    // wrap, so 360000 seconds give "100".
    return {two(total / 3600), two(total / 60 % 60), two(total % 60)};
}

rt::Point MyUtil::getGlobalPoint(const rt::DisplayObject& object) {
    return quillkit::McUtil::globalPoint(&object);
}

void MyUtil::_review() {
    SysUtil::openReview();
}

void MyUtil::_line(const std::string& text) {
    // The share text holds line breaks and Japanese characters, so it must be encoded to fit in
    // the query.
    SysUtil::openUrl("https://" + apiHost() +
                     "/api_v1/line_ver2.php?in_msg=" + SysUtil::encode(shareText(text)));
}

void MyUtil::_fb(const std::string& message) {
    const Main* main = Main::getInstance();
    const int appId = main ? main->appID : 0;
    // The message goes out as given, without the app name and link that shareText adds for _line;
    // the app id is sent for the page instead.
    SysUtil::openUrl("https://" + apiHost() + "/api_v1/fb.php?app_id=" + std::to_string(appId) +
                     "&fb_ins=1&in_msg=" + SysUtil::encode(message));
}

void MyUtil::_line_kidou() {
    // A bare custom scheme asks the system for the app itself, not for a web page; the three calls
    // below work alike.
    SysUtil::openUrl("line://");
}

void MyUtil::_tw_kidou() {
    SysUtil::openUrl("twitter://");
}

void MyUtil::_fb_kidou() {
    SysUtil::openUrl("fb://");
}

void MyUtil::_insta_kidou() {
    SysUtil::openUrl("instagram://");
}

void MyUtil::_line_friend() {
    SysUtil::openLineFriend();
}

std::string MyUtil::shareText(const std::string& text) {
    const Main* main = Main::getInstance();
    const std::string appName = main ? main->appName : std::string();
    const std::string scheme = main ? main->scheme : std::string();
    std::string out = appName + "\n";
    // An empty text leaves out its line altogether, so the link follows directly under the app
    // name.
    if (!text.empty()) out += text + "\n";
    return out + "アプリ→https://" + apiHost() + "/" + scheme;
}

void MyUtil::setShare(rt::TextField& field, const std::string& text) {
    field.setText(shareText(text));
}

void MyUtil::copyShare(const rt::TextField& field) {
    const rt::Ports* p = ports();
    // Does nothing when there is no player or the platform offers no clipboard.
    if (p && p->clipboard) p->clipboard->setText(field.text());
}

double MyUtil::getElapsedTime(double previous) {
    // A negative earlier time yields 0 without asking the clock.
    if (previous < 0) return 0;
    const rt::Ports* p = ports();
    const double now = p && p->clock ? p->clock->nowMs() : 0;
    // Never negative: a clock that went back, or a missing one read as 0, gives 0. From 1000 to
    // 1500 it gives 500 milliseconds.
    return std::max(0.0, now - previous);
}

} // namespace tovemarsh
