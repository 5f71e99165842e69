// A stage's node on the stage map: the stage's picture under a lock cover,
// and the unlock animation that reveals the picture from its centre while
// the cover fades. The picture is placed twice: `_imageBase` lies under the
// cover, `_fadeBase` over it, seen through the round mask `_maskMC`, which
// the code sizes from nothing to the picture's diagonal.
#pragma once

#include <memory>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class StageSelectNode : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "StageSelectNode";
    static constexpr const char* BMP_PREFIX = "SELECT_BMP_";
    // The unlock animation, in the scene's frames: a still wait, the reveal,
    // and a hold before the scene pops the name plate.
    static constexpr int ANIM_WAIT_FRAME = 24;
    static constexpr int ANIM_FADE_FRAME = 48;
    static constexpr int POP_NAME_FRAME = 20;
    static constexpr const char* SE_REVEAL = "SE_STAGE2";

    StageSelectNode(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void SetNodeBmp(int n);
    void SetBmp();
    // The look of an open or a closed stage, from the progress model.
    void SetCoverVisible();
    void StageOpenAnim() { isAnim = true; }
    bool GetIsAnim() const { return isAnim; }
    // One step of the unlock animation at the scene's frame count.
    void play_loop(int cnt);

    int stageNum = 0;
    double maskLen = 0;
    bool isAnim = false;
    bool seFlag = false;

private:
    void setMaskSize(double size);
    void setKeyAlpha(double keyAlpha);
    bool stageOpen() const;

    std::shared_ptr<rt::MovieClip> imageBase_;
    std::shared_ptr<rt::MovieClip> fadeBase_;
    std::shared_ptr<rt::DisplayObject> maskMC_;
    std::shared_ptr<rt::DisplayObject> key_;
};

} // namespace tovemarsh
