#include "animed/animation/ui/animation_playback.h"

#include <utility>

#include "animed/animation/ui/animation_document.h"
#include "animed/animation/ui/slot_picture.h"

namespace anim {

AnimationPlayback::AnimationPlayback(AnimationDocument& document, std::function<SlotPicture*(int)> preview,
                                     QObject* parent)
    : QObject(parent), document_(document), preview_(std::move(preview)) {
    // A child of the page, found with the window's timers, which a test run holds. Made after
    // this object, so it goes down after it.
    timer_.setParent(parent);
    timer_.setObjectName("PlayTimer");
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] { showNextFrame(); });
}

void AnimationPlayback::playAnimation(int action) {
    firstSlot_ = frameSlot(action, 1);
    target_ = preview_(action);
    frameCounter_ = 0;
    playing_ = true;
    // A still slider (interval 0) keeps the timer stopped until it moves back.
    if (timer_.interval() > 0 && !timer_.isActive()) timer_.start();
}

void AnimationPlayback::showNextFrame() {
    if (!target_) return;
    target_->showImage(document_.record().imageSlots[static_cast<std::size_t>(firstSlot_ + frameCounter_)]);
    if (++frameCounter_ >= kFrameCount) frameCounter_ = 0;
}

void AnimationPlayback::stopAnimation() {
    playing_ = false;
    timer_.stop();
}

void AnimationPlayback::setPlaySpeed(int position) {
    const int interval = 500 - position;
    if (interval <= 0) {
        // A QTimer of interval 0 would fire without pause; the animation stands still instead.
        timer_.stop();
        timer_.setInterval(0);
        return;
    }
    timer_.setInterval(interval);
    if (playing_ && !timer_.isActive()) timer_.start();
}

}  // namespace anim
