#include "v4import/ui/import_window.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "common/ui/document_title.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/indexed_image.h"
#include "common/ui/number_field.h"
#include "common/ui/run_action.h"
#include "common/ui/scrolling_form.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/name_lines.h"
#include "v4import/core/palettes.h"
#include "v4import/ui/picture_view.h"

namespace v4 {

namespace {

constexpr const char* kCaption = "Tarvik V4 Graphics import V 0.2 beta";

QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& geometry) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

QFont fixedFont() {
    QFont f("Courier New", 9);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QImage interfaceImage() {
    const InterfacePicture picture = interfacePicture();
    QList<QRgb> table;
    for (const kit::Rgb& c : picture.colours) table.push_back(qRgb(c.r, c.g, c.b));
    return kit::indexedImage(picture.pixels.data(), picture.width, picture.height, picture.width, table);
}

}  // namespace

V4ImportWindow::V4ImportWindow(kit::Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      openPrompts_(std::make_unique<kit::OpenPrompts>(prompts)),
      recent_(std::make_unique<kit::RecentFiles>(std::filesystem::current_path() / kSettingsFileName)),
      prompts_(*openPrompts_),
      working_(kObjectSide, kObjectSide, QImage::Format_RGB32) {
    setWindowTitle(kCaption);  // then the object file read, after it is read
    // The form keeps its fixed size and scrolls inside the window, which can be made smaller
    // than the form (a small screen, large fonts).
    auto* form = new QWidget;
    form->setObjectName("Form1");
    form->setFixedSize(672, 687);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    form->setPalette(pal);
    form->setAutoFillBackground(true);

    loadButton_ = button(form, "Button1", "Load obj", {8, 8, 75, 25});
    prevButton_ = button(form, "Button2", "Prev", {90, 8, 50, 25});
    nextButton_ = button(form, "Button3", "Next", {144, 8, 50, 25});
    objectNumber_ = new kit::NumberField(0, kLastSelectable, form);
    objectNumber_->setObjectName("SpinEdit1");
    objectNumber_->setGeometry(202, 8, 70, 25);
    objectNumber_->setValue(0);
    goButton_ = button(form, "Button4", "Go", {278, 8, 50, 25});

    label_ = new QLabel(form);
    label_->setObjectName("Label1");
    label_->setGeometry(8, 40, 320, 20);
    label_->setAutoFillBackground(true);
    QPalette lime = label_->palette();
    lime.setColor(QPalette::Window, QColor(0, 255, 0));
    lime.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(lime);

    enlarged_ = new PictureView(65, 65, form);
    enlarged_->setObjectName("Image2");
    enlarged_->move(8, 68);

    dump_ = new QPlainTextEdit(form);
    dump_->setObjectName("Memo1");
    dump_->setFont(fixedFont());
    dump_->setLineWrapMode(QPlainTextEdit::NoWrap);
    dump_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dump_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall and wide enough for the 16 lines of the dump in the font the system gives; the
    // name list takes the room left below it.
    const QFontMetricsF metrics(dump_->font());
    const qreal margins = 2 * (dump_->document()->documentMargin() + dump_->frameWidth());
    const int dumpWidth =
        std::max(248, static_cast<int>(std::ceil(metrics.horizontalAdvance(QString(25, 'F')) + margins)) + 4);
    const int dumpHeight =
        std::max(262, static_cast<int>(std::ceil(16 * (std::ceil(metrics.lineSpacing()) + 1) + margins)) + 4);
    dump_->setGeometry(80, 68, std::min(dumpWidth, 256), dumpHeight);

    names_ = new QListWidget(form);
    names_->setObjectName("ListBox1");
    const int listTop = 68 + dumpHeight + 8;
    names_->setGeometry(8, listTop, 320, 640 - listTop);
    names_->setFont(fixedFont());
    for (const std::string& line : nameLines()) names_->addItem(QString::fromStdString(line));

    constructButton_ = button(form, "Button5", "Contruct bitmap", {8, 648, 156, 28});
    saveButton_ = button(form, "Button6", "Save bitmap", {172, 648, 156, 28});

    sheetView_ = new PictureView(kSheetWidth, kSheetHeight, form);
    sheetView_->setObjectName("Image3");
    sheetView_->move(344, 8);

    // The hidden pictures: the working picture and the interface picture.
    workingView_ = new PictureView(kObjectSide, kObjectSide, form);
    workingView_->setObjectName("Image1");
    workingView_->hide();
    interfaceView_ = new PictureView(kInterfaceWidth, kInterfaceHeight, form);
    interfaceView_->setObjectName("Image4");
    interfaceView_->setImage(interfaceImage());
    interfaceView_->hide();

    connect(loadButton_, &QPushButton::clicked, this, [this] { loadClicked(); });
    connect(prevButton_, &QPushButton::clicked, this, [this] { prevClicked(); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(goButton_, &QPushButton::clicked, this, [this] { goClicked(); });
    connect(constructButton_, &QPushButton::clicked, this,
            [this] { kit::runAction(prompts_, [&] { constructSheet(); }); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(names_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = names_->row(item);
        kit::runAction(prompts_, [&] { showObject(row); });
    });
    connect(sheetView_, &PictureView::pressed, this, [this](QPoint at) { sheetPressed(at); });

    kit::FileCommands commands;
    commands.open = {[this] { loadClicked(); }, "&Load obj..."};
    commands.save = {[this] { saveClicked(); }, "&Save bitmap..."};
    commands.quit = {[this] { close(); }, {}};
    commands.recent = recent_.get();
    commands.openFile = [this](const QString& f) { openFile(f); };
    kit::scrollingForm(this, form, prompts_, commands, [this] { kit::showKitAbout(prompts_, kCaption); });
    openPrompts_->recordOpens(recent_.get());
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });

    showSheet();
    showObject(0);
}

void V4ImportWindow::openFile(const QString& file) {
    openPrompts_->openWith(file, [this] { loadClicked(); });
}

void V4ImportWindow::loadObjectFile(const QString& name) {
    objects_.loadFile(name.toStdString());
    shownObject_ = 0;
}

void V4ImportWindow::showObject(int n) {
    n = clampObject(n);
    shownObject_ = n;
    if (!constructing_) {
        // The number field and the label say which object is shown; a construction, which
        // passes every object, leaves them as they were.
        objectNumber_->setValue(n);
        label_->setText(QString::fromStdString(spriteLabel(n)));
        dump_->setPlainText(QString::fromStdString(hexDump(objects_.raw(n))));
    }
    const Palette16& colours = paletteFor(n);
    const auto pixels = objects_.pixels(n);
    for (int y = 0; y < kObjectSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(working_.scanLine(y));
        for (int x = 0; x < kObjectSide; ++x) {
            const kit::Rgb c = colours[pixels[static_cast<std::size_t>(kObjectSide * y + x)] & 15];
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    workingView_->setImage(working_);
    if (!constructing_) {
        QImage enlarged(65, 65, QImage::Format_ARGB32_Premultiplied);
        enlarged.fill(Qt::transparent);
        QPainter p(&enlarged);
        p.drawImage(QRect(0, 0, 64, 64), working_);
        p.end();
        enlarged_->setImage(enlarged);
    }
}

void V4ImportWindow::constructSheet() {
    // The sheet is built from the decoded objects in one pass; the working picture and the
    // selection end on the last object, as when each object is shown in turn.
    sheet_ = buildSheet(objects_);
    constructing_ = true;
    showObject(objects_.objectCount());
    constructing_ = false;
    showSheet();
}

void V4ImportWindow::showSheet() {
    static const QList<QRgb> table = kit::colorTable(sheetPalette(), false);
    sheetView_->setImage(kit::indexedImage(sheet_.pixels.data(), kSheetWidth, kSheetHeight, kSheetWidth, table));
}

void V4ImportWindow::loadClicked() {
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        // A file path as the start folder preselects that name in the dialog.
        request.fileName = "obj";
        const auto name = prompts_.openFile(request);
        if (!name) return;
        setWindowTitle(kCaption);  // a read that fails leaves no objects of the file before
        loadObjectFile(*name);
        setWindowTitle(kit::sourceTitle(*name, kCaption));
    });
}

void V4ImportWindow::prevClicked() {
    if (shownObject_ != 0) showObject(shownObject_ - 1);
}

void V4ImportWindow::nextClicked() {
    // Stops at the extra object past the file's last, and never walks past the store.
    if (shownObject_ != objects_.objectCount() && shownObject_ < kMaxObjects) showObject(shownObject_ + 1);
}

void V4ImportWindow::goClicked() { showObject(objectNumber_->textValue()); }

void V4ImportWindow::saveClicked() {
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = "Bitmap|*.bmp";
        // The dialog asks before it replaces a file that exists: the one chosen may be any file.
        const auto name = prompts_.saveFile(request);
        if (!name) return;
        saveSheet(sheet_, name->toStdString());
    });
}

void V4ImportWindow::sheetPressed(QPoint at) {
    const int n = objectAt(at.x(), at.y());
    showObject(n);
}

}  // namespace v4
