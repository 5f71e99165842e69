/*
 * Maps Apple machine identifiers to model names and tells which models have a notch or a Dynamic
 * Island. The data is three constant tables fixed at compile time, so nothing here changes at run
 * time and no call has to come before another. A caller first turns an identifier into a model
 * with find, then hands that model, not the identifier, to hasNotch or hasDynamicIsland. Those two
 * answer by membership alone, so a model missing from a list simply gives false.
 */
#include "quillkit/utility/IosHardware.hpp"

#include <algorithm>
#include <array>

namespace quillkit {

namespace {

using H = IosHardware;
using Row = IosHardware::Row;

// Several identifiers stand for one model where Apple made variants (by
// network, by storage or by region).
constexpr std::array kRows{
    Row{"iPhone16,2", H::iPhone_15_Pro_Max},
    Row{"iPhone16,1", H::iPhone_15_Pro},
    Row{"iPhone15,5", H::iPhone_15_Plus},
    Row{"iPhone15,4", H::iPhone_15},
    Row{"iPhone15,3", H::iPhone_14_Pro_Max},
    Row{"iPhone15,2", H::iPhone_14_Pro},
    Row{"iPhone14,8", H::iPhone_14_Plus},
    Row{"iPhone14,7", H::iPhone_14},
    Row{"iPhone14,6", H::iPhone_SE_3rd},
    Row{"iPhone14,5", H::iPhone_13},
    Row{"iPhone14,4", H::iPhone_13_mini},
    Row{"iPhone14,3", H::iPhone_13_Pro_Max},
    Row{"iPhone14,2", H::iPhone_13_Pro},
    Row{"iPhone13,4", H::iPhone_12_Pro_Max},
    Row{"iPhone13,3", H::iPhone_12_Pro},
    Row{"iPhone13,2", H::iPhone_12},
    Row{"iPhone13,1", H::iPhone_12_mini},
    Row{"iPhone12,8", H::iPhone_SE_2nd},
    Row{"iPhone12,5", H::iPhone_11_Pro_Max},
    Row{"iPhone12,3", H::iPhone_11_Pro},
    Row{"iPhone12,1", H::iPhone_11},
    Row{"iPhone11,8", H::iPhone_XR},
    Row{"iPhone11,6", H::iPhone_XS_Max},
    Row{"iPhone11,4", H::iPhone_XS_Max},
    Row{"iPhone11,2", H::iPhone_XS},
    Row{"iPhone10,6", H::iPhone_X},
    Row{"iPhone10,3", H::iPhone_X},
    Row{"iPhone10,5", H::iPhone_8_Plus},
    Row{"iPhone10,2", H::iPhone_8_Plus},
    Row{"iPhone10,4", H::iPhone_8},
    Row{"iPhone10,1", H::iPhone_8},
    Row{"iPhone9,4", H::iPhone_7_Plus},
    Row{"iPhone9,2", H::iPhone_7_Plus},
    Row{"iPhone9,3", H::iPhone_7},
    Row{"iPhone9,1", H::iPhone_7},
    Row{"iPhone8,4", H::iPhone_SE},
    Row{"iPhone8,2", H::iPhone_6s_Plus},
    Row{"iPhone8,1", H::iPhone_6s},
    // Here the higher identifier is the smaller phone.
    Row{"iPhone7,2", H::iPhone_6},
    Row{"iPhone7,1", H::iPhone_6_Plus},
    Row{"iPhone6,2", H::iPhone_5s},
    Row{"iPhone6,1", H::iPhone_5s},
    Row{"iPhone5,4", H::iPhone_5c},
    Row{"iPhone5,3", H::iPhone_5c},
    Row{"iPhone5,2", H::iPhone_5},
    Row{"iPhone5,1", H::iPhone_5},
    Row{"iPhone4,1", H::iPhone_4s},
    Row{"iPhone3,3", H::iPhone_4},
    Row{"iPhone3,2", H::iPhone_4},
    Row{"iPhone3,1", H::iPhone_4},
    Row{"iPhone2,1", H::iPhone_3GS},
    Row{"iPhone1,2", H::iPhone_3G},

    Row{"iPad14,6", H::iPad_Pro_129_6th},
    Row{"iPad14,5", H::iPad_Pro_129_6th},
    Row{"iPad14,4", H::iPad_Pro_11_4th},
    Row{"iPad14,3", H::iPad_Pro_11_4th},
    Row{"iPad14,2", H::iPad_mini_6th},
    Row{"iPad14,1", H::iPad_mini_6th},
    Row{"iPad13,19", H::iPad_10th},
    Row{"iPad13,18", H::iPad_10th},
    Row{"iPad13,17", H::iPad_Air_5th},
    Row{"iPad13,16", H::iPad_Air_5th},
    Row{"iPad13,11", H::iPad_Pro_129_5th},
    Row{"iPad13,10", H::iPad_Pro_129_5th},
    Row{"iPad13,9", H::iPad_Pro_129_5th},
    Row{"iPad13,8", H::iPad_Pro_129_5th},
    Row{"iPad13,7", H::iPad_Pro_11_3rd},
    Row{"iPad13,6", H::iPad_Pro_11_3rd},
    Row{"iPad13,5", H::iPad_Pro_11_3rd},
    Row{"iPad13,4", H::iPad_Pro_11_3rd},
    Row{"iPad13,2", H::iPad_Air_4th},
    Row{"iPad13,1", H::iPad_Air_4th},
    Row{"iPad12,2", H::iPad_9th},
    Row{"iPad12,1", H::iPad_9th},
    Row{"iPad11,7", H::iPad_8th},
    Row{"iPad11,6", H::iPad_8th},
    Row{"iPad11,4", H::iPad_Air_3rd},
    Row{"iPad11,3", H::iPad_Air_3rd},
    Row{"iPad11,2", H::iPad_mini_5th},
    Row{"iPad11,1", H::iPad_mini_5th},
    Row{"iPad8,12", H::iPad_Pro_129_4th},
    Row{"iPad8,11", H::iPad_Pro_129_4th},
    Row{"iPad8,10", H::iPad_Pro_11_2nd},
    Row{"iPad8,9", H::iPad_Pro_11_2nd},
    Row{"iPad8,8", H::iPad_Pro_129_3rd},
    Row{"iPad8,7", H::iPad_Pro_129_3rd},
    Row{"iPad8,6", H::iPad_Pro_129_3rd},
    Row{"iPad8,5", H::iPad_Pro_129_3rd},
    Row{"iPad8,4", H::iPad_Pro_11_1st},
    Row{"iPad8,3", H::iPad_Pro_11_1st},
    Row{"iPad8,2", H::iPad_Pro_11_1st},
    Row{"iPad8,1", H::iPad_Pro_11_1st},
    Row{"iPad7,12", H::iPad_7th},
    Row{"iPad7,11", H::iPad_7th},
    Row{"iPad7,6", H::iPad_6th},
    Row{"iPad7,5", H::iPad_6th},
    Row{"iPad7,4", H::iPad_Pro_105_1st},
    Row{"iPad7,3", H::iPad_Pro_105_1st},
    Row{"iPad7,2", H::iPad_Pro_129_2nd},
    Row{"iPad7,1", H::iPad_Pro_129_2nd},
    Row{"iPad6,12", H::iPad_5th},
    Row{"iPad6,11", H::iPad_5th},
    Row{"iPad6,8", H::iPad_Pro_129_1st},
    Row{"iPad6,7", H::iPad_Pro_129_1st},
    Row{"iPad6,4", H::iPad_Pro_97_1st},
    Row{"iPad6,3", H::iPad_Pro_97_1st},
    Row{"iPad5,4", H::iPad_Air_2},
    Row{"iPad5,3", H::iPad_Air_2},
    Row{"iPad5,2", H::iPad_mini_4},
    Row{"iPad5,1", H::iPad_mini_4},
    Row{"iPad4,9", H::iPad_mini_3},
    Row{"iPad4,8", H::iPad_mini_3},
    Row{"iPad4,7", H::iPad_mini_3},
    Row{"iPad4,6", H::iPad_mini_2nd},
    Row{"iPad4,5", H::iPad_mini_2nd},
    Row{"iPad4,4", H::iPad_mini_2nd},
    Row{"iPad4,3", H::iPad_Air_1st},
    Row{"iPad4,2", H::iPad_Air_1st},
    Row{"iPad4,1", H::iPad_Air_1st},
    Row{"iPad3,6", H::iPad_4th},
    Row{"iPad3,5", H::iPad_4th},
    Row{"iPad3,4", H::iPad_4th},
    Row{"iPad3,3", H::iPad_3rd},
    Row{"iPad3,2", H::iPad_3rd},
    Row{"iPad3,1", H::iPad_3rd},
    Row{"iPad2,7", H::iPad_mini_1st},
    Row{"iPad2,6", H::iPad_mini_1st},
    Row{"iPad2,5", H::iPad_mini_1st},
    Row{"iPad2,4", H::iPad_2},
    Row{"iPad2,3", H::iPad_2},
    Row{"iPad2,2", H::iPad_2},
    Row{"iPad2,1", H::iPad_2},
    Row{"iPad1,1", H::iPad_1st},
};
// The array takes its size from its initialiser, so a row dropped or added by accident would
// otherwise compile unnoticed. Whoever adds an identifier must change this count too. It counts
// rows, not models: iPad_Pro_129_5th alone takes four of them.
static_assert(kRows.size() == 133);

// Holds models, not identifiers, so a phone sold under two identifiers, such as iPhone_X, needs
// one entry. The two 14 Pro models stand both here and in kDynamicIsland, while the iPhone 15
// models stand only there, so neither list can be worked out from the other.
constexpr std::array kNotch{
    H::iPhone_X,          H::iPhone_XS,         H::iPhone_XS_Max,  H::iPhone_XR,         H::iPhone_11,
    H::iPhone_11_Pro,     H::iPhone_11_Pro_Max, H::iPhone_12,      H::iPhone_12_mini,    H::iPhone_12_Pro,
    H::iPhone_12_Pro_Max, H::iPhone_13,         H::iPhone_13_mini, H::iPhone_13_Pro,     H::iPhone_13_Pro_Max,
    H::iPhone_14,         H::iPhone_14_Plus,    H::iPhone_14_Pro,  H::iPhone_14_Pro_Max,
};

// A new model has to be entered here by hand as well as in kRows; a row in kRows alone leaves
// hasDynamicIsland false for it.
constexpr std::array kDynamicIsland{
    H::iPhone_14_Pro,  H::iPhone_14_Pro_Max, H::iPhone_15,
    H::iPhone_15_Plus, H::iPhone_15_Pro,     H::iPhone_15_Pro_Max,
};

// N is deduced, so one function serves lists of different lengths. The element type must be
// exactly std::string_view, which the tables get from the type of the model constants.
template <std::size_t N> bool listed(const std::array<std::string_view, N>& list, std::string_view model) {
    // string_view compares characters, not addresses, so a model that has been copied into a
    // std::string in the meantime still matches.
    return std::find(list.begin(), list.end(), model) != list.end();
}

} // namespace

// The result is a view of constant data that lasts for the whole run, so the caller may keep it
// without a copy.
std::string_view IosHardware::find(std::string_view identifier) {
    // The whole identifier is compared, because some are the beginning of others: "iPad13,1" is
    // iPad_Air_4th, but a prefix test would stop earlier, at "iPad13,19", and give iPad_10th. No
    // identifier occurs twice, so the order of the rows does not affect the result.
    for (const Row& row : kRows)
        if (row.identifier == identifier) return row.model;
    // Reached for an empty text, a different letter case or a device the table does not hold, so
    // callers get a value in these cases too.
    return Unknown;
}

// For example, "iPhone10,3" becomes iPhone_X through find and gives true here, while "iPhone9,1"
// becomes iPhone_7 and gives false. Unknown and the iPad models are not in the list.
bool IosHardware::hasNotch(std::string_view model) {
    return listed(kNotch, model);
}

// True for both 14 Pro models, for which hasNotch is true as well, so a caller that treats the two
// shapes differently must decide which question to ask first.
bool IosHardware::hasDynamicIsland(std::string_view model) {
    return listed(kDynamicIsland, model);
}

// A read-only view of the table itself in its written order, iPhones before iPads; nothing is
// copied, and the span stays valid for the whole run.
std::span<const IosHardware::Row> IosHardware::rows() {
    return kRows;
}

} // namespace quillkit
