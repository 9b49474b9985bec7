#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QUndoStack>
#include <filesystem>
#include <memory>

#include "common/ui/open_prompts.h"
#include "common/ui/prompts.h"
#include "common/ui/recent_files.h"
#include "spriteedit/core/sprite_settings.h"
#include "spriteedit/ui/sheet_document.h"

namespace spriteedit {

class AboutPanel;
class CellList;
class CellView;
class OptionsPanel;
class PaintPanel;
class SpriteMapPanel;
class SpriteTools;

// The sprite editor's window: it builds the menus, the tool bar, the cell list, the zoomed
// cell view, the palette and the floating sprite map, Options and About panels, and connects
// them to the sheet's document; the settings come from Sprite.bdi in the folder current at start.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(kit::Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    SheetDocument& document() const { return *document_; }
    SpriteSheet& sheet() const { return document_->sheet(); }
    QUndoStack* undoStack() const { return &document_->undoStack(); }
    int currentColour() const;
    bool pickMode() const;
    QString statusText(int panel) const;  // panels 1..4
    SpriteMapPanel* spriteMap() const { return map_; }
    SpriteTools* tools() const { return tools_; }
    std::filesystem::path settingsPath() const { return settingsFolder_ / kSettingsFileName; }
    // The sheets opened last, kept in Sprite.bdi.
    kit::RecentFiles& recentFiles() { return *recent_; }

    // Loads a sheet as `spriteedit FILE` does: through "Load Vesper-Map", as if chosen in its
    // dialog. A dropped file and one chosen under File > "Open Recent" go the same way.
    void openFile(const QString& file);
    // "Load Vesper-Map": asks about a modified sheet, then for the file.
    void openSheet();
    // "Save Bmp": the sheet through the save dialog; true when it was written.
    bool saveSheetAs();
    // "Save Imagelib": the sheet as an image library through the save dialog.
    void saveImageLibrary();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildMenus();
    void buildBody();
    void showOpened(const QString& note);
    void recover(const kit::Bytes& content, const QString& realPath);
    // Ends a tool's drag or stroke, so that an undo, an open or a close comes after it.
    void endToolDrag();
    void saveSettings();
    // Ctrl with a key that is none of the window's shortcuts closes the window, as Exit does.
    void closeOnCtrlKey(int key, Qt::KeyboardModifiers modifiers);
    bool isShortcut(int key, Qt::KeyboardModifiers modifiers) const;

    std::unique_ptr<kit::OpenPrompts> openPrompts_;  // the window asks through these
    std::unique_ptr<kit::RecentFiles> recent_;
    kit::Prompts& prompts_;
    std::filesystem::path settingsFolder_;
    SheetDocument* document_;

    QMenu* viewMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    CellList* cellList_ = nullptr;
    CellView* view_ = nullptr;
    QWidget* mapPlace_ = nullptr;  // below the view, where the sprite map opens
    PaintPanel* paint_ = nullptr;
    SpriteMapPanel* map_ = nullptr;
    OptionsPanel* options_ = nullptr;
    AboutPanel* about_ = nullptr;
    SpriteTools* tools_ = nullptr;  // the cell view's tools and the Cell menu
    QLabel* status_[4] = {};
    QPoint mapPlacedAt_;  // where the sprite map was put last; moved elsewhere, it stays there
};

}  // namespace spriteedit
