#include "stage/StagePart.hpp"

#include <algorithm>
#include <string>

#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kClassName = "StagePart";

} // namespace

StagePart::StagePart(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                     const StagePartData& data)
    : STAGE_BASE(library, std::move(symbol))
    , data_(data) {}

bool StagePart::bind(rt::Library& library, std::string_view className) {
    const StagePartData* row = findStagePartData(className);
    if (!row) return false;
    const std::string name(className);
    library.bindClass(name,
                      [row](const rt::Library& lib,
                            std::shared_ptr<const rt::ClipSymbol> s) -> std::shared_ptr<rt::MovieClip> {
                          // The part's own clip; the class name may also be
                          // the name of another symbol (a card's picture).
                          auto symbol = lib.clipSymbol(std::string(row->clip));
                          return makePart<StagePart>(lib, symbol ? symbol : std::move(s), *row);
                      });
    return true;
}

void StagePart::bindAll(rt::Library& library) {
    for (const StagePartData& row : stagePartTable())
        if (!library.hasClass(std::string(row.className))) bind(library, row.className);
}

std::shared_ptr<rt::DisplayObject> StagePart::placed(std::string_view clip) const {
    auto found = FindChild(std::string(clip));
    if (!found)
        quillkit::Log::logWarning(kClassName, std::string(data_.className) + " @ places no clip \"" +
                                                  std::string(clip) + "\"");
    return found;
}

void StagePart::SetCharMCs() {
    STAGE_BASE::SetCharMCs();
    run(data_.slotSteps);
}

void StagePart::SetPartData() {
    if (data_.namesForAll) SetNames();
    for (const StageSlotName& n : data_.names) {
        if (n.slot < 1 || n.slot > CHARA_MAX) continue;
        nameArray[static_cast<std::size_t>(n.slot)] = std::string(n.name);
    }
    resImageChangeFlag = data_.perArea;
    run(data_.setUp);
    for (const StageWatch& w : data_.watches) {
        const bool isEnd = w.label == LABEL_ANIM_END;
        WatchLabel(w.anim, std::string(w.label), [this, &w, isEnd] {
            const bool ended = runEnds(w.steps);
            if (isEnd && !ended) OnEndFrame();
        });
    }
}

bool StagePart::WatchesAnim(int animNum) const {
    return std::any_of(data_.watches.begin(), data_.watches.end(), [animNum](const StageWatch& w) {
        return w.anim == animNum && w.label == LABEL_ANIM_END;
    });
}

void StagePart::run(const std::vector<StageStep>& steps) {
    for (const StageStep& s : steps)
        runStep(s);
}

bool StagePart::runEnds(const std::vector<StageStep>& steps) {
    run(steps);
    return std::any_of(steps.begin(), steps.end(), [](const StageStep& s) { return s.op == StageOp::End; });
}

void StagePart::runStep(const StageStep& s) {
    const auto setVisible = [](const std::shared_ptr<rt::DisplayObject>& clip, bool on) {
        if (clip) clip->visible = on;
    };
    switch (s.op) {
    case StageOp::Hide:
        setVisible(placed(s.clip), false);
        break;
    case StageOp::Show:
        setVisible(placed(s.clip), true);
        break;
    case StageOp::HideSlot:
        setVisible(CharAt(s.num), false);
        break;
    case StageOp::ShowSlot:
        setVisible(CharAt(s.num), true);
        break;
    case StageOp::HideAnim:
        setVisible(AnimAt(s.num), false);
        break;
    case StageOp::ShowAnim:
        setVisible(AnimAt(s.num), true);
        break;
    case StageOp::ToSlot:
        // A clip the part does not place leaves the slot as it was.
        if (auto clip = placed(s.clip); clip && s.num >= 1 && s.num <= CHARA_MAX)
            charArray[static_cast<std::size_t>(s.num)] = std::move(clip);
        break;
    case StageOp::ToSlotShown:
        if (auto clip = placed(s.clip)) ChangeCharMC(s.num, std::move(clip));
        break;
    case StageOp::PlaySE:
        PlaySE(std::string(s.clip));
        break;
    case StageOp::StopSE:
        StopSE(std::string(s.clip));
        break;
    case StageOp::PlayBGM:
        PlayBGM(std::string(s.clip));
        break;
    case StageOp::AreasAgain:
        SetStageAreaData();
        break;
    case StageOp::End:
        OnEndFrame();
        break;
    }
}

} // namespace tovemarsh
