#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/ui/tools/level_tool.h"

class LevelDocument;
class LevelViewArea;
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace levels {

class PaintTool;
class SelectTool;

// The level editor's tools and their host: which one is current, their buttons and menu
// items, the Edit menu's Copy, Cut, Delete, Paste and flips, and the cell clipboard. The view
// area hands its mouse events, in cells, here; each goes to the current tool as one user
// action (an error ends up in an error box), and the tool's preview is drawn afterwards. The
// tools' writes become steps of the document.
class LevelTools : public QObject, public LevelToolHost {
    Q_OBJECT
public:
    // `page` holds the tools' shortcuts; selectedObject tells the object to paint.
    LevelTools(LevelDocument& document, kit::Prompts& prompts, LevelViewArea& viewArea,
               std::function<int()> selectedObject, QWidget* page);
    ~LevelTools() override;

    // One button per tool, in a row; for the page's top bar.
    QWidget* makeToolBar(QWidget* parent);
    // The "Tools" menu with one item per tool.
    void addToolsMenu(QMenuBar* bar);
    // Copy, Cut, Delete, Paste and the two flips, at the end of the window's Edit menu.
    void addEditItems(QMenu* edit);

    int toolCount() const { return static_cast<int>(tools_.size()); }
    Tool& tool(int i) const { return *tools_[static_cast<std::size_t>(i)]; }
    Tool& current() const { return tool(current_); }
    void setCurrent(int i);
    // The tool of that name ("Fill") becomes current; false when there is none.
    bool setCurrent(const QString& name);
    PaintTool& paint() const { return *paint_; }
    SelectTool& select() const { return *select_; }

    // The view's events, in cells.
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

    // LevelToolHost
    const Level& level() const override;
    int selectedObject() const override { return selectedObject_(); }
    kit::Prompts& prompts() const override { return prompts_; }
    bool commit(const QString& name, const std::vector<CellWrite>& writes, Step step) override;
    bool paint(const QString& name, const std::vector<CellWrite>& writes, Step step) override;
    void movePlayer(CellPos to) override;
    void previewChanged() override { showPreview(); }

signals:
    // The current tool, or what it holds (a selection, a shape being dragged), may have changed.
    void toolStateChanged();

private:
    void run(const std::function<void()>& action);
    void showPreview();
    QAction* editAction(QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                        std::function<void()> action);

    LevelDocument& document_;
    kit::Prompts& prompts_;
    LevelViewArea& viewArea_;
    std::function<int()> selectedObject_;
    QWidget* page_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<QAction*> toolActions_;
    QActionGroup* group_ = nullptr;
    int current_ = 0;
    PaintTool* paint_ = nullptr;
    SelectTool* select_ = nullptr;
    int stroke_ = 0;   // the paint tool's strokes: the cells of one merge into one step
    CellPos pointer_;  // the cell of the last mouse move
};

}  // namespace levels
