// The parts whose rows name a rule of their own are played by that rule's
// class; every other row by `StagePart`. Both the making and the list of
// what a part's art must give go by the row's rule.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/library.hpp"
#include "stage/StagePartData.hpp"

namespace tovemarsh {

// The part of a row, both phases of its set-up run; null without art.
std::shared_ptr<rt::MovieClip> makeRulePart(const rt::Library& library,
                                            std::shared_ptr<const rt::ClipSymbol> symbol,
                                            const StagePartData& row);

// What the art of a part must give, by its class's `needs`.
StagePartNeeds stagePartNeeds(const StagePartData& row);
// As above by class name; none when no row has the name.
std::optional<StagePartNeeds> stagePartNeeds(std::string_view className);

} // namespace tovemarsh
