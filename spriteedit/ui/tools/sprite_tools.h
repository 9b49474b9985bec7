#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QToolBar>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "spriteedit/sheet_commands.h"
#include "spriteedit/sheet_views.h"
#include "spriteedit/ui/tools/sprite_tool.h"

namespace spriteedit {

// The tools of the zoomed view and the commands of the "Cell" menu, with their tool bar and
// menu items. Every edit goes to the working copy of the selected cell as one undo step, as
// the window's painting does; before a sheet is loaded it changes the working copy only.
class SpriteTools : public QObject, public SpriteToolHost {
    Q_OBJECT
public:
    // What the tools need of the window.
    struct Window {
        std::function<int()> colour;
        std::function<void()> showWorking;  // the zoomed view drawn from the working copy again
        std::function<void()> modified;     // status panel 2 says "Modified"
        SheetChanged changed;               // told after one of the steps was undone or redone
    };

    SpriteTools(SpriteSheet& sheet, QUndoStack& undoStack, PictureBox& zoomView, Window window, QObject* parent);
    ~SpriteTools() override;

    // Adds the tool bar, the tools at the top of toolsMenu, and the "Cell" menu.
    void install(QMainWindow& mainWindow, QMenu& toolsMenu);

    Tool& current() const { return *tools_[static_cast<std::size_t>(current_)]; }
    void select(const Tool& tool);
    const std::vector<std::unique_ptr<Tool>>& tools() const { return tools_; }

    // The zoomed view's mouse, as pixels of the cell (perhaps outside it).
    void press(QPoint pixel);
    void move(QPoint pixel);
    void release(QPoint pixel);
    // A key for the current tool (Esc); true when it used it.
    bool key(int key);
    // Ends the current tool's drag, if one is under way, making nothing more.
    void cancel();

    // The cell commands, as the "Cell" menu runs them.
    void flipHorizontally();
    void flipVertically();
    void rotateClockwise();
    void rotateCounterClockwise();
    void shift(int dx, int dy);

    // SpriteToolHost
    const CellBuffer& cell() const override { return sheet_.working; }
    int cellSize() const override { return sheet_.cellSize; }
    std::uint8_t colour() const override;
    bool commit(const QString& name, const std::vector<kit::grid::Write>& writes, Step step) override;
    void previewChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void runCellCommand(const QString& name, const std::function<void(CellBuffer&, int)>& op);
    ToolEvent event(QPoint pixel) const;

    SpriteSheet& sheet_;
    QUndoStack& undoStack_;
    PictureBox& zoomView_;
    Window window_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<QAction*> toolActions_;
    QActionGroup* toolGroup_ = nullptr;
    int current_ = 0;
    Qt::KeyboardModifiers modifiers_;  // of the zoomed view's last mouse event
    int stroke_ = 0;                   // the number of the last step made: a joined write extends it
};

}  // namespace spriteedit
