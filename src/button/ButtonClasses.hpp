// The button classes of the game screens, bound to the clip symbols whose
// class names them, so that a button placed in the editor is built as its
// class wherever a clip places it.
#pragma once

#include "runtime/library.hpp"

namespace tovemarsh {

// Binds every button class; binding again only renews the bindings.
void bindButtonClasses(rt::Library& library);

} // namespace tovemarsh
