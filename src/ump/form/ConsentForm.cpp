/*
 * Passes the call to show the form on to UMP::service().
 */
#include "ump/form/ConsentForm.hpp"

#include "ump/UMP.hpp"

namespace ump {

void ConsentForm::show() {
    UMP::service()._show();
}

} // namespace ump
