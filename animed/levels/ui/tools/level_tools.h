#pragma once
#include <QObject>
#include <memory>
#include <vector>

#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/ui/tools/level_tool.h"

class LevelPage;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QWidget;

namespace levels {

class PaintTool;
class SelectTool;

// The level page's tools: which one is current, their buttons and menu items, the Edit
// menu's Copy, Cut, Delete, Paste and flips, and the cell clipboard. The page hands the
// view's mouse events here; each goes to the current tool as one user action (an error ends
// up in an error box), and the tool's preview is drawn afterwards.
class LevelTools : public QObject {
    Q_OBJECT
public:
    explicit LevelTools(LevelPage& page);
    ~LevelTools() override;

    // One button per tool, in a row; for the page's top bar.
    QWidget* makeToolBar(QWidget* parent);
    // The "Tools" menu with one item per tool.
    void addToolsMenu(QMenuBar* bar);
    // Copy, Cut, Delete, Paste and the two flips, at the end of the window's Edit menu.
    void addEditItems(QMenu* edit);

    int toolCount() const { return static_cast<int>(tools_.size()); }
    LevelTool& tool(int i) const { return *tools_[static_cast<std::size_t>(i)]; }
    LevelTool& current() const { return tool(current_); }
    void setCurrent(int i);
    // The tool of that name ("Fill") becomes current; false when there is none.
    bool setCurrent(const QString& name);
    PaintTool& paint() const { return *paint_; }
    SelectTool& select() const { return *select_; }

    // The view's events, in view pixels, and the same in cells.
    ToolEvent eventAt(const QMouseEvent& e) const;
    void press(const ToolEvent& e);
    void move(const ToolEvent& e);
    void release(const ToolEvent& e);
    bool key(int key);
    // The page shows another level: a gesture under way ends without a change.
    void levelShown();

    void copy();
    void cut();
    void deleteSelection();
    // The clipboard's cells float under the pointer (the Select tool becomes current).
    void paste();
    void flip(bool horizontally);
    // The cells on the system clipboard; empty when it holds none. Throws kit::Error for a
    // clipboard entry of our type that cannot be read.
    static CellStamp clipboardStamp();
    static void putOnClipboard(const CellStamp& stamp);

private:
    void run(const std::function<void()>& action);
    void showPreview();
    QAction* editAction(QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                        std::function<void()> action);

    LevelPage& page_;
    std::vector<std::unique_ptr<LevelTool>> tools_;
    std::vector<QAction*> toolActions_;
    QActionGroup* group_ = nullptr;
    int current_ = 0;
    PaintTool* paint_ = nullptr;
    SelectTool* select_ = nullptr;
};

}  // namespace levels
