/*
 * Connects the four tools and the cell commands to the document and the view. Mouse and key events
 * go to the current tool, which answers through the host interface: commit() passes its writes to
 * the document, and previewChanged() has the view show its preview. Cell commands reach commit()
 * too, by way of runCellCommand(). One index serves tools_, toolActions_ and current_, so their
 * order must agree; install() appends the actions and is meant to be called once.
 */
#include "spriteedit/ui/tools/sprite_tools.h"

#include <QMenuBar>
#include <QToolButton>
#include <string_view>

#include "spriteedit/core/cell_pixels.h"
#include "spriteedit/ui/tools/fill_tool.h"
#include "spriteedit/ui/tools/line_tool.h"
#include "spriteedit/ui/tools/pencil_tool.h"
#include "spriteedit/ui/tools/rectangle_tool.h"
#include "spriteedit/ui/tools/tool_icons.h"

namespace spriteedit {

namespace {

// Gives for example "Line (L)", with the key written as the platform writes it.
QString tipFor(const QString& name, const QKeySequence& shortcut) {
    return QString("%1 (%2)").arg(name, shortcut.toString(QKeySequence::NativeText));
}

}  // namespace

SpriteTools::SpriteTools(SheetDocument& document, CellView& view, Window window, QObject* parent)
    : QObject(parent), document_(document), view_(view), window_(std::move(window)) {
    // This order is the order in the tool bar and the menu; the pencil is current at the start
    // because current_ is 0.
    tools_.push_back(std::make_unique<PencilTool>(*this));
    tools_.push_back(std::make_unique<FillTool>(*this));
    tools_.push_back(std::make_unique<LineTool>(*this));
    tools_.push_back(std::make_unique<RectangleTool>(*this));
    // Another sheet or cell under the tool ends its drag.
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { cancel(); });
    connect(&document_, &SheetDocument::cellSelected, this, [this] { cancel(); });
}

SpriteTools::~SpriteTools() = default;

void SpriteTools::install(QMainWindow& mainWindow, QMenu& toolsMenu) {
    auto* bar = new QToolBar("Tools", &mainWindow);
    bar->setObjectName("ToolsBar");
    bar->setIconSize(QSize(24, 24));
    bar->setMovable(false);
    mainWindow.addToolBar(Qt::LeftToolBarArea, bar);

    auto named = [bar](QAction* a, const QString& objectName, const QString& name, const QKeySequence& key) {
        a->setObjectName(objectName);
        a->setShortcut(key);
        a->setToolTip(tipFor(name, key));
        bar->addAction(a);
        // The bar creates the button when the action is added, so it can be named only now, for
        // example "Fill1Button".
        if (QWidget* button = bar->widgetForAction(a)) button->setObjectName(objectName + "Button");
    };

    // The tools, at the top of the Tools menu; one of them is always chosen.
    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusive(true);
    // The tools go in before the item that heads the menu now; in an empty menu this is null and
    // insertAction() appends.
    QAction* first = toolsMenu.actions().value(0);
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const Tool& tool = *tools_[i];
        auto* a = new QAction(tool.icon(), tool.name(), this);
        a->setCheckable(true);
        // select() also works before install(), so the check mark follows current_ rather than the
        // first tool.
        a->setChecked(static_cast<int>(i) == current_);
        toolGroup_->addAction(a);
        named(a, tool.objectName(), tool.name(), tool.shortcut());
        toolsMenu.insertAction(first, a);
        toolActions_.push_back(a);
        // The captured reference stays valid because each tool lives on the heap and tools_ is
        // filled only in the constructor.
        connect(a, &QAction::triggered, this, [this, &tool] { select(tool); });
    }
    toolsMenu.insertSeparator(first);
    bar->addSeparator();

    // The cell commands.
    QMenu* cell = mainWindow.menuBar()->addMenu("Cell");
    cell->setObjectName("Cell1");
    struct Command {
        const char* name;
        const char* objectName;
        QKeySequence key;
        QIcon icon;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"Flip Horizontally", "FlipHorizontally1", QKeySequence(Qt::Key_X), icons::flipHorizontally(),
         [this] { flipHorizontally(); }},
        {"Flip Vertically", "FlipVertically1", QKeySequence(Qt::Key_Y), icons::flipVertically(),
         [this] { flipVertically(); }},
        {"Rotate 90° Clockwise", "RotateClockwise1", QKeySequence(Qt::Key_Z), icons::rotate(true),
         [this] { rotateClockwise(); }},
        {"Rotate 90° Counter-clockwise", "RotateCounterClockwise1", QKeySequence(Qt::SHIFT | Qt::Key_Z),
         icons::rotate(false), [this] { rotateCounterClockwise(); }},
        {"Shift Left", "ShiftLeft1", QKeySequence(Qt::CTRL | Qt::Key_Left), icons::shift(-1, 0),
         [this] { shift(-1, 0); }},
        {"Shift Right", "ShiftRight1", QKeySequence(Qt::CTRL | Qt::Key_Right), icons::shift(1, 0),
         [this] { shift(1, 0); }},
        {"Shift Up", "ShiftUp1", QKeySequence(Qt::CTRL | Qt::Key_Up), icons::shift(0, -1), [this] { shift(0, -1); }},
        {"Shift Down", "ShiftDown1", QKeySequence(Qt::CTRL | Qt::Key_Down), icons::shift(0, 1),
         [this] { shift(0, 1); }},
    };
    for (const Command& c : commands) {
        // string_view compares the characters, where == on two const char* would compare
        // addresses. The separator sets the shifts apart from the flips and turns.
        if (c.objectName == std::string_view("ShiftLeft1")) cell->addSeparator();
        auto* a = new QAction(c.icon, QString::fromUtf8(c.name), this);
        named(a, c.objectName, a->text(), c.key);
        cell->addAction(a);
        // connect() keeps its own copy of run, which therefore outlives the local array.
        connect(a, &QAction::triggered, this, c.run);
    }
}

void SpriteTools::select(const Tool& tool) {
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        if (tools_[i].get() != &tool) continue;
        // Must come before current_ changes, so that the drag dropped is the old tool's.
        cancel();
        current_ = static_cast<int>(i);
        // setChecked() does not emit triggered, so select() is not entered again; the exclusive
        // group unchecks the former tool. Before install() there is no action to check.
        if (i < toolActions_.size()) toolActions_[i]->setChecked(true);
    }
}

void SpriteTools::press(const ToolEvent& e) { current().press(e); }
void SpriteTools::move(const ToolEvent& e) { current().move(e); }
void SpriteTools::release(const ToolEvent& e) { current().release(e); }
bool SpriteTools::key(int key) { return current().key(key); }
void SpriteTools::cancel() { current().cancel(); }

const CellBuffer& SpriteTools::cell() const { return document_.sheet().working; }
int SpriteTools::cellSize() const { return document_.sheet().cellSize; }
std::uint8_t SpriteTools::colour() const { return static_cast<std::uint8_t>(window_.colour()); }

// With no shape being dragged the preview is empty, which takes the last one off the view.
void SpriteTools::previewChanged() { view_.showPreview(current().preview()); }

bool SpriteTools::commit(const QString& name, const std::vector<kit::grid::Write>& writes, Step step) {
    // If the last step was 6, a new pencil stroke gets 7 and its joined segments pass 7 again. The
    // number is used up even when the paint changes nothing.
    if (step == Step::New) ++stroke_;
    // A joined part merges into the step of the same stroke on top.
    if (!document_.paint(name, writes, stroke_)) return false;
    // Reached only when the document took the writes; the false above also tells the pencil that
    // its stroke has no step yet.
    window_.modified();
    return true;
}

void SpriteTools::runCellCommand(const QString& name, const std::function<void(CellBuffer&, int)>& op) {
    // Drops a drag under way, which would otherwise go on over the changed cell.
    cancel();
    // The operation works on a copy, so the working copy changes only through commit() and the
    // edit can be undone.
    CellBuffer after = cell();
    op(after, cellSize());
    std::vector<kit::grid::Write> writes;
    // Lists every pixel, changed or not: 256 writes for a cell of 16.
    for (int y = 0; y < cellSize(); ++y)
        for (int x = 0; x < cellSize(); ++x) writes.push_back({x, y, at(after, x, y)});
    commit(name, writes, Step::New);
}

void SpriteTools::flipHorizontally() {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // be found first.
    runCellCommand("Flip Horizontally", [](CellBuffer& c, int size) { spriteedit::flipHorizontally(c, size); });
}
void SpriteTools::flipVertically() {
    runCellCommand("Flip Vertically", [](CellBuffer& c, int size) { spriteedit::flipVertically(c, size); });
}
void SpriteTools::rotateClockwise() {
    runCellCommand(QString::fromUtf8("Rotate 90° Clockwise"),
                   [](CellBuffer& c, int size) { spriteedit::rotateClockwise(c, size); });
}
void SpriteTools::rotateCounterClockwise() {
    runCellCommand(QString::fromUtf8("Rotate 90° Counter-clockwise"),
                   [](CellBuffer& c, int size) { spriteedit::rotateCounterClockwise(c, size); });
}
void SpriteTools::shift(int dx, int dy) {
    // Names one direction, with dx going before dy: (-1, 0) gives "Left" and (0, 1) gives "Down".
    const char* way = dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down";
    runCellCommand(QString("Shift %1").arg(way), [dx, dy](CellBuffer& c, int size) { shiftCell(c, size, dx, dy); });
}

}  // namespace spriteedit
