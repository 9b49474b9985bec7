/*
 * Turns mouse events, keys, shortcuts and clipboard actions into calls on the tools, and the cell
 * writes the tools hand back into commands pushed onto the document. Mouse events, keys and Edit
 * items go through run, which passes the action to kit::runAction and then redraws the current
 * tool's preview. The tools reach back through the host functions at the end, where commit, paint
 * and movePlayer put both old and new values into the command. The tools, their actions and
 * current_ share one index, so the order of the tools and of the actions must match.
 */
#include "animed/levels/ui/level_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QToolButton>
#include <utility>

#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/tools/fill_tool.h"
#include "animed/levels/ui/tools/line_tool.h"
#include "animed/levels/ui/tools/paint_tool.h"
#include "animed/levels/ui/tools/rectangle_tool.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "common/ui/run_action.h"

namespace levels {

namespace {

// The list of tools, in the order of their buttons.
std::vector<std::unique_ptr<Tool>> makeTools(LevelToolHost& host) {
    // The first entry is the tool in use at the start, because current_ begins at 0 and the
    // constructor checks action 0.
    std::vector<std::unique_ptr<Tool>> tools;
    tools.push_back(std::make_unique<PaintTool>(host));
    tools.push_back(std::make_unique<RectangleTool>(host));
    tools.push_back(std::make_unique<LineTool>(host));
    tools.push_back(std::make_unique<FillTool>(host));
    tools.push_back(std::make_unique<SelectTool>(host));
    return tools;
}

const QString kClipboardName = QStringLiteral("The clipboard");

}  // namespace

// The tools get this host while tools_ itself is still being built, so a tool's constructor must
// not call previewChanged, which looks up the current tool in that list.
LevelTools::LevelTools(LevelDocument& document, kit::Prompts& prompts, LevelViewArea& viewArea,
                       std::function<int()> selectedObject, QWidget* page)
    : QObject(page),
      document_(document),
      prompts_(prompts),
      viewArea_(viewArea),
      selectedObject_(std::move(selectedObject)),
      page_(page),
      tools_(makeTools(*this)) {
    // These are plain pointers into tools_, which owns the tools. The clipboard functions use
    // select_ without a null check, so the list must contain a SelectTool.
    for (const auto& t : tools_) {
        if (auto* p = dynamic_cast<PaintTool*>(t.get())) paint_ = p;
        if (auto* s = dynamic_cast<SelectTool*>(t.get())) select_ = s;
    }
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < toolCount(); ++i) {
        const Tool& t = tool(i);
        auto* a = new QAction(t.icon(), t.name(), this);
        a->setObjectName(t.objectName());
        a->setCheckable(true);
        a->setChecked(i == 0);
        a->setShortcut(t.shortcut());
        // With this context the shortcut works while the focus is on the page or one of its
        // children, which is why the action is also added to page_ below.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setToolTip(QString("%1 (%2)").arg(t.name(), t.shortcut().toString(QKeySequence::NativeText)));
        connect(a, &QAction::triggered, this, [this, i] { setCurrent(i); });
        group_->addAction(a);
        page_->addAction(a);
        toolActions_.push_back(a);
    }
    // Esc goes to the current tool wherever the focus is on the page.
    auto* esc = new QAction("Drop", this);
    esc->setObjectName("DropToolGesture");
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QAction::triggered, this, [this] { key(Qt::Key_Escape); });
    page_->addAction(esc);
}

LevelTools::~LevelTools() = default;

QWidget* LevelTools::makeToolBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName("LevelToolBar");
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    for (int i = 0; i < toolCount(); ++i) {
        auto* b = new QToolButton(bar);
        b->setObjectName(tool(i).objectName() + "Button");
        // The default action gives the button its icon, tooltip and checked state, so button, menu
        // item and shortcut stay in step.
        b->setDefaultAction(toolActions_[static_cast<std::size_t>(i)]);
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        l->addWidget(b);
    }
    return bar;
}

void LevelTools::addToolsMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu("&Tools");
    menu->setObjectName("Tools1");
    for (QAction* a : toolActions_) menu->addAction(a);
}

QAction* LevelTools::editAction(QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                                std::function<void()> action) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] { run(action); });
    page_->addAction(a);
    // Without a menu the action still works by its shortcut, because the page already holds it.
    if (menu) menu->addAction(a);
    return a;
}

void LevelTools::addEditItems(QMenu* edit) {
    edit->addSeparator();
    editAction(edit, "Cut", "Cut1", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { cut(); });
    editAction(edit, "Copy", "Copy1", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copy(); });
    editAction(edit, "Paste", "Paste1", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { paste(); });
    editAction(edit, "Delete", "Delete1", QKeySequence(Qt::Key_Delete), [this] { deleteSelection(); });
    edit->addSeparator();
    editAction(edit, "Flip Horizontally", "FlipHorizontally1", QKeySequence(Qt::Key_X), [this] { flip(true); });
    editAction(edit, "Flip Vertically", "FlipVertically1", QKeySequence(Qt::Key_Y), [this] { flip(false); });
}

// An index outside the list is ignored. The old tool is cancelled before current_ changes, as
// current() looks it up by that index. setChecked does not emit triggered, so the action does not
// call back into this function.
void LevelTools::setCurrent(int i) {
    if (i < 0 || i >= toolCount()) return;
    if (i != current_) current().cancel();  // a drag or a floating stamp is dropped
    current_ = i;
    toolActions_[static_cast<std::size_t>(i)]->setChecked(true);
    showPreview();
}

bool LevelTools::setCurrent(const QString& name) {
    for (int i = 0; i < toolCount(); ++i)
        if (tool(i).name() == name) {
            setCurrent(i);
            return true;
        }
    return false;
}

void LevelTools::run(const std::function<void()>& action) {
    kit::runAction(prompts_, action);
    showPreview();
}

void LevelTools::press(const ToolEvent& e) {
    run([&] { current().press(e); });
}
void LevelTools::move(const ToolEvent& e) {
    // The cell is remembered before the tool sees the event, because paste later puts its stamp
    // there, even when another tool was current during the move.
    pointer_ = e.at;
    run([&] { current().move(e); });
}
void LevelTools::release(const ToolEvent& e) {
    run([&] { current().release(e); });
}

bool LevelTools::key(int key) {
    // The action returns nothing to run, so the result comes out through this captured variable.
    // It stays false if the tool throws before answering.
    bool used = false;
    run([&] { used = current().key(key); });
    return used;
}

void LevelTools::levelShown() {
    for (const auto& t : tools_) t->cancel();
    showPreview();
}

void LevelTools::showPreview() {
    // The signal goes out even when the view is not ready, so listeners hear of a tool change
    // before there is anything to draw on.
    emit toolStateChanged();
    if (!viewArea_.ready()) return;
    const ToolPreview p = current().preview();
    viewArea_.view()->setPreview(p.writes, p.outline);
}

void LevelTools::copy() {
    const CellStamp stamp = select_->copySelection();
    // An empty selection leaves the clipboard as it was.
    if (!stamp.empty()) putOnClipboard(stamp);
}

void LevelTools::cut() {
    const CellStamp stamp = select_->copySelection();
    if (stamp.empty()) return;
    // The cells go to the clipboard before they are erased, so an error while encoding them leaves
    // the level unchanged.
    putOnClipboard(stamp);
    select_->eraseSelection(QStringLiteral("Cut"));
}

void LevelTools::deleteSelection() { select_->eraseSelection(QStringLiteral("Delete")); }

void LevelTools::paste() {
    // The clipboard is decoded first, so an unreadable entry throws before the current tool is
    // changed. The Select tool must then be current before the stamp floats, because switching to
    // it cancels the tool in use.
    CellStamp stamp = clipboardStamp();
    if (stamp.empty()) return;
    setCurrent(select_->name());
    select_->startFloating(std::move(stamp), pointer_.x, pointer_.y);
}

void LevelTools::flip(bool horizontally) {
    if (&current() != select_) return;
    select_->flip(horizontally);
}

CellStamp LevelTools::clipboardStamp() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kStampMimeType)) return {};
    // The span below points into this array, so it has to stay alive until decodeStamp returns.
    const QByteArray bytes = data->data(kStampMimeType);
    return decodeStamp(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        kClipboardName.toStdString());
}

void LevelTools::putOnClipboard(const CellStamp& stamp) {
    const kit::Bytes bytes = encodeStamp(stamp);
    auto* data = new QMimeData;
    data->setData(kStampMimeType,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

const Level& LevelTools::level() const { return document_.levelSet().level(document_.currentLevel()); }

// The step is not used: a call that has something to write pushes one command of its own. It
// returns false, and pushes nothing, when allowedWrites leaves no cell.
bool LevelTools::commit(const QString& name, const std::vector<CellWrite>& writes, Step) {
    const int n = document_.currentLevel();
    const std::vector<CellWrite> allowed = allowedWrites(level(), writes);
    if (allowed.empty()) return false;
    LevelChange change;
    change.level = n;
    change.cells.reserve(allowed.size());
    // The old value is read here, before the push, so that the command can put it back on undo.
    for (const CellWrite& w : allowed)
        change.cells.push_back({static_cast<std::uint8_t>(w.x), static_cast<std::uint8_t>(w.y),
                                document_.levelSet().cell(n, w.x, w.y), w.value});
    document_.push(new LevelEditCommand(document_, name, std::move(change)));
    return true;
}

bool LevelTools::paint(const QString& name, const std::vector<CellWrite>& writes, Step step) {
    const int n = document_.currentLevel();
    const kit::grid::Size inside = bounds();
    LevelChange change;
    change.level = n;
    for (const CellWrite& w : writes) {
        // The bounds are checked before the casts below, since a column of -1 would become 255 as
        // a byte. Cells that already hold the value are left out, so painting 6 over 6 pushes
        // nothing and returns false.
        if (!inside.contains({w.x, w.y})) continue;
        const std::int32_t now = document_.levelSet().cell(n, w.x, w.y);
        if (now != w.value)
            change.cells.push_back({static_cast<std::uint8_t>(w.x), static_cast<std::uint8_t>(w.y), now, w.value});
    }
    if (change.empty()) return false;
    if (step == Step::New) ++stroke_;
    document_.push(new StrokeCommand(document_, name, stroke_, std::move(change)));
    return true;
}

// Puts the new cell, the emptied old cell and the header's player position into one command, so
// they are undone together. For a player going from (2, 3) to (5, 3), cell (5, 3) becomes kPlayer,
// cell (2, 3) becomes kEmpty, and the header part holds just the column, 2 to 5. The target must
// already lie inside the grid, as it is not checked here.
void LevelTools::movePlayer(CellPos to) {
    const int n = document_.currentLevel();
    const LevelSet& set = document_.levelSet();
    LevelChange move;
    move.level = n;
    move.cells.push_back(
        {static_cast<std::uint8_t>(to.x), static_cast<std::uint8_t>(to.y), set.cell(n, to.x, to.y), kPlayer});
    const LevelHeader& h = set.header(n);
    const int oc = h.playerColumn(), orow = h.playerRow();
    // The old place is emptied unless it is the cell painted now (after an erase the header
    // still names it) or lies beyond the grid (a file may say anything there).
    if ((oc != to.x || orow != to.y) && LevelGrid::inside(oc, orow) && set.cell(n, oc, orow) != kEmpty)
        move.cells.push_back(
            {static_cast<std::uint8_t>(oc), static_cast<std::uint8_t>(orow), set.cell(n, oc, orow), kEmpty});
    // The new position is set on a copy, and comparing its bytes with the old header gives the
    // entries to record.
    LevelHeader after = h;
    after.setPlayer(to.x, to.y);
    for (int offset : {field::playerColumn, field::playerRow})
        if (h.u8(offset) != after.u8(offset))
            move.header.push_back({static_cast<std::uint16_t>(offset), h.u8(offset), after.u8(offset)});
    document_.push(new MovePlayerCommand(document_, std::move(move)));
}

}  // namespace levels
