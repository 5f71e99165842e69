// The list of the phone doubles. Each extension's double registers its
// default phone behaviour in a file of its own beside this one.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

const std::vector<DoubleSetup>& phoneDoubles() {
    static const std::vector<DoubleSetup> all{};
    return all;
}

} // namespace platform
