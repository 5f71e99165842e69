// The list of the phone doubles. Each extension's double registers its
// default phone behaviour in a file of its own beside this one.
#include "platform/doubles/phone_extensions.hpp"

namespace platform {

void firebaseDouble(PhoneExtensions& port);
void maxDouble(PhoneExtensions& port);
void notificationsDouble(PhoneExtensions& port);
void pushDouble(PhoneExtensions& port);
void remotePushDouble(PhoneExtensions& port);
void shareDouble(PhoneExtensions& port);
void tenjinDouble(PhoneExtensions& port);
void trackingDouble(PhoneExtensions& port);
void umpDouble(PhoneExtensions& port);

const std::vector<DoubleSetup>& phoneDoubles() {
    static const std::vector<DoubleSetup> all{
        firebaseDouble, maxDouble,    notificationsDouble, pushDouble, remotePushDouble,
        shareDouble,    tenjinDouble, trackingDouble,      umpDouble,
    };
    return all;
}

} // namespace platform
