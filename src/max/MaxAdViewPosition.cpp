/*
 * Defines the nine position objects, each built once from its text. Copying is deleted and
 * equality compares addresses, so callers must pass references to these very objects, such as
 * `TOP_CENTER`, and compare against them.
 */
#include "max/MaxAdViewPosition.hpp"

namespace tovemarsh {

const MaxAdViewPosition MaxAdViewPosition::TOP_LEFT{"top_left"};
const MaxAdViewPosition MaxAdViewPosition::TOP_CENTER{"top_center"};
const MaxAdViewPosition MaxAdViewPosition::TOP_RIGHT{"top_right"};
const MaxAdViewPosition MaxAdViewPosition::CENTER_LEFT{"center_left"};
const MaxAdViewPosition MaxAdViewPosition::CENTERED{"centered"};
const MaxAdViewPosition MaxAdViewPosition::CENTER_RIGHT{"center_right"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_LEFT{"bottom_left"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_CENTER{"bottom_center"};
const MaxAdViewPosition MaxAdViewPosition::BOTTOM_RIGHT{"bottom_right"};

} // namespace tovemarsh
