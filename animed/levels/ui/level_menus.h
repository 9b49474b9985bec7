#pragma once
#include <QObject>
#include <filesystem>

class LevelDocument;
class LevelViewArea;
class PropertiesPanel;
class LevelStatusBar;
class QMenu;
class QMenuBar;
class QWidget;
namespace levels {
class LevelTools;
}
namespace kit {
class Prompts;
}

// The level editor's items in the window's menus: the Level menu, the Tools menu, the tools'
// items of the Edit menu and View > "Show Grid". The window asks for them once, at start-up.
class LevelMenus : public QObject {
    Q_OBJECT
public:
    struct Parts {
        LevelDocument& document;
        kit::Prompts& prompts;
        levels::LevelTools& tools;
        LevelViewArea& viewArea;
        PropertiesPanel& properties;
        LevelStatusBar& statusBar;
    };
    LevelMenus(const Parts& parts, QWidget* page);

    // Adds the Tools menu, the whole-level items of the Level menu and the tools' items at
    // the end of the Edit menu.
    void addEditingMenus(QMenuBar* bar, QMenu* edit);
    // View > "Show Grid" (G): lines between the cells of the view, remembered in [View]
    // ShowGrid of the settings file.
    void addViewItems(QMenu* view, const std::filesystem::path& settings);
    // Level > "Check Levels...", in the Level menu levelMenu() finds or makes.
    void addLevelMenu(QMenuBar* bar);
    // The Level menu of the bar, made on first use.
    static QMenu* levelMenu(QMenuBar* bar);

private:
    Parts parts_;
    QWidget* page_;
};
