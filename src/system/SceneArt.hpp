// Where a scene's drawing comes from: the application object's symbol
// library, or an empty one when there is none (a tool or a test that builds a
// scene on its own), so that a scene can always be built.
#pragma once

#include <memory>
#include <string>

#include "runtime/library.hpp"

namespace tovemarsh {

rt::Library& sceneLibrary();
// The clip symbol of a scene, logged under the scene's class name when the
// library lacks it.
std::shared_ptr<const rt::ClipSymbol> sceneSymbol(const rt::Library& library, const std::string& symbol,
                                                  const std::string& className, const std::string& missing);

} // namespace tovemarsh
