// The list of the phone doubles. Each extension's double registers its
// default phone behaviour in a file of its own beside this one.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void firebaseDouble(PhoneExtensions& port);
void notificationsDouble(PhoneExtensions& port);
void shareDouble(PhoneExtensions& port);

const std::vector<DoubleSetup>& phoneDoubles() {
    static const std::vector<DoubleSetup> all{
        firebaseDouble,
        notificationsDouble,
        shareDouble,
    };
    return all;
}

} // namespace platform
