#include "animed/levels/ui/level_page.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "animed/importers/hollin_reader.h"
#include "animed/levels/core/level_file.h"
#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/boulderoid_import_action.h"
#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/score_panel.h"
#include "animed/levels/ui/test_run.h"
#include "animed/levels/ui/tools/level_tools.h"
#include "animed/levels/ui/tools/paint_tool.h"
#include "animed/levels/ui/unknown_code_question.h"
#include "animed/levels/ui/whole_level_actions.h"
#include "animed/levels/ui/yam_editor.h"
#include "animed/library/ui/drawable_library.h"
#include "common/core/error.h"
#include "common/core/flag_scope.h"
#include "common/ui/document_state.h"
#include "common/ui/launcher.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "common/ui/title_bar.h"
#include "common/ui/undo_keys.h"

namespace {

const QString kOpenFilter =
    "Boulderdash levels (.map  .caves)|*.map , *.caves|ABD level file (.caves)|*.caves|Mirk Boulderdash (.map)|*.map|"
    "Supaplex (.dat)|*.dat|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4|Hollin Rivirav|*.bdpc";
const QString kSaveFilter = "Mirk Boulderdash|*.map";
const QString kDiamondsCaption = "Diamonds to Collect";
constexpr int kLeftColumnWidth = 112;

std::filesystem::path toPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// An icon made only when it is first drawn or asked about. The style's icons are read from
// files and the glyphs need fonts; a page that is not shown need not wait for either.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Every icon made here has a picture; asking must not make it (a button asks to size itself).
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    QIcon& icon() {
        if (!made_) made_ = make_();
        return *made_;
    }
    std::function<QIcon()> make_;
    std::optional<QIcon> made_;
};

QIcon lazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }

// One of the style's standard icons, as the style gives it when it is first drawn.
QIcon styleIcon(const QWidget* widget, QStyle::StandardPixmap which) {
    return lazyIcon([widget = QPointer<const QWidget>(widget), which] {
        return (widget ? widget->style() : QApplication::style())->standardIcon(which);
    });
}

// A small picture for a button that shows no text.
QIcon drawnGlyph(const QString& symbol) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(symbol.size() > 1 ? 10 : 18);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(pm.rect(), Qt::AlignCenter, symbol);
    return QIcon(pm);
}

QIcon glyph(const QString& symbol) {
    return lazyIcon([symbol] { return drawnGlyph(symbol); });
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    kit::setPictureHint(b, tip);
    b->setAutoRaise(false);
    return b;
}

// A whole number the way a user types one: optional sign, digits, blanks around.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

using kit::FlagScope;

}  // namespace

LevelPage::LevelPage(const Deps& deps, QWidget* parent) : QWidget(parent), deps_(deps) {
    std::error_code ec;
    startFolder_ = std::filesystem::current_path(ec);
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName("LevelUndoStack");
    undoStack_->setUndoLimit(1000);
    tools_ = new levels::LevelTools(*this);
    document_ = new kit::DocumentState(undoStack_, this);
    build();
    // Every edit, undo and redo is a move of the stack.
    connect(undoStack_, &QUndoStack::indexChanged, this, [this] { levelCheck_->levelChanged(); });
    // Moving the focus ends a typing session.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this] { endTypingSession(); });
    watchUndoKeys();
}

LevelPage::~LevelPage() {
    disconnect(focusWatch_);
    // The stack's last signals come while the page is taken apart.
    undoStack_->disconnect(this);
}

// ---------------------------------------------------------------- building the page

void LevelPage::build() {
    setObjectName("LevelPage");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    outer->addWidget(buildTopBar());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(buildLeftColumn());

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox1");
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new LevelView(deps_.objectStrip, deps_.lastObjectCode);
    view_->onDrawFailure = [this](const QString& text) { deps_.prompts.error(text); };
    view_->onMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Mouse(e->buttons(), e->modifiers(), p.x(), p.y());
    };
    view_->onMousePress = [this](QMouseEvent* e) {
        if (tileSize_ > 0) tools_->press(tools_->eventAt(*e));
    };
    view_->onMouseRelease = [this](QMouseEvent* e) { tools_->release(tools_->eventAt(*e)); };
    // Every change of the view's size (the window's, a zoom) gives the tile size for it.
    view_->installEventFilter(this);
    scroll_->setWidget(view_);
    middle->addWidget(scroll_, 1);
    outer->addLayout(middle, 1);

    // The importers' progress panel lies on the view, hidden until a reader shows it.
    convertPanel_ = new QFrame(view_);
    convertPanel_->setObjectName("ConvertPanel");
    convertPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    convertPanel_->setAutoFillBackground(true);
    auto* cl = new QVBoxLayout(convertPanel_);
    cl->addWidget(new QLabel("Converting Amiga Rivirav Dash levels", convertPanel_), 0, Qt::AlignHCenter);
    cl->addWidget(new QLabel("Please Wait", convertPanel_), 0, Qt::AlignHCenter);
    gauge1_ = new QProgressBar(convertPanel_);
    gauge1_->setObjectName("Gauge1");
    gauge1_->setRange(0, 100);
    gauge1_->setValue(0);
    cl->addWidget(gauge1_);
    convertPanel_->setGeometry(40, 40, 300, 100);
    convertPanel_->hide();

    properties_ = new PropertiesPanel(view_);
    properties_->move(60, 60);
    properties_->titleBar()->onPress = [this](QPoint p) { Panel6MouseDown(p); };
    properties_->titleBar()->onMove = [this](QPoint p) { Panel6MouseMove(p); };
    properties_->titleBar()->onRelease = [this] { Panel6MouseUp(); };
    properties_->onClose = [this] { ExitProperties(); };
    connect(properties_->resetButton(), &QPushButton::clicked, this, [this] { ResetLevelSize(); });
    connect(properties_->applyButton(), &QPushButton::clicked, this, [this] { ApplyLevelSize(); });

    outer->addWidget(buildBottom());

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName("StatusBar1");
    statusBar_->setSizeGripEnabled(false);
    const std::array<int, 3> widths{50, 100, 100};
    const std::array<const char*, 3> texts{"Co:", "level Width:", "Level Heigth"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* l = new QLabel(texts[i], statusBar_);
        l->setObjectName(QString("StatusPanel%1").arg(i));
        l->setMinimumWidth(widths[i]);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar_->addWidget(l);
        statusPanels_[i] = l;
    }
    levelCheck_ = new LevelCheckControl(*this, statusBar_);
    outer->addWidget(statusBar_);

    about_ = buildAboutPanel();
    about_->move(160, 90);
}

QWidget* LevelPage::buildTopBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("Panel14");
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(4, 2, 4, 2);
    auto* open = pictureButton(bar, "SpeedButton1", styleIcon(this, QStyle::SP_DialogOpenButton), "Open levels");
    connect(open, &QToolButton::clicked, this, [this] { LevelEdit(); });
    l->addWidget(open);
    for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        auto* save = pictureButton(bar, name, styleIcon(this, QStyle::SP_DialogSaveButton), "Save levels");
        connect(save, &QToolButton::clicked, this, [this] { SaveLevelsClick(); });
        l->addWidget(save);
    }
    label24_ = new QLabel("0", bar);
    label24_->setObjectName("Label24");
    label24_->setMinimumWidth(80);
    l->addSpacing(12);
    l->addWidget(tools_->makeToolBar(bar));
    l->addSpacing(12);
    l->addWidget(label24_);
    auto* hollin = new QPushButton("Load Hollin", bar);
    hollin->setObjectName("Button31");
    hollin->hide();
    connect(hollin, &QPushButton::clicked, this, [this] { HollinTempClick(); });
    l->addWidget(hollin);
    l->addStretch(1);
    return bar;
}

QWidget* LevelPage::buildLeftColumn() {
    auto* col = new QFrame(this);
    col->setObjectName("Panel20");
    col->setFixedWidth(kLeftColumnWidth);
    auto* l = new QVBoxLayout(col);
    l->setContentsMargins(3, 3, 3, 3);
    l->setSpacing(3);

    auto* goRow = new QHBoxLayout;
    spinEdit1_ = new kit::NumberField(0, 100, col);
    spinEdit1_->setObjectName("SpinEdit1");
    spinEdit1_->setValue(0);
    auto* go = new QPushButton("Go", col);
    go->setObjectName("Button30");
    go->setFixedWidth(36);
    connect(go, &QPushButton::clicked, this, [this] { GoLevel(); });
    goRow->addWidget(spinEdit1_, 1);
    goRow->addWidget(go);
    l->addLayout(goRow);

    auto addPair = [&](QToolButton* a, QToolButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        l->addLayout(row);
    };
    auto* prev = pictureButton(col, "BitBtn1", styleIcon(this, QStyle::SP_ArrowLeft), "Previous level");
    auto* next = pictureButton(col, "BitBtn2", styleIcon(this, QStyle::SP_ArrowRight), "Next level");
    connect(prev, &QToolButton::clicked, this, [this] { Prevlevel(); });
    connect(next, &QToolButton::clicked, this, [this] { nextlevel(); });
    addPair(prev, next);
    auto* zin = pictureButton(col, "BitBtn3", glyph("+"), "Zoom in");
    auto* zout = pictureButton(col, "BitBtn4", glyph(QString(QChar(0x2212))), "Zoom out");
    connect(zin, &QToolButton::clicked, this, [this] { ZoomIn(); });
    connect(zout, &QToolButton::clicked, this, [this] { Zoomout(); });
    addPair(zin, zout);
    auto* clear = pictureButton(col, "BitBtn8", styleIcon(this, QStyle::SP_TrashIcon), "Clear the level");
    auto* test = pictureButton(col, "BitBtn7", styleIcon(this, QStyle::SP_MediaPlay), "Try the level in the game");
    connect(clear, &QToolButton::clicked, this, [this] { ClearLevel(); });
    connect(test, &QToolButton::clicked, this, [this] { Testlevel(); });
    addPair(clear, test);
    auto* bd4 = pictureButton(col, "BitBtn9", glyph("BD4"), "Export to BoulderDash 4");
    connect(bd4, &QToolButton::clicked, this, [this] { ExportBD4(); });
    auto* spare = pictureButton(col, "BitBtn5", styleIcon(this, QStyle::SP_FileIcon), "This button has no action");
    addPair(bd4, spare);

    auto* yam = new QPushButton("Yam", col);
    yam->setObjectName("Button28");
    connect(yam, &QPushButton::clicked, this, [this] { act([this] { ShowYam(); }); });
    l->addWidget(yam);

    label8_ = new QLabel("Level 1", col);
    label8_->setObjectName("Label8");
    l->addWidget(label8_);
    auto* collect = new QLabel("Diamonds to collect:", col);
    collect->setWordWrap(true);
    l->addWidget(collect);
    edit1_ = new QLineEdit("0", col);
    edit1_->setObjectName("Edit1");
    QPalette ep = edit1_->palette();
    ep.setColor(QPalette::Base, Qt::black);
    ep.setColor(QPalette::Text, Qt::white);
    edit1_->setPalette(ep);
    connect(edit1_, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(edit1_, &QLineEdit::editingFinished, this, [this] { endTypingSession(); });
    l->addWidget(edit1_);

    image2Picture_ = QImage(32, 32, QImage::Format_RGB32);
    image2Picture_.fill(Qt::black);
    image2_ = new QLabel(col);
    image2_->setObjectName("Image2");
    image2_->setFixedSize(32, 32);
    image2_->setPixmap(QPixmap::fromImage(image2Picture_));
    l->addWidget(image2_);

    palette_ = new ObjectPalette(deps_.library, deps_.objectStrip, col);
    connect(palette_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) ListBox1Click(row);
    });
    l->addWidget(palette_, 1);
    return col;
}

QWidget* LevelPage::buildBottom() {
    auto* bottom = new QWidget(this);
    // As tall as the yam boxes and the score panel's five rows need, no taller.
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* l = new QHBoxLayout(bottom);
    l->setContentsMargins(kLeftColumnWidth, 2, 2, 2);
    for (int p = 1; p <= 4; ++p) {
        auto* box = new YamBox(deps_.objectStrip, p, bottom);
        box->onMousePress = [this](YamBox* b, QMouseEvent* e) {
            const QPoint pos = e->position().toPoint();
            PaintBox2MouseDown(b, e->button(), pos.x(), pos.y());
        };
        yam_[static_cast<std::size_t>(p - 1)] = box;
        l->addWidget(box);
    }
    scores_ = new ScorePanel([this]() -> levels::LevelHeader& { return currentHeader(); }, bottom);
    scores_->onChanged = [this](int i, std::uint16_t before, std::uint16_t after) {
        const ScorePanel::Box& b = ScorePanel::kBoxes[static_cast<std::size_t>(i)];
        headerFieldEdited(b.caption, b.offset, b.wide, before, after);
    };
    for (int i = 0; i < 15; ++i)
        connect(scores_->box(i), &kit::NumberField::editingFinished, this, [this] { endTypingSession(); });
    l->addWidget(scores_);
    l->addStretch(1);
    return bottom;
}

QFrame* LevelPage::buildAboutPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("AboutPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(2, 2, 2, 8);
    auto* title = new kit::TitleBar("About", panel);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->addWidget(title);
    auto* text = new QLabel(
        "<b>Vesper Animation Editor V0.08 beta</b><br><br>"
        "Animations, levels and image libraries<br>for the Rivirav Dash game.",
        panel);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(12);
    l->addWidget(text);
    auto* ok = new QPushButton("OK", panel);
    ok->setObjectName("Button32");
    connect(ok, &QPushButton::clicked, this, [this] { Button32Click(); });
    l->addWidget(ok, 0, Qt::AlignHCenter);
    panel->resize(320, 180);
    return panel;
}

// ---------------------------------------------------------------- window calls

bool LevelPage::act(const std::function<void()>& action) { return kit::runAction(deps_.prompts, action); }

void LevelPage::attachFloatingPanels(QWidget* window) {
    if (!window) return;
    for (QWidget* panel : {static_cast<QWidget*>(properties_), static_cast<QWidget*>(about_)}) {
        const bool shown = !panel->isHidden();
        panel->setParent(window);
        panel->setVisible(shown);
        if (shown) panel->raise();
    }
}

void LevelPage::setupInitialisations() {
    undoStack_->clear();
    levels_.resetSizes();
    document_->markClean();
}

void LevelPage::refillObjectPalette() {
    palette_->fill(std::max(deps_.lastObjectCode, 0));
    showSelectedObject();
}

void LevelPage::redrawFromObjectStrip() {
    showSelectedObject();
    if (viewReady_) Drawlevel();
}

void LevelPage::setImageLookup(std::function<int(int)> editorImage, std::function<int(int)> homeImage) {
    palette_->setEditorImage(std::move(editorImage));
    homeImage_ = std::move(homeImage);
    palette_->viewport()->update();
    showSelectedObject();
}

QMenu* LevelPage::levelMenu(QMenuBar* bar) {
    auto* level = bar->findChild<QMenu*>("Level1", Qt::FindDirectChildrenOnly);
    if (!level) {
        level = bar->addMenu("&Level");
        level->setObjectName("Level1");
    }
    return level;
}

void LevelPage::addLevelMenu(QMenuBar* bar) {
    QMenu* level = levelMenu(bar);
    QAction* check = level->addAction("Check Levels...");
    check->setObjectName("CheckLevels1");
    connect(check, &QAction::triggered, this, [this] { levelCheck_->openList(); });
}

void LevelPage::addMenus(QMenuBar* bar) {
    addMenus(bar, this, [this]() -> LevelPage& { return *this; });
}

void LevelPage::addMenus(QMenuBar* bar, QObject* owner, const std::function<LevelPage&()>& page) {
    QMenu* dev = bar->addMenu("&Development");
    dev->setObjectName("Development1");
    QAction* readme = dev->addAction("Edit Readme");
    readme->setObjectName("EditReadme1");
    QAction* tech = dev->addAction("Edit Game_Tech");
    tech->setObjectName("EditGameTech1");
    QAction* ideas = dev->addAction("Edit Ideas");
    ideas->setObjectName("EditIdeas1");
    connect(readme, &QAction::triggered, owner, [page] { page().EditReadme1Click(); });
    connect(tech, &QAction::triggered, owner, [page] { page().EditGameTech1Click(); });
    connect(ideas, &QAction::triggered, owner, [page] { page().EditIdeas1Click(); });
    // About1Click is the window's Help > About.
}

void LevelPage::addEditingMenus(QMenuBar* bar, QMenu* edit) {
    if (edit) tools_->addEditItems(edit);
    levels::addWholeLevelItems(levelMenu(bar), *this);
    tools_->addToolsMenu(bar);
}

QString LevelPage::statusText(int panel) const { return statusPanels_[static_cast<std::size_t>(panel)]->text(); }

// ---------------------------------------------------------------- open sequence and view

void LevelPage::LevelEdit() {
    act([this] { openSequence(); });
}

void LevelPage::fillScrollBox() {
    // The view takes the room its box has (a zoom is undone), whatever the window's size.
    scroll_->setWidgetResizable(true);
    view_->resize(scroll_->viewport()->size());
}

bool LevelPage::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the view's own resize handling, which draws it with this tile size.
    if (watched == view_ && event->type() == QEvent::Resize && viewReady_) computeTileSize();
    return QWidget::eventFilter(watched, event);
}

void LevelPage::openSequence() {
    fillScrollBox();
    if (viewReady_) {
        if (!kit::confirmDiscard(deps_.prompts, *document_, kit::Discarding::Opening, [this] { return saveLevels(); }))
            return;
        kit::Prompts::FileRequest request;
        request.filter = kOpenFilter;
        request.selectedFilter = 2;  // "Mirk Boulderdash (.map)"
        if (const auto chosen = deps_.prompts.openFile(request)) {
            // A failed read has thrown: the set, the level shown and the steps stay as they were.
            if (!readChosenFile(*chosen)) return;
        }
    }
    finishOpen(true);
}

void LevelPage::HollinTempClick() {
    act([this] {
        fillScrollBox();
        if (viewReady_) {
            if (!kit::confirmDiscard(deps_.prompts, *document_, kit::Discarding::Opening,
                                     [this] { return saveLevels(); }))
                return;
            if (!readChosenFile(QString::fromUtf8(importers::kHollinFixedPath))) return;
        }
        finishOpen(false);
    });
}

bool LevelPage::readChosenFile(const QString& chosen) {
    importers::ImportHooks hooks;
    hooks.askUnknown = [this](const std::string& shown) { return UnknownCodeQuestion(deps_.prompts, shown); };
    hooks.showProgress = [this](bool resetGauge) {
        if (resetGauge) gauge1_->setValue(0);
        convertPanel_->show();
        convertPanel_->raise();
        convertPanel_->repaint();
    };
    hooks.advance = [this](int step) {
        gauge1_->setValue(std::min(gauge1_->value() + step, gauge1_->maximum()));
        convertPanel_->repaint();
    };
    hooks.hideProgress = [this] { convertPanel_->hide(); };
    // The file is read into a copy of the set, which replaces the set only once the whole
    // read succeeded.
    const auto read = std::make_unique<levels::LevelSet>(levels_);  // on the heap: it is large
    importers::ImportResult result;
    levels::LevelFileReader reader = levels::LevelFileReader::None;
    {
        const struct HideProgress {
            QFrame* panel;
            ~HideProgress() { panel->hide(); }
        } hide{convertPanel_};
        reader = levels::readLevelFile(toPath(chosen), *read, hooks, &result);
    }
    if (reader == levels::LevelFileReader::None)
        throw kit::Error(chosen.toStdString() + " is not a level file that can be read.");
    if (reader == levels::LevelFileReader::Caves && result.stopped) {
        // Exit at an unknown caves character: the import is abandoned and the window closes,
        // after asking about the set as it was before the open.
        closeAfterOpen_ = true;
        window()->close();
        closeAfterOpen_ = false;
        return false;
    }
    levels_ = *read;
    undoStack_->clear();
    endTypingSession();
    document_->setFileName(chosen);
    document_->markClean();
    if (!result.clippedLevels.empty())
        deps_.prompts.information(
            QString::fromStdString(importers::clippedLevelsText(chosen.toStdString(), result.clippedLevels)));
    return true;
}

void LevelPage::recover(const std::vector<std::uint8_t>& content, const QString& realPath) {
    const auto read = std::make_unique<levels::LevelSet>(levels_);
    levels::readNativeMap(content, realPath.toStdString(), *read);
    levels_ = *read;
    undoStack_->clear();
    endTypingSession();
    document_->setFileName(realPath);
    document_->markChanged();
    fillScrollBox();
    finishOpen(true);
}

void LevelPage::finishOpen(bool statusTexts) {
    levels_.setCurrentLevel(1);
    selectedObject_ = 1;
    showSelectedObject();
    computeTileSize();
    if (statusTexts) showSizeInStatus();
    edit1_->setText(QString::number(currentHeader().diamondsToCollect()));
    label8_->setText("Level 1");
    label24_->setText(QString::number(levels_.sourceOffset(1)));
    viewReady_ = true;
    Drawlevel();
    levelCheck_->levelChanged();
    tools_->levelShown();
}

void LevelPage::computeTileSize() {
    const levels::LevelHeader& h = currentHeader();
    const int w = std::max(h.width(), 1), ht = std::max(h.height(), 1);
    tileSize_ = std::min(view_->width() / w, view_->height() / ht);
    view_->setTileSize(tileSize_);
}

void LevelPage::Drawlevel() {
    view_->setLevel(&levels_.level(levels_.currentLevel()));
    view_->setTileSize(tileSize_);
    view_->rebuild();
    ShowYam();
}

void LevelPage::ZoomIn() {
    scroll_->setWidgetResizable(false);
    view_->resize(view_->width() * 2, view_->height() * 2);
    computeTileSize();
    Drawlevel();
}

void LevelPage::Zoomout() {
    const int w = view_->width() / 2, h = view_->height() / 2;
    view_->resize(w, h);
    if (scroll_->width() >= w) scroll_->setWidgetResizable(true);
    computeTileSize();
    Drawlevel();
}

void LevelPage::showLevel(int n) {
    levels_.setCurrentLevel(n);
    label24_->setText(QString::number(levels_.sourceOffset(n)));
    label8_->setText(QString("Level %1").arg(n));
    computeTileSize();
    edit1_->setText(QString::number(currentHeader().diamondsToCollect()));
    showSizeInStatus();
    Drawlevel();
    levelCheck_->levelChanged();
    tools_->levelShown();
}

void LevelPage::nextlevel() {
    if (levels_.currentLevel() >= levels::kLevelCount) return;
    showLevel(levels_.currentLevel() + 1);
}

void LevelPage::ExportBD4() {
    // A level too large for BD4 gets its walls filled even though nothing is exported:
    // that filling is a step of its own, and the view shows it.
    const int n = levels_.currentLevel();
    const levels::Level before = levels_.level(n);
    act([this] {
        levels::ExportBD4(levels_, startFolder_ / levels::kAnimedSettingsName, deps_.prompts, deps_.launcher);
    });
    levels::LevelChange change = levels::diffLevels(n, before, levels_.level(n));
    if (change.empty()) return;
    change.wholeLevel = true;
    undoStack_->push(new levels::LevelEditCommand(*this, "BD4 Wall Filling", std::move(change)));
    if (n == levels_.currentLevel()) Drawlevel();
}

void LevelPage::Import1Click() {
    // The files replace levels from the current one on, and the steps before go.
    if (!kit::confirmDiscard(deps_.prompts, *document_, kit::Discarding::Opening, [this] { return saveLevels(); }))
        return;
    // Into a copy of the set, which replaces the set only when every file was read.
    const auto read = std::make_unique<levels::LevelSet>(levels_);  // on the heap: it is large
    bool imported = false;
    levels::Import1Click(
        *read, deps_.prompts,
        [&] {
            if (!imported) return Prevlevel();
            levels_ = *read;
            undoStack_->clear();
            endTypingSession();
            document_->markChanged();
            // The step back to the level before the current one, as the import ends.
            const int n = levels_.currentLevel();
            showLevel(n);
            Prevlevel();
        },
        // A failed import changed nothing: the level shown stays.
        [this](int) { showLevel(levels_.currentLevel()); }, [&] { imported = true; });
}

void LevelPage::Prevlevel() {
    if (levels_.currentLevel() <= 1) return;
    showLevel(levels_.currentLevel() - 1);
}

void LevelPage::GoLevel() {
    int v = spinEdit1_->textValue();
    // The field holds 0..100; there is no level 0, so 0 goes to the first level.
    v = std::clamp(v, 1, levels::kLevelCount);
    spinEdit1_->setValue(v);
    showLevel(v);
}

void LevelPage::showSizeInStatus() {
    const levels::LevelHeader& h = currentHeader();
    statusPanels_[1]->setText(QString("Level Width: %1").arg(h.width()));
    statusPanels_[2]->setText(QString("Level Height: %1").arg(h.height()));
}

void LevelPage::Mouse(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
    if (propertiesDragging_) return;
    if (tileSize_ <= 0) return;
    cursorColumn_ = x / tileSize_;
    cursorRow_ = y / tileSize_;
    cursorOnView_ = x >= 0 && y >= 0;
    statusPanels_[0]->setText(QString("Co: %1,%2").arg(cursorColumn_).arg(cursorRow_));
    levels::ToolEvent e;
    // Left of or above the view the tools get the cells there (-1, ...), not column 0.
    e.column = x >= 0 ? cursorColumn_ : -((-x + tileSize_ - 1) / tileSize_);
    e.row = y >= 0 ? cursorRow_ : -((-y + tileSize_ - 1) / tileSize_);
    e.buttons = buttons;
    e.modifiers = modifiers;
    tools_->move(e);
}

void LevelPage::Drawblock(Qt::MouseButton button) {
    levels::ToolEvent e;
    e.column = cursorColumn_;
    e.row = cursorRow_;
    e.button = button;
    e.buttons = button;
    tools_->press(e);
}

void LevelPage::endStroke() {
    levels::ToolEvent e;
    e.column = cursorColumn_;
    e.row = cursorRow_;
    tools_->release(e);
}

void LevelPage::paintCell() { tools_->paint().paintCell(); }
void LevelPage::eraseCell() { tools_->paint().eraseCell(); }

// ---------------------------------------------------------------- the page's fields

bool LevelPage::cursorInLevel() const {
    // Only cells of the level itself take paint: anything else would be neither drawn
    // again nor saved, and cells beyond the grid do not exist.
    if (tileSize_ <= 0 || !cursorOnView_) return false;
    const levels::LevelHeader& h = levels_.header(levels_.currentLevel());
    return cursorColumn_ >= 0 && cursorRow_ >= 0 && cursorColumn_ < std::min(h.width(), levels::kMaxWidth) &&
           cursorRow_ < std::min(h.height(), levels::kMaxHeight);
}

void LevelPage::headerFieldEdited(const QString& caption, int offset, bool wide, std::uint16_t before,
                                  std::uint16_t after) {
    if (applying_) return;
    levels::LevelChange change;
    change.level = levels_.currentLevel();
    for (int k = 0; k < (wide ? 2 : 1); ++k) {
        const auto b = static_cast<std::uint8_t>(before >> (8 * k)), a = static_cast<std::uint8_t>(after >> (8 * k));
        if (a != b) change.header.push_back({static_cast<std::uint16_t>(offset + k), b, a});
    }
    if (!change.empty())
        undoStack_->push(new levels::HeaderFieldCommand(*this, caption, std::move(change), typingSession_));
}

void LevelPage::watchUndoKeys() {
    // The score fields and Edit1 undo through the page's steps, never as text.
    for (int i = 0; i < 15; ++i) kit::leaveUndoKeysToWindow(scores_->box(i));
    kit::leaveUndoKeysToWindow(edit1_);
    // The size fields are read by Apply only, the level number by Go only; while they hold
    // typing of their own they undo it.
    for (kit::NumberField* f : {properties_->widthEdit(), properties_->heightEdit(), spinEdit1_})
        kit::leaveUndoKeysToWindow(
            f, [f](bool redo) { return redo ? f->editor()->isRedoAvailable() : f->editor()->isUndoAvailable(); });
}

void LevelPage::applyChange(const levels::LevelChange& change, bool after) {
    endTypingSession();
    const FlagScope applying(applying_);
    const int n = change.level;
    for (const levels::CellChange& c : change.cells) levels_.cell(n, c.column, c.row) = after ? c.after : c.before;
    levels::LevelHeader& h = levels_.header(n);
    bool size = false, scores = false, diamonds = false;
    for (const levels::HeaderByteChange& b : change.header) {
        h.setU8(b.offset, after ? b.after : b.before);
        if (b.offset == levels::field::width || b.offset == levels::field::height) size = true;
        else if (b.offset == levels::field::diamondsToCollect) diamonds = scores = true;
        else if (b.offset >= levels::field::levelTime && b.offset < levels::field::reservedTail) scores = true;
    }
    if (!viewReady_) return;
    if (n != levels_.currentLevel()) return showLevel(n);  // draws everything of that level
    if (diamonds) edit1_->setText(QString::number(h.diamondsToCollect()));
    if (size) {
        // As Apply does: the tiles shrink when the level no longer fits at their size.
        const int a = view_->width() / std::max(h.width(), 1);
        if (a < tileSize_) tileSize_ = a;
        ResetLevelSize();
        showSizeInStatus();
        Drawlevel();
        return;
    }
    if (change.wholeLevel) {
        Drawlevel();
        return;
    }
    // Only what changed: the cells in sight, the yam squares, the score boxes.
    const int w = std::min(h.width(), levels::kGridColumns), ht = std::min(h.height(), levels::kGridRows);
    for (const levels::CellChange& c : change.cells)
        if (c.column < w && c.row < ht) view_->drawCell(c.column, c.row, after ? c.after : c.before);
    for (const levels::HeaderByteChange& b : change.header) {
        const int i = b.offset - levels::field::yamContents;
        if (i < 0 || i >= 4 * 9) continue;  // the boxes show patterns 1 to 4
        const int p = 1 + i / 9, c = 1 + (i % 9) / 3, r = 1 + i % 3;
        yam_[static_cast<std::size_t>(p - 1)]->drawCell(c, r, h.yam(p, c, r));
    }
    if (scores) scores_->load(h);
}

void LevelPage::ListBox1Click(int index) {
    if (index < 0 || index > 255) return;
    selectedObject_ = index;
    if (palette_->currentRow() != index && index < palette_->count()) {
        const QSignalBlocker block(palette_);
        palette_->setCurrentRow(index);
    }
    showSelectedObject();
}

void LevelPage::showSelectedObject() {
    image2Picture_.fill(Qt::black);
    {
        QPainter p(&image2Picture_);
        const int image = homeImage_ ? homeImage_(selectedObject_) : -1;
        if (image >= 0) deps_.library.DrawImage(p, 0, 0, image);
        else if (32 * selectedObject_ + 32 <= deps_.objectStrip.height())
            p.drawImage(QPoint(0, 0), deps_.objectStrip, QRect(0, 32 * selectedObject_, 32, 32));
    }
    image2_->setPixmap(QPixmap::fromImage(image2Picture_));
    if (palette_->currentRow() != selectedObject_ && selectedObject_ < palette_->count()) {
        const QSignalBlocker block(palette_);
        palette_->setCurrentRow(selectedObject_);
    }
}

void LevelPage::ShowYam() {
    const levels::LevelHeader& h = currentHeader();
    for (int p = 1; p <= 4; ++p)
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) yam_[static_cast<std::size_t>(p - 1)]->drawCell(c, r, h.yam(p, c, r));
    scores_->load(h);
}

void LevelPage::PaintBox2MouseDown(YamBox* box, Qt::MouseButton button, int x, int y) {
    const int c = x / YamBox::kCell, r = y / YamBox::kCell;
    if (c > 3 || r > 3 || c < 1 || r < 1 || x < 0 || y < 0) return;
    if (button != Qt::LeftButton) return;
    box->drawCell(c, r, selectedObject_);
    levels::LevelHeader& h = currentHeader();
    const std::uint8_t before = h.yam(box->pattern(), c, r);
    h.setYam(box->pattern(), c, r, static_cast<std::uint8_t>(selectedObject_));
    const std::uint8_t after = h.yam(box->pattern(), c, r);
    if (after == before || applying_) return;
    levels::LevelChange change;
    change.level = levels_.currentLevel();
    change.header.push_back(
        {static_cast<std::uint16_t>(levels::LevelHeader::yamOffset(box->pattern(), c, r)), before, after});
    undoStack_->push(new levels::YamCellCommand(*this, std::move(change)));
}

void LevelPage::Edit1Change() {
    act([this] {
        const QString text = edit1_->text();
        if (text.isEmpty()) return;
        const auto v = wholeNumber(text);
        if (!v) throw kit::Error("\"" + text.toStdString() + "\" is not a whole number");
        levels::LevelHeader& h = currentHeader();
        const std::uint8_t before = h.u8(levels::field::diamondsToCollect);
        h.setU8(levels::field::diamondsToCollect, static_cast<std::uint8_t>(*v));
        headerFieldEdited(kDiamondsCaption, levels::field::diamondsToCollect, false, before,
                          h.u8(levels::field::diamondsToCollect));
    });
}

void LevelPage::SaveLevelsClick() { saveLevels(); }

bool LevelPage::saveLevels() {
    bool saved = false;
    act([&] {
        kit::Prompts::FileRequest request;
        request.filter = kSaveFilter;
        request.confirmOverwrite = false;
        const auto chosen = deps_.prompts.saveFile(request);
        if (!chosen) return;
        levels::Writelevel(toPath(*chosen), levels_);
        saved = true;
        document_->setFileName(*chosen);
        document_->markClean();
        // The save turned every Yam Random into Yam Up: the boxes show what the set holds.
        ShowYam();
    });
    return saved;
}

void LevelPage::ClearLevel() {
    act([this] {
        const int n = levels_.currentLevel();
        const QString question = QString("Clear level %1? Every cell of it becomes empty.").arg(n);
        if (deps_.prompts.askYesNo(question)) {
            levels::LevelGrid& grid = levels_.level(n).grid;
            levels::LevelChange change;
            change.level = n;
            for (int c = 0; c < levels::kGridColumns; ++c)
                for (int r = 0; r < levels::kGridRows; ++r)
                    if (grid.at(c, r) != levels::kEmpty)
                        change.cells.push_back({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r),
                                                grid.at(c, r), levels::kEmpty});
            grid = levels::LevelGrid{};
            if (!change.empty()) undoStack_->push(new levels::ClearLevelCommand(*this, std::move(change)));
        }
        Drawlevel();
    });
}

void LevelPage::ApplyLevelSize() {
    act([this] {
        levels::LevelHeader& h = currentHeader();
        // The width field stops at 64; a level holds at most 32 rows, so taller is held at 32.
        const int w = std::clamp(properties_->widthEdit()->textValue(), 1, levels::kMaxWidth);
        const int ht = std::clamp(properties_->heightEdit()->textValue(), 1, levels::kMaxHeight);
        properties_->heightEdit()->setValue(ht);
        levels::LevelChange change;
        change.level = levels_.currentLevel();
        const std::array<std::pair<int, int>, 2> sizes{{{levels::field::width, w}, {levels::field::height, ht}}};
        for (const auto& [offset, value] : sizes)
            if (h.u8(offset) != value)
                change.header.push_back(
                    {static_cast<std::uint16_t>(offset), h.u8(offset), static_cast<std::uint8_t>(value)});
        h.setWidth(w);
        h.setHeight(ht);
        if (!change.empty()) undoStack_->push(new levels::LevelSizeCommand(*this, std::move(change)));
        const int a = view_->width() / w;
        if (a < tileSize_) tileSize_ = a;
        showSizeInStatus();
        Drawlevel();
    });
}

void LevelPage::ResetLevelSize() {
    const levels::LevelHeader& h = currentHeader();
    properties_->widthEdit()->setValue(h.width());
    properties_->heightEdit()->setValue(h.height());
}

void LevelPage::ExitProperties() { properties_->hide(); }

void LevelPage::Panel6MouseDown(QPoint pos) {
    propertiesDragging_ = true;
    dragStart_ = pos;
}

void LevelPage::Panel6MouseMove(QPoint pos) {
    if (!propertiesDragging_) return;
    label24_->setText(QString("%1,%2").arg(pos.x() - dragStart_.x()).arg(pos.y() - dragStart_.y()));
}

void LevelPage::Panel6MouseUp() { propertiesDragging_ = false; }

// ---------------------------------------------------------------- test run, menus, About

void LevelPage::Testlevel() {
    act([this] { levels::Testlevel(startFolder_, levels_, deps_.launcher, window()); });
}

void LevelPage::launchEditor(const QString& file) {
    act([&] { levels::openTextFile(deps_.launcher, file); });
}

void LevelPage::EditReadme1Click() { launchEditor("readme.txt"); }
void LevelPage::EditGameTech1Click() { launchEditor("Gametech.txt"); }
void LevelPage::EditIdeas1Click() { launchEditor("Ideas.txt"); }

void LevelPage::About1Click() {
    about_->setVisible(about_->isHidden());
    if (!about_->isHidden()) about_->raise();
}

void LevelPage::Button32Click() { about_->hide(); }
