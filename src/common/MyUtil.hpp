// Older helpers of the app, most of them kept for code that predates the
// newer helpers they point to (Str, McUtil, SysUtil, Random).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/geom.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class MyUtil {
public:
    // A transparent picture of the scaled size with the picture drawn
    // scaled into it.
    [[deprecated]] static std::shared_ptr<rt::BitmapData>
    createReSizeBitmapData(const std::shared_ptr<rt::BitmapData>& bitmap, double scale);
    // A rectangle of an object, moved to the origin and scaled, drawn into an
    // opaque black picture of the scaled size.
    [[deprecated]] static std::shared_ptr<rt::BitmapData>
    createReSizeBitmapDataFromClip(const rt::DisplayObject& clip, const rt::Rect& rect, double scale);

    // The field's text trimmed and split at the separator: with start 0 all
    // pieces; else the pieces placed from index `start` on (the places before
    // it empty), up to the first empty piece.
    static std::vector<std::string> textFieldToArray(const rt::TextField& field, std::string_view separator,
                                                     int start = 1);
    // The same in two levels: rows split at CR, cells at the separator.
    static std::vector<std::vector<std::string>> textFieldToArrayArray(const rt::TextField& field,
                                                                       std::string_view separator,
                                                                       int start1 = 1, int start2 = 1);

    // A whole number from min to max inclusive, each equally likely.
    static int xGetRandom(int min, int max);
    // The platform's language is Japanese.
    static bool checkJP();
    // Spaces, line feeds and carriage returns removed at both ends.
    [[deprecated("use Str::trim")]] static std::string trim(std::string_view text);
    [[deprecated("use SysUtil::openUrl")]] static void webOpen(const std::string& url);
    // The last `width` digits of the whole part with zeros in front, the
    // sign before them and the fraction after.
    [[deprecated("use Str::zeroPadding")]] static std::string formatZero(double number, int width);
    [[deprecated("use Str::numberFormat")]] static std::string numberFormat(double number);
    // Groups of four digits marked with 万, 億, 兆, 京 and 垓.
    static std::string numberFormatJP(double number);
    // Lightness from -1 (black) through 0 to 1 (white); alpha stays.
    static void meidoChange(rt::DisplayObject& clip, double lightness);
    [[deprecated("use Str::halfToFull")]] static std::string Han2Zen(std::string_view text);
    [[deprecated("use Str::secToTimeString")]] static std::vector<std::string> secToArray(double seconds);
    [[deprecated("use McUtil::globalPoint")]] static rt::Point
    getGlobalPoint(const rt::DisplayObject& object);

    // Pages and apps.
    [[deprecated("use SysUtil::openReview")]] static void _review();
    [[deprecated]] static void _line(const std::string& text);
    [[deprecated]] static void _fb(const std::string& message);
    [[deprecated]] static void _line_kidou();
    [[deprecated]] static void _tw_kidou();
    [[deprecated]] static void _fb_kidou();
    [[deprecated]] static void _insta_kidou();
    [[deprecated("use SysUtil::openLineFriend")]] static void _line_friend();

    // The share text (the app name, the text when not empty, and the store
    // link) into a field, and a field's text onto the clipboard.
    static std::string shareText(const std::string& text);
    static void setShare(rt::TextField& field, const std::string& text);
    static void copyShare(const rt::TextField& field);

    // Milliseconds from the clock time `previous` to now, never below 0.
    [[deprecated]] static double getElapsedTime(double previous);
};

} // namespace tovemarsh
