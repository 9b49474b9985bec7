#pragma once
#include <QObject>
#include <filesystem>

class AnimationPage;
class ImageLibPage;
class LevelPage;
class QMainWindow;
namespace kit {
class Prompts;
}

// animed's start-up sequence, run once as the window is made, and the steps of it that touch
// the closed pages: a page made later (a recovered copy, the Development menu, About) catches
// up on the steps that have run, in their order, as if it had been there.
class StartUp : public QObject {
    Q_OBJECT
public:
    // `levels` and `library` are the window's pages, null until made. From now on the level
    // page follows the animation set-up once it is made; until then the steps are noted.
    StartUp(QMainWindow& window, kit::Prompts& prompts, const std::filesystem::path& settings, AnimationPage& animation,
            LevelPage* const& levels, ImageLibPage* const& library);

    // One action: an error in any step is shown and the steps after it are skipped; the
    // window opens all the same.
    void run();
    // A page just made runs the start-up steps that have run so far.
    void catchUp(LevelPage& page);
    void catchUp(ImageLibPage& page);

private:
    QMainWindow& window_;
    kit::Prompts& prompts_;
    std::filesystem::path settings_;
    AnimationPage& animation_;
    LevelPage* const& levels_;
    ImageLibPage* const& library_;
    // The start-up steps that touch the closed pages, once run: a page made later runs them.
    struct Steps {
        bool panels = false;  // floating panels and start folder
        std::filesystem::path folder;
        bool levelSetup = false;  // the animation set-up's level part
        bool palette = false;     // the palette filled from the strip
        bool libraryReset = false;
        bool levelOpen = false;  // the open sequence
        bool done = false;       // the whole start-up has run
    } started_;
};
