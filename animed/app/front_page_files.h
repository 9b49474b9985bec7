#pragma once
#include <functional>

class AnimationPage;
class ImageLibPage;
class LevelPage;
namespace kit {
class Prompts;
}

// The window's File commands act on the page in front (an open one): the level set, the
// image library or the animation map. Each runs as one user action.
class FrontPageFiles {
public:
    enum class Front { Animation, Levels, Library };
    // `levels` and `library` are the window's pages, null until made; a page is in front only
    // once it is made.
    FrontPageFiles(kit::Prompts& prompts, std::function<Front()> front, AnimationPage& animation,
                   LevelPage* const& levels, ImageLibPage* const& library);

    // New: a new image library, or a new animation map (the level set has no New).
    void newDocument();
    void open();
    void save();
    // Only the level set's save asks for a name each time.
    void saveAs();

private:
    kit::Prompts& prompts_;
    std::function<Front()> front_;
    AnimationPage& animation_;
    LevelPage* const& levels_;
    ImageLibPage* const& library_;
};
