#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "animed/levels/core/level_set.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;
class QUndoStack;
class TDGCImageLib;
class LevelCheckControl;
class LevelView;
class ObjectPalette;
class PropertiesPanel;
class ScorePanel;
class YamBox;
namespace levels {
struct LevelChange;
class LevelTools;
}  // namespace levels
namespace kit {
class DocumentState;
class Prompts;
class Launcher;
class NumberField;
}  // namespace kit

// The "Level Editor" page: level view, tools, yam and score panels, test run.
// The main window owns it and drives it through the calls below. The handlers named
// after the page's events run as user actions: an error ends up in an error box.
//
// Every edit of the level set is a step on undoStack(): a paint or erase stroke from press
// to release, a move of the VerevaRerivu, Clear, a yam box click, a score, time or diamonds
// field (a typing session in one field is one step), Apply of the level size, and the wall
// filling of a BD4 export. Reading a level file and the Boulderoid import clear the stack.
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

    levels::LevelSet& levelSet() { return levels_; }
    const levels::LevelSet& levelSet() const { return levels_; }

    // Start-up: the floating panels (level properties, About) become children of the window.
    void attachFloatingPanels(QWidget* window);
    void setStartFolder(const std::filesystem::path& folder) { startFolder_ = folder; }
    const std::filesystem::path& startFolder() const { return startFolder_; }
    // The level editor's part of the animation set-up: sizes back to 1 x 1 (and the
    // export tables, once there are any).
    void setupInitialisations();
    // When the object strip is about to be rebuilt: the palette lists codes 0..254 again.
    void refillObjectPalette();
    // Once the object strip is rebuilt: Image2, and a level already shown with its yam
    // boxes, are drawn from the new strip.
    void redrawFromObjectStrip();
    // The library image an object shows in the palette (its editor image) and in Image2
    // (its home image), from the animation map; without these the strip cell is drawn.
    void setImageLookup(std::function<int(int code)> editorImage, std::function<int(int code)> homeImage);
    // Adds the Development menu.
    void addMenus(QMenuBar* bar);
    // The same for a page made only when one of its items is chosen: `page` makes or finds it;
    // the items belong to `owner`.
    static void addMenus(QMenuBar* bar, QObject* owner, const std::function<LevelPage&()>& page);
    // Level > "Check Levels...", in the Level menu levelMenu() finds or makes.
    void addLevelMenu(QMenuBar* bar);
    // The Level menu of the bar, made on first use.
    QMenu* levelMenu(QMenuBar* bar);
    // The level check: the finding count in the status bar, the list, the marks in the view.
    LevelCheckControl* levelCheck() const { return levelCheck_; }
    // Shows level n as the level buttons do.
    void goToLevel(int n) { showLevel(n); }
    // Adds the Tools menu, the whole-level items of the Level menu and the tools' items at
    // the end of the Edit menu.
    void addEditingMenus(QMenuBar* bar, QMenu* edit);

    // The hidden "Load Hollin" button: reads the Hollin file at its fixed place.
    void HollinTempClick();

    // The view.
    void Drawlevel();
    // The open sequence; before the view is ready it asks for no file.
    void LevelEdit();
    void computeTileSize();
    void ZoomIn();
    void Zoomout();
    void nextlevel();
    void Prevlevel();
    void GoLevel();
    // BitBtn9: the current level into BoulderDash 4's level file, then the game.
    void ExportBD4();
    // Boulderoid single-level files into the current level and on.
    void Import1Click();
    // Mouse move over the view (position in view pixels): the cursor cell, then the current
    // tool.
    void Mouse(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    // Mouse press on the view at the cell of the last move, for the current tool (the paint
    // tool: left paints, right erases; a stroke is one undo step until the release).
    void Drawblock(Qt::MouseButton button);
    void endStroke();
    // The drawing tools, their buttons and the cell clipboard.
    levels::LevelTools& tools() const { return *tools_; }

    // The paint tool's actions at the cursor cell.
    void paintCell();
    void eraseCell();
    void ListBox1Click(int index);
    void ShowYam();
    void PaintBox2MouseDown(YamBox* box, Qt::MouseButton button, int x, int y);
    void Edit1Change();
    void SaveLevelsClick();
    // The save dialog and the save; true when the set was written.
    bool saveLevels();
    // The level set's modified state and file name.
    kit::DocumentState& document() const { return *document_; }
    // A native map of the set left by a program that ended without closing: becomes the set,
    // modified, for the file `realPath`; level 1 is shown. Throws kit::Error; nothing changes then.
    void recover(const std::vector<std::uint8_t>& content, const QString& realPath);
    void ClearLevel();
    void ApplyLevelSize();
    void ResetLevelSize();
    void ExitProperties();
    // Title strip of the properties panel; positions on the screen.
    void Panel6MouseDown(QPoint pos);
    void Panel6MouseMove(QPoint pos);
    void Panel6MouseUp();

    // Test run, Development menu, About panel.
    void Testlevel();
    void EditReadme1Click();
    void EditGameTech1Click();
    void EditIdeas1Click();
    void About1Click();
    void Button32Click();

    // --- undo ---
    // The level set's steps; the window's Edit menu undoes and redoes them. At most 1,000.
    QUndoStack* undoStack() const { return undoStack_; }
    // True while the window closes after Exit at an unknown caves character.
    bool closingAfterOpen() const { return closeAfterOpen_; }
    // Applied by the steps of level_commands.h: puts the values before or after back and
    // redraws what changed. A step of a level other than the one shown shows its level.
    void applyChange(const levels::LevelChange& change, bool after);
    // Changes of one field merge into one step until the typing session ends: the focus
    // moves, Enter is pressed, or a step is undone or redone.
    int typingSession() const { return typingSession_; }
    void endTypingSession() { ++typingSession_; }

    // View state.
    bool viewReady() const { return viewReady_; }
    int tileSize() const { return tileSize_; }
    int cursorColumn() const { return cursorColumn_; }
    int cursorRow() const { return cursorRow_; }
    int selectedObject() const { return selectedObject_; }
    bool propertiesDragging() const { return propertiesDragging_; }
    // The cursor cell lies in the level's width and height.
    bool cursorInLevel() const;
    // A step is putting values back; the tools record nothing meanwhile.
    bool applying() const { return applying_; }
    kit::Prompts& prompts() const { return deps_.prompts; }
    QString statusText(int panel) const;
    LevelView* view() const { return view_; }
    QScrollArea* scrollBox() const { return scroll_; }
    PropertiesPanel* propertiesPanel() const { return properties_; }
    QFrame* aboutPanel() const { return about_; }
    // The importers' progress panel and its gauge (0..100).
    QFrame* convertPanel() const { return convertPanel_; }
    QProgressBar* gauge() const { return gauge1_; }
    YamBox* yamBox(int pattern) const { return yam_[static_cast<std::size_t>(pattern - 1)]; }
    ScorePanel* scorePanel() const { return scores_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void build();
    void fillScrollBox();
    QWidget* buildLeftColumn();
    QWidget* buildTopBar();
    QWidget* buildBottom();
    QFrame* buildAboutPanel();
    bool act(const std::function<void()>& action);
    void openSequence();
    bool readChosenFile(const QString& chosen);
    void finishOpen(bool statusTexts);
    void showLevel(int n);
    void showSizeInStatus();
    void showSelectedObject();
    void launchEditor(const QString& file);
    levels::LevelHeader& currentHeader() { return levels_.header(levels_.currentLevel()); }

    Deps deps_;
    levels::LevelSet levels_;
    std::filesystem::path startFolder_;
    std::function<int(int)> homeImage_;

    void headerFieldEdited(const QString& caption, int offset, bool wide, std::uint16_t before, std::uint16_t after);
    void watchUndoKeys();

    QUndoStack* undoStack_ = nullptr;
    kit::DocumentState* document_ = nullptr;
    int typingSession_ = 0;
    levels::LevelTools* tools_ = nullptr;
    bool applying_ = false;  // a step is putting values back: the controls record nothing
    QMetaObject::Connection focusWatch_;
    bool closeAfterOpen_ = false;  // the window closes after Exit at an unknown caves character
    bool viewReady_ = false;
    int tileSize_ = 0;
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    bool cursorOnView_ = false;  // the last move was not left of or above the view
    int selectedObject_ = 1;
    bool propertiesDragging_ = false;
    QPoint dragStart_;

    kit::NumberField* spinEdit1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLabel* image2_ = nullptr;
    QImage image2Picture_;
    ObjectPalette* palette_ = nullptr;
    QLabel* label24_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    LevelView* view_ = nullptr;
    QFrame* convertPanel_ = nullptr;
    QProgressBar* gauge1_ = nullptr;
    std::array<YamBox*, 4> yam_{};
    ScorePanel* scores_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    PropertiesPanel* properties_ = nullptr;
    QFrame* about_ = nullptr;
    LevelCheckControl* levelCheck_ = nullptr;
};
