// The save-transfer dialog: a first page to send or receive a save, the send
// page, the pending page with the two codes of an upload, the receive page
// where the codes are typed, and the done page after an import. It lies on
// top of the application object's display.
#pragma once

#include <memory>

#include "quillkit/core/BaseMovieClipClass.hpp"
#include "quillkit/core/IFDisposable.hpp"

namespace tovemarsh {

class DataIkouPop : public quillkit::BaseMovieClipClass {
public:
    DataIkouPop();
    ~DataIkouPop() override;

    static void show();
    static void close();
    static bool isShown();
    // Forgets the instance.
    static void dispose();
};

} // namespace tovemarsh
