/*
 * Owns the level tools and routes input to the current one. Mouse events are turned into cells by
 * eventAt and, like keys and Edit commands, go through run(), which catches errors and then
 * redraws the preview. Buttons, the Tools menu and shortcuts share one QAction per tool, so their
 * checked state agrees. Copy, Cut, Paste and Delete work through the Select tool, whichever tool
 * is current, and pass cells as a stamp on the system clipboard.
 */
#include "animed/levels/ui/tools/level_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/tools/fill_tool.h"
#include "animed/levels/ui/tools/line_tool.h"
#include "animed/levels/ui/tools/paint_tool.h"
#include "animed/levels/ui/tools/rectangle_tool.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "common/ui/run_action.h"

namespace levels {

namespace {

// The list of tools, in the order of their buttons.
std::vector<std::unique_ptr<LevelTool>> makeTools(LevelPage& page) {
    // The first tool is current at the start. The list has to hold a PaintTool and a SelectTool,
    // since the constructor finds them by type and paint(), select() and the clipboard commands
    // rely on them.
    std::vector<std::unique_ptr<LevelTool>> tools;
    tools.push_back(std::make_unique<PaintTool>(page));
    tools.push_back(std::make_unique<RectangleTool>(page));
    tools.push_back(std::make_unique<LineTool>(page));
    tools.push_back(std::make_unique<FillTool>(page));
    tools.push_back(std::make_unique<SelectTool>(page));
    return tools;
}

QIcon iconOf(const LevelTool& tool) {
    constexpr int kSize = 24;
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    {
        // The inner scope ends the painting before the pixmap is handed to the icon.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        tool.drawIcon(p, kSize);
    }
    return QIcon(pm);
}

// Rounds down instead of toward zero, so a point just left of or above the view is in cell -1, not
// 0. With b = 16, -1 gives -((1 + 15) / 16) = -1 and -17 gives -((17 + 15) / 16) = -2. b must be
// positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Passed to decodeStamp as the name of the source, which begins its error message.
const QString kClipboardName = QStringLiteral("The clipboard");

}  // namespace

LevelTools::LevelTools(LevelPage& page) : QObject(&page), page_(page), tools_(makeTools(page)) {
    for (const auto& t : tools_) {
        if (auto* p = dynamic_cast<PaintTool*>(t.get())) paint_ = p;
        if (auto* s = dynamic_cast<SelectTool*>(t.get())) select_ = s;
    }
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < toolCount(); ++i) {
        const LevelTool& t = tool(i);
        auto* a = new QAction(iconOf(t), t.name(), this);
        a->setObjectName(t.name() + "Tool");
        a->setCheckable(true);
        // Matches current_, which starts at 0.
        a->setChecked(i == 0);
        a->setShortcut(t.shortcut());
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setToolTip(QString("%1 (%2)").arg(t.name(), t.shortcut().toString(QKeySequence::NativeText)));
        connect(a, &QAction::triggered, this, [this, i] { setCurrent(i); });
        group_->addAction(a);
        // A shortcut of this context fires only if its action belongs to a widget that has the
        // focus or contains the focused one, so the action is added to the page itself.
        page_.addAction(a);
        toolActions_.push_back(a);
    }
    // Esc goes to the current tool wherever the focus is on the page.
    auto* esc = new QAction("Drop", this);
    esc->setObjectName("DropToolGesture");
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QAction::triggered, this, [this] { key(Qt::Key_Escape); });
    page_.addAction(esc);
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
        b->setObjectName(tool(i).name() + "ToolButton");
        // The button takes icon, tooltip and checked state from the action and follows its
        // changes.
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
    // Going through run() shows an error from the command in a box and refreshes the preview
    // afterwards.
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] { run(action); });
    page_.addAction(a);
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

void LevelTools::setCurrent(int i) {
    if (i < 0 || i >= toolCount()) return;
    // Must come before current_ changes, so that the old tool is the one cancelled. Choosing the
    // current tool again leaves its gesture alone.
    if (i != current_) current().cancel();  // a drag or a floating stamp is dropped
    current_ = i;
    // setChecked does not emit triggered, so this does not call back into setCurrent; the
    // exclusive group unchecks the other tools.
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

ToolEvent LevelTools::eventAt(const QMouseEvent& e) const {
    ToolEvent t;
    const int tile = page_.tileSize();
    const QPoint p = e.position().toPoint();
    // Without a tile size the event stays at cell (0,0), which avoids a division by zero.
    // Otherwise cells may lie outside the level, as in a drag that leaves the view.
    if (tile > 0) {
        t.column = floorDiv(p.x(), tile);
        t.row = floorDiv(p.y(), tile);
    }
    t.button = e.button();
    t.buttons = e.buttons();
    t.modifiers = e.modifiers();
    return t;
}

void LevelTools::run(const std::function<void()>& action) {
    // runAction reports an error through the page's prompts, so the preview is brought up to date
    // after a failed action too.
    kit::runAction(page_.prompts(), action);
    showPreview();
}

void LevelTools::press(const ToolEvent& e) {
    run([&] { current().press(e); });
}
void LevelTools::move(const ToolEvent& e) {
    run([&] { current().move(e); });
}
void LevelTools::release(const ToolEvent& e) {
    run([&] { current().release(e); });
}

bool LevelTools::key(int key) {
    // Stays false if the tool throws while handling the key.
    bool used = false;
    run([&] { used = current().key(key); });
    return used;
}

void LevelTools::levelShown() {
    // Cancels all the tools, not just the current one, so none keeps cells of the level shown
    // before.
    for (const auto& t : tools_) t->cancel();
    showPreview();
}

void LevelTools::showPreview() {
    if (!page_.viewReady()) return;
    const ToolPreview p = current().preview();
    page_.view()->setPreview(p.cells, p.outline);
}

void LevelTools::copy() {
    const CellStamp stamp = select_->copySelection();
    // With nothing selected the clipboard keeps what it had.
    if (!stamp.empty()) putOnClipboard(stamp);
}

void LevelTools::cut() {
    const CellStamp stamp = select_->copySelection();
    if (stamp.empty()) return;
    // The cells are on the clipboard before they are erased, so a failure here leaves the level
    // untouched.
    putOnClipboard(stamp);
    select_->eraseSelection(QStringLiteral("Cut"));
}

void LevelTools::deleteSelection() { select_->eraseSelection(QStringLiteral("Delete")); }

void LevelTools::paste() {
    // Read first: if the clipboard entry is unreadable, the throw leaves the current tool and its
    // gesture as they were.
    CellStamp stamp = clipboardStamp();
    if (stamp.empty()) return;
    setCurrent(select_->name());
    select_->startFloating(std::move(stamp), page_.cursorColumn(), page_.cursorRow());
}

void LevelTools::flip(bool horizontally) {
    // The flip keys act only while Select is current.
    if (&current() != select_) return;
    select_->flip(horizontally);
}

CellStamp LevelTools::clipboardStamp() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Foreign clipboard content counts as no cells, not as an error.
    if (!data || !data->hasFormat(kStampMimeType)) return {};
    // Kept in a local because the span below only points into it.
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
    // The clipboard takes ownership of data, which holds its own copy of the bytes.
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace levels
