// The handle of a loaded consent form, carried by a load-success event.
#pragma once

namespace ump {

class ConsentForm {
public:
    // Shows the loaded form; its end comes as "consent_form_dismissed".
    void show();
};

} // namespace ump
