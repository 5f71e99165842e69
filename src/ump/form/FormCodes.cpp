/*
 * Turns native numbers into texts through fixed tables; a number without an entry is logged and
 * comes back as its decimal text. For form errors the platform picks the table first.
 */
#include "ump/form/FormCodes.hpp"

#include <map>

#include "quillkit/utility/Device.hpp"
#include "ump/UMPLog.hpp"

namespace ump {

namespace {
// A number looked up in a table; outside it, a warning and the decimal text.
std::string lookUp(const std::map<int, const char*>& table, int value, const char* tableName) {
    const auto it = table.find(value);
    if (it != table.end()) return it->second;
    UMPLog::w(std::string(tableName) + ".convert() @ Unsupported value => " + std::to_string(value));
    return std::to_string(value);
}
} // namespace

std::string FormStatus::convert(int value) {
    static const std::map<int, const char*> table{{0, UNKNOWN}, {1, AVAILABLE}, {2, UNAVAILABLE}};
    return lookUp(table, value, "FormStatus");
}

std::string FormErrorCode::convert(int value) {
    // The two tables share no number: a timeout is 4 on Android and 8 on iOS, so 8 on Android is
    // logged and returned as "8".
    static const std::map<int, const char*> android{
        {1, INTERNAL_ERROR}, {2, INTERNET_ERROR}, {3, INVALID_OPERATION}, {4, TIMEOUT}};
    static const std::map<int, const char*> ios{
        {5, INTERNAL_ERROR}, {6, ALREADY_USED}, {7, UNAVAILABLE}, {8, TIMEOUT}, {9, INVALID_VIEW_CONTROLLER}};
    if (quillkit::Device::isAndroid()) return lookUp(android, value, "FormErrorCode");
    if (quillkit::Device::isIos()) return lookUp(ios, value, "FormErrorCode");
    // No table is consulted here, so the number is dropped without a warning.
    return OTHER;
}

} // namespace ump
