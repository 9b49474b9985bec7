#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QUndoStack>
#include <filesystem>
#include <memory>

#include "common/ui/document_state.h"
#include "common/ui/number_field.h"
#include "common/ui/open_prompts.h"
#include "common/ui/prompts.h"
#include "common/ui/recent_files.h"
#include "common/ui/recovery_writer.h"
#include "spriteedit/floating_panel.h"
#include "spriteedit/sheet_commands.h"
#include "spriteedit/sheet_views.h"
#include "spriteedit/sprite_map.h"
#include "spriteedit/sprite_settings.h"

namespace spriteedit {

class SpriteTools;

// The sprite editor's window: cell list, zoomed pixel editor, palette, the floating sprite
// map, Options and About panels; settings from Sprite.bdi in the folder current at start.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(kit::Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    SpriteSheet& sheet() { return *sheet_; }
    int currentColour() const { return currentColour_; }
    bool pickMode() const { return pickMode_; }
    QString statusText(int panel) const;  // panels 1..4
    SpriteMapPanel* spriteMap() const { return map_; }
    QUndoStack* undoStack() const { return undoStack_; }
    SpriteTools* tools() const { return tools_; }
    // The sheet's modified state and file name.
    kit::DocumentState& document() const { return *document_; }
    std::filesystem::path settingsPath() const { return settingsFolder_ / kSettingsFileName; }
    // Loads a sheet as `spriteedit FILE` does: through "Load Vesper-Map", as if chosen in its
    // dialog. A dropped file and one chosen under File > "Open Recent" go the same way.
    void openFile(const QString& file);
    // The sheets opened last, kept in Sprite.bdi.
    kit::RecentFiles& recentFiles() { return *recent_; }

    // Commands and handlers, by the names the window binds them to.
    void LoadVesperMap();
    void SaveLib();
    void SavebmpBtnClick();
    // The sheet through the Save Bmp dialog; true when it was written.
    bool saveSheetAs();
    // A sheet left by a spriteedit that ended without closing: loaded as a modified sheet for
    // the file `realPath`. Throws kit::Error; nothing changes then.
    void recover(const std::vector<std::uint8_t>& content, const QString& realPath);
    void RefreshAllClick();
    void ListBox1Click(SelectTrigger trigger = SelectTrigger::Other);
    void RevertClick();
    void ClearBtnClick();
    void Button4Click();
    void TrackBar1Change();
    void SpriteRefresh();
    void ShowCell();
    void PaintBox1MouseMove(QPoint pos);
    void PaintBox1MouseDown(QPoint pos);
    void PaintBox1MouseUp();
    void Image1MouseDown(QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Options1Click();
    void Label5Click();
    void Button5Click();
    void About1Click();
    void Button3Click();
    void Exit1Click();
    void FormCreate();
    void FormClose();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildWindow();
    // After a sheet was read into sheet_: the list, the palette and the map show it.
    void showLoadedSheet(const std::string& note);
    QWidget* buildOptionsPanel(QWidget* parent);
    QWidget* buildAboutPanel(QWidget* parent);
    void drawPalette();
    void setSwatch(QFrame* swatch, int entry);
    void selectRow(int row);
    // Ends the stroke under way, if any.
    void finishStroke();
    // Redraws what an undone or redone step changed.
    void sheetChanged(bool workingChanged);
    // Whether key with modifiers is the shortcut of one of the window's menu items.
    bool isShortcut(int key, Qt::KeyboardModifiers modifiers) const;
    QString startFolder(const QString& field, QString& remembered) const;

    std::unique_ptr<kit::OpenPrompts> openPrompts_;  // the window asks through these
    std::unique_ptr<kit::RecentFiles> recent_;
    kit::Prompts& prompts_;
    std::unique_ptr<SpriteSheet> sheet_;
    std::filesystem::path settingsFolder_;

    int currentColour_ = 0;
    int cursorColumn_ = 0, cursorRow_ = 0;
    bool pickMode_ = false;
    bool filling_ = false;            // the list is being filled or set by code
    bool rowChangedByClick_ = false;  // the press of the click under way selected another line
    QString lastBitmapFolder_, lastImlFolder_;

    QUndoStack* undoStack_ = nullptr;
    kit::DocumentState* document_ = nullptr;
    kit::RecoveryWriter* recovery_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    SpriteTools* tools_ = nullptr;  // the zoomed view's tools and the Cell menu

    QLabel* sourceImage_ = nullptr;
    QListWidget* list_ = nullptr;
    QScrollArea* zoomScroll_ = nullptr;
    PictureBox* zoomView_ = nullptr;
    QSlider* zoom_ = nullptr;
    QFrame* shape1_ = nullptr;
    QFrame* shape2_ = nullptr;
    PictureBox* paletteView_ = nullptr;
    QPushButton* pickBtn_ = nullptr;
    QAction* pickAction_ = nullptr;
    QLabel* status_[4] = {};
    SpriteMapPanel* map_ = nullptr;
    FloatingPanel* options_ = nullptr;
    FloatingPanel* about_ = nullptr;
    QLineEdit* bitmapDir_ = nullptr;
    QLineEdit* imlDir_ = nullptr;
    kit::NumberField* sprites16_ = nullptr;
    kit::NumberField* sprites32_ = nullptr;
    QCheckBox* allColoursUsed_ = nullptr;
};

}  // namespace spriteedit
