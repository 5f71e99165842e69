/*
 * Shows a stage's picture as locked or open by driving two values together: the size of the round
 * mask and the alpha of the key. SetNodeBmp loads the picture and leaves the mask closed, so
 * SetCoverVisible has to follow it to show the stage's real state. StageOpenAnim arms the reveal,
 * which play_loop then computes from the scene's frame count until it clears isAnim.
 */
#include "MCScript/StageSelectNode.hpp"

#include <cmath>
#include <string>

#include "Main.hpp"
#include "lib/BitmapDataMaster.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"

namespace tovemarsh {

StageSelectNode::StageSelectNode(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    imageBase_ = child<rt::MovieClip>("_imageBase");
    fadeBase_ = child<rt::MovieClip>("_fadeBase");
    maskMC_ = getChildByName("_maskMC");
    key_ = getChildByName("_key");
    if (fadeBase_ && maskMC_) fadeBase_->setMask(maskMC_);
    setMaskSize(0);
}

void StageSelectNode::SetNodeBmp(int n) {
    stageNum = n;
    SetBmp();
}

void StageSelectNode::SetBmp() {
    Main* main = Main::getInstance();
    std::shared_ptr<rt::BitmapData> data;
    if (main && main->bitmapDataMaster)
        data = main->bitmapDataMaster->GetBmp(BMP_PREFIX + std::to_string(stageNum));
    if (!data) {
        // Until the stage's own picture exists, the map's drawing of the
        // place shows through the frame.
        if (imageBase_) imageBase_->removeChildren();
        setMaskSize(0);
        return;
    }
    for (const auto& holder : {imageBase_, fadeBase_}) {
        if (!holder) continue;
        holder->removeChildren();
        auto picture = std::make_shared<rt::Bitmap>(data);
        picture->x = -data->width() / 2;
        picture->y = -data->height() / 2;
        holder->addChild(picture);
    }
    // The diagonal is the smallest diameter at which a centred circle reaches the picture's
    // corners: 300 by 400 gives 500.
    maskLen = std::sqrt(data->width() * data->width() + data->height() * data->height());
    setMaskSize(0);
}

// Without the application object or its progress model, the stage counts as closed.
bool StageSelectNode::stageOpen() const {
    Main* main = Main::getInstance();
    return main && main->pro && main->pro->GetStageOpen(stageNum) == 1;
}

void StageSelectNode::SetCoverVisible() {
    if (stageOpen()) {
        setMaskSize(maskLen);
        setKeyAlpha(0);
    } else {
        setMaskSize(0);
        setKeyAlpha(1);
    }
}

// With the present constants, counts up to 24 wait, 25 to 72 reveal, 73 to 92 hold, and 93 settles
// the look and ends the animation.
void StageSelectNode::play_loop(int cnt) {
    if (!isAnim) return;
    constexpr int fadeEnd = ANIM_WAIT_FRAME + ANIM_FADE_FRAME;
    constexpr int holdEnd = fadeEnd + POP_NAME_FRAME;
    Main* main = Main::getInstance();
    SoundMaster* sound = main ? main->soundMaster.get() : nullptr;
    if (cnt <= ANIM_WAIT_FRAME) return;
    if (cnt <= fadeEnd) {
        if (!seFlag) {
            seFlag = true;
            if (sound) sound->playSE(SE_REVEAL);
        }
        // Squaring makes the reveal start slowly: at count 48, t is 0.5, so the mask has a quarter
        // of its full size and the key an alpha of 0.75.
        const double t = static_cast<double>(cnt - ANIM_WAIT_FRAME) / ANIM_FADE_FRAME;
        setMaskSize(t * t * maskLen);
        setKeyAlpha(1 - t * t);
        return;
    }
    if (cnt <= holdEnd) {
        // seFlag is set while the reveal sound is on, so the start and the stop each happen once
        // per run.
        if (seFlag) {
            seFlag = false;
            if (sound) sound->stopSE(SE_REVEAL);
        }
        return;
    }
    // The final look is read from the progress again, so the stage must be recorded as open by now
    // or the cover comes back.
    SetCoverVisible();
    isAnim = false;
}

void StageSelectNode::setMaskSize(double size) {
    if (!maskMC_) return;
    // A mask scaled to nothing keeps its shape, so that it can grow again.
    if (size <= 0) {
        maskMC_->scaleX = maskMC_->scaleY = 0;
        return;
    }
    maskMC_->setWidth(size);
    maskMC_->setHeight(size);
}

void StageSelectNode::setKeyAlpha(double keyAlpha) {
    if (key_) key_->alpha = keyAlpha;
}

} // namespace tovemarsh
