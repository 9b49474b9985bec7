#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

class SlotPicture;

namespace anim {

class AnimationDocument;

// Plays one action of the record shown in that action's preview: its eight frames in turn,
// one each timer tick, until stopped. The speed slider sets the tick.
class AnimationPlayback : public QObject {
    Q_OBJECT
public:
    // `preview` gives an action's preview picture (actions 1..8).
    AnimationPlayback(AnimationDocument& document, std::function<SlotPicture*(int action)> preview,
                      QObject* parent = nullptr);

    void playAnimation(int action);
    void showNextFrame();
    void stopAnimation();
    // The speed slider's position, 10..500: the higher, the shorter the tick.
    void setPlaySpeed(int position);

    QTimer& timer() { return timer_; }
    bool isPlaying() const { return playing_; }

private:
    AnimationDocument& document_;
    std::function<SlotPicture*(int)> preview_;
    QTimer timer_;
    bool playing_ = false;
    int firstSlot_ = 1;
    int frameCounter_ = 0;
    SlotPicture* target_ = nullptr;
};

}  // namespace anim
