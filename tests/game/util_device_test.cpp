/*
 * Checks how a device is recognised, from the raw hardware identifier up to the answers the game
 * asks for. The table tests look identifiers up in IosHardware and pass the resulting model on to
 * the notch and island checks. The platform tests give Device an operating system text and a
 * manufacturer, then read back name, version, hardware and screen shape. Device keeps those two
 * texts as shared static state, so setPlatformTexts has to come before the answers are read, and
 * each case replaces what the previous one left.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/common/device.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "quillkit/utility/IosHardware.hpp"

using quillkit::Device;
using quillkit::IosHardware;

namespace {

// One lookup: the identifier goes in, and the model with its two screen flags is expected back.
struct ModelCase {
    const char* identifier;
    const char* model;
    // Independent of island: the iPhone 14 Pro rows expect both flags, the iPhone 15 rows only the
    // island, and the iPhone 14 only the notch.
    bool notch;
    bool island;
};

// The rows that decide the two model lists, the phones either side of them,
// and a spread of iPads.
const ModelCase kModels[] = {
    {"iPhone16,2", "iphone_15_pro_max", false, true},
    {"iPhone16,1", "iphone_15_pro", false, true},
    {"iPhone15,5", "iphone_15_plus", false, true},
    {"iPhone15,4", "iphone_15", false, true},
    {"iPhone15,3", "iphone_14_pro_max", true, true},
    {"iPhone15,2", "iphone_14_pro", true, true},
    {"iPhone14,8", "iphone_14_plus", true, false},
    {"iPhone14,7", "iphone_14", true, false},
    {"iPhone14,6", "iphone_se_3rd", false, false},
    {"iPhone14,5", "iphone_13", true, false},
    {"iPhone14,4", "iphone_13_mini", true, false},
    {"iPhone13,1", "iphone_12_mini", true, false},
    {"iPhone12,8", "iphone_se_2nd", false, false},
    {"iPhone11,8", "iphone_xr", true, false},
    {"iPhone11,6", "iphone_xs_max", true, false},
    {"iPhone11,4", "iphone_xs_max", true, false},
    {"iPhone10,6", "iphone_x", true, false},
    {"iPhone10,3", "iphone_x", true, false},
    {"iPhone10,5", "iphone_8_plus", false, false},
    {"iPhone8,4", "iphone_se", false, false},
    {"iPhone7,2", "iphone_6", false, false},
    {"iPhone7,1", "iphone_6_plus", false, false},
    {"iPhone2,1", "iphone_3gs", false, false},
    {"iPhone1,2", "iphone_3g", false, false},
    {"iPad14,6", "ipad_pro_12.9_6th", false, false},
    {"iPad14,1", "ipad_mini_6th", false, false},
    {"iPad13,19", "ipad_10th", false, false},
    {"iPad13,18", "ipad_10th", false, false},
    {"iPad13,11", "ipad_pro_12.9_5th", false, false},
    {"iPad13,8", "ipad_pro_12.9_5th", false, false},
    {"iPad13,4", "ipad_pro_11_3rd", false, false},
    {"iPad8,12", "ipad_pro_12.9_4th", false, false},
    {"iPad7,3", "ipad_pro_10.5_1st", false, false},
    {"iPad6,4", "ipad_pro_9.7_1st", false, false},
    {"iPad5,3", "ipad_air_2", false, false},
    {"iPad2,5", "ipad_mini_1st", false, false},
    {"iPad1,1", "ipad_1st", false, false},
    // Not in the table: a newer phone, a near miss, nothing.
    {"iPhone17,1", "unknown", false, false},
    {"iphone15,2", "unknown", false, false},
    {"iPhone15,2 ", "unknown", false, false},
    {"", "unknown", false, false},
};

} // namespace

TEST(IosHardwareTable, IdentifiersGiveTheirModelAndScreenShape) {
    for (const auto& c : kModels) {
        // The match is exact. A lower-case "iphone15,2" or one with a trailing space gives
        // "unknown", and that value then goes through the two shape checks as well, which must
        // answer false for it.
        const auto model = IosHardware::find(c.identifier);
        EXPECT_EQ(model, c.model) << c.identifier;
        EXPECT_EQ(IosHardware::hasNotch(model), c.notch) << c.identifier;
        EXPECT_EQ(IosHardware::hasDynamicIsland(model), c.island) << c.identifier;
    }
}

TEST(IosHardwareTable, EveryIdentifierOnceAndEveryModelReached) {
    std::set<std::string_view> identifiers, iPhoneModels, iPadModels;
    int iPhones = 0, iPads = 0;
    for (const auto& row : IosHardware::rows()) {
        // insert reports false in second when the identifier is already in the set, which is how a
        // duplicate row is caught.
        EXPECT_TRUE(identifiers.insert(row.identifier).second) << row.identifier;
        // Looking each row up again proves that no earlier row hides it.
        EXPECT_EQ(IosHardware::find(row.identifier), row.model);
        // Unknown is kept for failed lookups; a row carrying it could not be told from a miss.
        EXPECT_NE(row.model, IosHardware::Unknown);
        // An identifier that does not begin with "iPhone" is counted as an iPad, and the prefix
        // check on its model then fails for a row of some other kind.
        if (row.identifier.starts_with("iPhone")) {
            ++iPhones;
            iPhoneModels.insert(row.model);
            EXPECT_TRUE(row.model.starts_with("iphone_")) << row.identifier;
        } else {
            ++iPads;
            iPadModels.insert(row.model);
            EXPECT_TRUE(row.model.starts_with("ipad_")) << row.identifier;
        }
    }
    // Adding a row to the table means raising these totals. There are fewer models than
    // identifiers because several identifiers can share one: "iPhone10,3" and "iPhone10,6" are
    // both "iphone_x".
    EXPECT_EQ(iPhones, 52);
    EXPECT_EQ(iPads, 81);
    EXPECT_EQ(iPhoneModels.size(), 41u);
    EXPECT_EQ(iPadModels.size(), 33u);
}

namespace {

// The first two fields are what the platform reports; the rest are the answers expected from
// Device.
struct PlatformCase {
    const char* os;
    const char* manufacturer;
    const char* name;
    bool ipad;
    // Three outcomes are told apart: a version such as "17.2", the text "-1" where the words
    // suffice but no version is given for that system, as with "Android 14", and no value when the
    // text has too few words.
    std::optional<std::string> version;
    // Empty for anything but iOS. On iOS an absent or unlisted identifier gives "unknown" instead.
    std::optional<std::string> hardware;
    bool notch;
    bool island;
};

// The version is not at a fixed word: it is the third in "iPhone OS 17.2" and the second in
// "iPadOS 17.2" or "Windows 10". In the iPad row, taking the bracketed iPhone15,2 would wrongly
// turn on both the notch and the island.
const PlatformCase kPlatforms[] = {
    {"iPhone OS 17.2 iPhone15,2", "iOS", "ios", false, "17.2", "iphone_14_pro", true, true},
    {"iPhone OS 17.2 iPhone15,4", "iOS", "ios", false, "17.2", "iphone_15", false, true},
    {"iPhone OS 17.2 iPhone14,6", "iOS", "ios", false, "17.2", "iphone_se_3rd", false, false},
    {"iPhone OS 18.0 iPhone17,1", "iOS", "ios", false, "18.0", "unknown", false, false},
    {"iPhone OS 17.2", "iOS", "ios", false, "17.2", "unknown", false, false},
    // The iPad's identifier is the one that begins with iPad, wherever it is.
    {"iPadOS 17.2 (iPhone15,2) iPad13,18", "iOS", "ios", true, "17.2", "ipad_10th", false, false},
    {"Android 14", "Android", "android", false, "-1", std::nullopt, false, false},
    {"Windows 10", "Windows", "windows", false, "10", std::nullopt, false, false},
    {"Linux 6.1", "Linux", "other", false, "-1", std::nullopt, false, false},
    // Case matters, and only the manufacturer names iOS and Android.
    {"ios 17", "ios", "other", false, "-1", std::nullopt, false, false},
    {"Android 14", "Google", "other", false, "-1", std::nullopt, false, false},
    // Too few words: no version, not even "-1".
    {"iPhone", "iOS", "ios", false, std::nullopt, "unknown", false, false},
    {"Windows", "Windows", "windows", false, std::nullopt, std::nullopt, false, false},
};

} // namespace

TEST(DevicePlatform, AnswersFromThePlatformTexts) {
    for (const auto& c : kPlatforms) {
        SCOPED_TRACE(std::string(c.os) + " / " + c.manufacturer);
        // Replaces the texts of the previous row, so an answer remembered from that row would fail
        // here.
        Device::setPlatformTexts(c.os, c.manufacturer);
        EXPECT_EQ(Device::osName(), c.name);
        // The three checks must agree with the name, so a row named "other" expects all of them to
        // be false.
        EXPECT_EQ(Device::isIos(), std::string(c.name) == "ios");
        EXPECT_EQ(Device::isAndroid(), std::string(c.name) == "android");
        EXPECT_EQ(Device::isWindows(), std::string(c.name) == "windows");
        EXPECT_EQ(Device::isIpad(), c.ipad);
        EXPECT_EQ(Device::osVersion(), c.version);
        EXPECT_EQ(Device::hardware(), c.hardware);
        EXPECT_EQ(Device::hasNotch(), c.notch);
        EXPECT_EQ(Device::hasDynamicIsland(), c.island);
    }
}

// The texts the platform's device profiles report give the platform the
// game should take on each.
TEST(DevicePlatform, ProfilesOfThePlatform) {
    struct Case {
        platform::Profile profile;
        platform::ScreenSize screen;
        const char* name;
        bool ipad;
        const char* version;
        // Also depends on the screen: the same iOS profile gives a different model for each of the
        // three sizes below.
        std::optional<std::string> hardware;
        bool island;
    };
    // The desktop profile is expected to pass for Windows 10, and the 1640 by 2360 screen to turn
    // the iOS profile into an iPad.
    const Case cases[] = {
        {platform::Profile::Desktop, {640, 1120}, "windows", false, "10", std::nullopt, false},
        {platform::Profile::Android, {1080, 2400}, "android", false, "-1", std::nullopt, false},
        {platform::Profile::Ios, {1179, 2556}, "ios", false, "17.2", "iphone_14_pro", true},
        {platform::Profile::Ios, {750, 1334}, "ios", false, "17.2", "iphone_se_3rd", false},
        {platform::Profile::Ios, {1640, 2360}, "ios", true, "17.2", "ipad_10th", false},
    };
    for (const auto& c : cases) {
        // The texts come from the platform's own code here, so a change to their wording that
        // Device cannot read shows up in this test.
        const rt::DeviceInfo d = platform::makeDevice(c.profile, c.screen);
        SCOPED_TRACE(d.os);
        Device::setPlatformTexts(d.os, d.manufacturer);
        EXPECT_EQ(Device::osName(), c.name);
        EXPECT_EQ(Device::isIpad(), c.ipad);
        EXPECT_EQ(Device::osVersion(), c.version);
        EXPECT_EQ(Device::hardware(), c.hardware);
        EXPECT_EQ(Device::hasDynamicIsland(), c.island);
    }
}

TEST(DevicePlatform, InfoReportsEveryAnswer) {
    std::vector<std::string> lines;
    // The sink collects the log lines in a local vector, which it captures by reference.
    quillkit::Log::setOutput([&](const std::string& line) { lines.push_back(line); });
    Device::setPlatformTexts("iPhone OS 17.2 iPhone15,2", "iOS");
    Device::INFO();
    // Taken out before the vector goes out of scope; a later log line would otherwise write to a
    // dead object.
    quillkit::Log::setOutput({});
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    // The newline in the pattern pins the end of the value, so "iphone_14_pro_max" would not pass
    // for "iphone_14_pro".
    EXPECT_NE(all.find("[Device] hardware: iphone_14_pro\n"), std::string::npos) << all;
    EXPECT_NE(all.find("[Device] hasDynamicIsland: yes\n"), std::string::npos) << all;
    EXPECT_NE(all.find("[Device] os: iPhone OS 17.2 iPhone15,2\n"), std::string::npos) << all;
}
