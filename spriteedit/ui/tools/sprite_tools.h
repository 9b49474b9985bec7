#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "spriteedit/ui/cell_view.h"
#include "spriteedit/ui/sheet_document.h"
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
        std::function<void()> modified;  // status panel 2 says "Modified"
    };

    SpriteTools(SheetDocument& document, CellView& view, Window window, QObject* parent);
    ~SpriteTools() override;

    // Adds the tool bar, the tools at the top of toolsMenu, and the "Cell" menu.
    void install(QMainWindow& mainWindow, QMenu& toolsMenu);

    Tool& current() const { return *tools_[static_cast<std::size_t>(current_)]; }
    void select(const Tool& tool);
    const std::vector<std::unique_ptr<Tool>>& tools() const { return tools_; }

    // The cell view's mouse, for the current tool.
    void press(const ToolEvent& e);
    void move(const ToolEvent& e);
    void release(const ToolEvent& e);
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
    const CellBuffer& cell() const override;
    int cellSize() const override;
    std::uint8_t colour() const override;
    bool commit(const QString& name, const std::vector<kit::grid::Write>& writes, Step step) override;
    void previewChanged() override;

private:
    void runCellCommand(const QString& name, const std::function<void(CellBuffer&, int)>& op);

    SheetDocument& document_;
    CellView& view_;
    Window window_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<QAction*> toolActions_;
    QActionGroup* toolGroup_ = nullptr;
    int current_ = 0;
    int stroke_ = 0;  // the number of the last step made: a joined write extends it
};

}  // namespace spriteedit
