#pragma once
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class TDGCImageLib;
class AboutPanel;
class DiamondsField;
class LevelCheckControl;
class LevelDocument;
class LevelFileCommands;
class LevelLaunches;
class LevelNavigation;
class LevelStatusBar;
class LevelViewArea;
class ObjectPicker;
class PropertiesPanel;
class ScorePanel;
class YamEditor;
namespace levels {
class LevelTools;
}
namespace kit {
class Prompts;
class Launcher;
class NumberField;
}  // namespace kit

// The "Level Editor" page: it builds the level view, the tools, the palette, the yam and
// score panels and the floating panels, and connects them to the level document. Each panel
// owns its handlers; the page only shows a level once it is opened or chosen.
//
// Every edit of the level set is a step on the document's undo stack: a paint or erase stroke
// from press to release, a move of the player, Clear, a yam box click, a score, time or
// diamonds field (a typing session in one field is one step), Apply of the level size, a
// tool's cells, and the wall filling of a BD4 export. Reading a level file and the Boulderoid
// import clear the stack.
class LevelPage : public QWidget {
    Q_OBJECT
public:
    struct Deps {
        kit::Prompts& prompts;
        kit::Launcher& launcher;
        const TDGCImageLib& library;  // draws the palette pictures
        const QImage& objectStrip;    // 32 x 8160, cell c at rows 32c..32c+31; replaced, never moved
        int lastObjectCode;           // 255
    };
    explicit LevelPage(const Deps& deps, QWidget* parent = nullptr);
    ~LevelPage() override;

    LevelDocument& document() const { return *document_; }

    // Start-up: the floating panels (level properties, About) become children of the window.
    void attachFloatingPanels(QWidget* window);
    // When the object strip is about to be rebuilt: the palette lists codes 0..254 again.
    void refillObjectPalette();
    // Once the object strip is rebuilt: the picture of the selected object, and a level
    // already shown with its yam boxes, are drawn from the new strip.
    void redrawFromObjectStrip();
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

    // The current level drawn again: the view, the yam boxes and the score fields.
    void drawLevel();
    // Shows level 1 of a set just opened, as the open sequence ends.
    void showOpenedSet(bool sizeInStatus);

    // The page's parts.
    LevelViewArea& viewArea() const { return *viewArea_; }
    LevelNavigation& navigation() const { return *navigation_; }
    LevelFileCommands& fileCommands() const { return *fileCommands_; }
    LevelLaunches& launches() const { return *launches_; }
    ObjectPicker& objectPicker() const { return *picker_; }
    YamEditor& yamEditor() const { return *yam_; }
    levels::LevelTools& tools() const { return *tools_; }
    LevelCheckControl* levelCheck() const;
    PropertiesPanel* propertiesPanel() const { return properties_; }
    AboutPanel* aboutPanel() const { return about_; }
    ScorePanel* scorePanel() const { return scores_; }
    // The importers' progress panel and its gauge (0..100).
    QFrame* convertPanel() const;
    QProgressBar* gauge() const;
    QString statusText(int panel) const;

private:
    void build();
    QWidget* buildLeftColumn();
    QWidget* buildTopBar();
    QWidget* buildBottom();
    void connectDocument();
    void showLevel();
    void watchUndoKeys();

    Deps deps_;
    LevelDocument* document_ = nullptr;
    LevelViewArea* viewArea_ = nullptr;
    levels::LevelTools* tools_ = nullptr;
    ObjectPicker* picker_ = nullptr;
    LevelNavigation* navigation_ = nullptr;
    LevelFileCommands* fileCommands_ = nullptr;
    LevelLaunches* launches_ = nullptr;
    YamEditor* yam_ = nullptr;
    ScorePanel* scores_ = nullptr;
    DiamondsField* diamonds_ = nullptr;
    PropertiesPanel* properties_ = nullptr;
    AboutPanel* about_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool showingOpened_ = false;  // showOpenedSet() makes level 1 current

    kit::NumberField* levelNumber_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QLabel* offsetLabel_ = nullptr;
    QLineEdit* diamondsEdit_ = nullptr;
    LevelStatusBar* statusBar_ = nullptr;
};
