// The ordinary stage part: a question, end or after part whose whole
// behaviour is a row of the part table (StagePartData.hpp). It names the
// slots, runs the row's set-up, and watches the row's frame labels; the
// answer rule, the lighting and the animation sequence are the stage base's.
// `bindAll` registers every row's class name with the symbol library, so the
// game scene makes these parts by name like any other.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/STAGE_BASE.hpp"
#include "stage/StagePartData.hpp"

namespace tovemarsh {

class StagePart : public STAGE_BASE {
public:
    StagePart(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
              const StagePartData& data);

    // Binds the class name of every row that the library has no class for
    // yet; a class bound before (a part of its own) keeps its name.
    static void bindAll(rt::Library& library);
    // Binds one class name; false when no row has it.
    static bool bind(rt::Library& library, std::string_view className);

    const StagePartData& data() const { return data_; }

    // The repeated sounds first, then the label watch, then the alpha copies.
    void play_loop() override;

    // What the art of a row's part must give: the answer layer, the areas and
    // characters the row lists, every clip its steps name, and each watched
    // animation clip with its labels. A part with a rule of its own adds what
    // its class needs (`needs` of that class; `stagePartNeeds` picks it).
    static StagePartNeeds needs(const StagePartData& row);

protected:
    void SetCharMCs() override;
    void SetPartData() override;
    // The clips whose "animEnd" the row watches, and no others.
    bool WatchesAnim(int animNum) const override;

private:
    void run(const std::vector<StageStep>& steps);
    // Whether the steps ended the animation themselves.
    bool runEnds(const std::vector<StageStep>& steps);
    void runStep(const StageStep& s);
    std::shared_ptr<rt::DisplayObject> placed(std::string_view clip) const;
    std::shared_ptr<rt::DisplayObject> childOfAnim(int anim, std::string_view child) const;

    struct Repeat {
        std::string sound;
        int every;
        int count = 0;
    };
    struct AlphaCopy {
        std::shared_ptr<rt::DisplayObject> to;
        int anim;
        std::string child;
    };

    const StagePartData& data_;
    std::vector<Repeat> repeats_;
    std::vector<AlphaCopy> alphaCopies_;
};

} // namespace tovemarsh
