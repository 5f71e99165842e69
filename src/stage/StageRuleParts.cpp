/*
 * Picks, by the rule in a part's row, the class that plays it and the list of what its art must
 * give. Two switches make the same choice, one building the part and one calling the static
 * `needs` of the class, so they have to name the same class for each rule. The lookup by class
 * name finds the row in the part table first and then goes through the second switch.
 */
#include "stage/StageRuleParts.hpp"

#include "stage/StageAnswerParts.hpp"
#include "stage/StageForestParts.hpp"
#include "stage/StagePart.hpp"
#include "stage/StageSlideParts.hpp"

namespace tovemarsh {

std::shared_ptr<rt::MovieClip> makeRulePart(const rt::Library& library,
                                            std::shared_ptr<const rt::ClipSymbol> symbol,
                                            const StagePartData& row) {
    switch (row.rule) {
    case StageRule::CountedPresses:
        return STAGE_BASE::makePart<CountedAnswerPart>(library, std::move(symbol), row);
    case StageRule::TapThenReaction:
        return STAGE_BASE::makePart<TapThenReactionPart>(library, std::move(symbol), row);
    case StageRule::TalkToAll:
        return STAGE_BASE::makePart<TalkToAllPart>(library, std::move(symbol), row);
    case StageRule::Slide:
        return STAGE_BASE::makePart<SlidingPart>(library, std::move(symbol), row);
    case StageRule::ForestFind:
        return STAGE_BASE::makePart<ForestFindPart>(library, std::move(symbol), row);
    case StageRule::ForestHits:
        return STAGE_BASE::makePart<ForestHitsPart>(library, std::move(symbol), row);
    case StageRule::ForestCatch:
        return STAGE_BASE::makePart<ForestCatchPart>(library, std::move(symbol), row);
    case StageRule::Plain:
        // `Plain` leaves the switch for the return below. With no `default` label, a compiler that
        // warns about unhandled enumerators can point here when a rule is added.
        break;
    }
    return STAGE_BASE::makePart<StagePart>(library, std::move(symbol), row);
}

StagePartNeeds stagePartNeeds(const StagePartData& row) {
    switch (row.rule) {
    case StageRule::CountedPresses:
        return CountedAnswerPart::needs(row);
    case StageRule::TapThenReaction:
        return TapThenReactionPart::needs(row);
    case StageRule::TalkToAll:
        return TalkToAllPart::needs(row);
    case StageRule::Slide:
        return SlidingPart::needs(row);
    case StageRule::ForestFind:
        return ForestFindPart::needs(row);
    case StageRule::ForestHits:
        return ForestHitsPart::needs(row);
    case StageRule::ForestCatch:
        return ForestCatchPart::needs(row);
    case StageRule::Plain:
        break;
    }
    return StagePart::needs(row);
}

// An unknown name gives an empty optional, which a caller can tell apart from a part whose list of
// needs is short.
std::optional<StagePartNeeds> stagePartNeeds(std::string_view className) {
    const StagePartData* row = findStagePartData(className);
    if (!row) return std::nullopt;
    return stagePartNeeds(*row);
}

} // namespace tovemarsh
