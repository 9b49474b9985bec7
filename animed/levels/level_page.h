#pragma once
#include <QImage>
#include <QWidget>
#include <filesystem>

#include "animed/levels/level_set.h"

class QMenuBar;
class TDGCImageLib;
namespace kit {
class Prompts;
class Launcher;
}

// The "Level Editor" page: level view, tools, yam and score panels, test run.
// The main window owns it and drives it through the calls below.
class LevelPage : public QWidget {
    Q_OBJECT
public:
    struct Deps {
        kit::Prompts& prompts;
        kit::Launcher& launcher;
        const TDGCImageLib& library;   // draws the palette pictures
        const QImage& objectStrip;     // 32 x 8160, cell c at rows 32c..32c+31; replaced, never moved
        int lastObjectCode;            // 255
    };
    explicit LevelPage(const Deps& deps, QWidget* parent = nullptr);

    levels::LevelSet& levelSet() { return levels_; }

    // Start-up: the floating panels (level properties) become children of the window.
    void attachFloatingPanels(QWidget* window);
    void setStartFolder(const std::filesystem::path& folder) { startFolder_ = folder; }
    // The level editor's part of the animation set-up: sizes back to 1 x 1 (and the
    // export tables, once there are any).
    void setupInitialisations();
    // After the object strip was rebuilt: the palette lists codes 0..254 again.
    void refillObjectPalette();
    // Redraw the whole level view.
    void Drawlevel();
    // The open sequence; before the view is ready it asks for no file.
    void LevelEdit();
    // Adds the Development and Help menus.
    void addMenus(QMenuBar* bar);

private:
    Deps deps_;
    levels::LevelSet levels_;
    std::filesystem::path startFolder_;
};
