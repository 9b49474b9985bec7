/*
 * Builds the importer's window and connects its controls to a V6Importer, which holds the data.
 * Buttons, menu entries, dropped files and the command line all open graphics through
 * openGraphics(bool), which notes the file kind before the file is asked for and read. The number
 * field decides which sprite is shown: drawSprite reads it, has the importer decode that sprite
 * and refreshes the pictures and the text. The sheet is separate and changes only when the bitmap
 * is constructed. Where code sets a control itself, signals are blocked if the change must not
 * count as the user's.
 */
#include "v6import/ui/v6_window.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <chrono>

#include "common/ui/document_title.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/indexed_image.h"
#include "common/ui/number_field.h"
#include "common/ui/run_action.h"
#include "common/ui/scrolling_form.h"
#include "v6import/ui/picture_box.h"
#include "v6import/ui/save_path.h"

namespace v6import {

namespace {

constexpr const char* kCaption = "Tarvik V6 Graphics import v 0.2 beta";

// The geometry is relative to the parent, and that of a button placed on the panel is relative to
// the panel. The parent deletes the panel, and the panel its title.
QFrame* stepPanel(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(geometry);
    auto* title = new QLabel(caption, panel);
    title->setGeometry(8, 4, 60, 16);
    return panel;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& geometry) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

// The cast keeps the low 32 bits of the tick count, the part that changes fastest, so choices made
// at different moments normally get different palettes.
std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// prompts_ is initialised from *openPrompts_, so openPrompts_ has to be declared before it in the
// class. The settings file belongs to the folder that is current when the window is made. An empty
// savePath selects the usual place for the sheet.
V6ImportWindow::V6ImportWindow(kit::Prompts& prompts, QString savePath, QWidget* parent)
    : QWidget(parent),
      openPrompts_(std::make_unique<kit::OpenPrompts>(prompts)),
      recent_(std::make_unique<kit::RecentFiles>(std::filesystem::current_path() / kSettingsFileName)),
      prompts_(*openPrompts_),
      savePath_(savePath.isEmpty() ? sheetSavePath() : std::move(savePath)) {
    setWindowTitle(kCaption);  // then the graphics file read, after it is read
    // The form keeps its fixed size and scrolls inside the window, which can be made smaller
    // than the form (a small screen, large fonts).
    auto* form = new QWidget;
    form->setObjectName("Form1");
    form->setFixedSize(510, 681);

    QFrame* panel1 = stepPanel(form, "Panel1", "Step 1", {8, 8, 200, 48});
    openEcs_ = button(panel1, "Button3", "Open ECS", {8, 20, 80, 24});
    auto* orLabel = new QLabel("or", panel1);
    orLabel->setGeometry(94, 24, 16, 16);
    openAga_ = button(panel1, "Button4", "Open AGA", {112, 20, 80, 24});

    QFrame* panel2 = stepPanel(form, "Panel2", "Step 2", {8, 60, 200, 48});
    construct_ = button(panel2, "Button2", "Construct Bitmap", {8, 20, 184, 24});

    QFrame* panel3 = stepPanel(form, "Panel3", "Step 3", {8, 112, 200, 48});
    save_ = button(panel3, "Button1", "Save Bitmap", {8, 20, 184, 24});
    save_->setToolTip("Saves the sheet as " + savePath_);

    // The range runs past the last sprite, 778; numbers from 779 to 1000 are accepted and show a
    // sprite of all zeros.
    spin_ = new kit::NumberField(0, kMaxSpriteNumber, form);
    spin_->setObjectName("SpinEdit1");
    spin_->setGeometry(216, 8, 80, 24);
    spin_->setValue(0);

    // The hidden layout options; ECS is chosen.
    ecsOption_ = new QRadioButton("ECS", form);
    ecsOption_->setObjectName("ECS");
    ecsOption_->setGeometry(216, 40, 60, 20);
    // Checked before toggled is connected below, so this does not run chooseLayout.
    ecsOption_->setChecked(true);
    ecsOption_->hide();
    agaOption_ = new QRadioButton("AGA", form);
    agaOption_->setObjectName("AGA");
    agaOption_->setGeometry(216, 64, 60, 20);
    agaOption_->hide();

    // The 16 x 16 working picture each decoded sprite is drawn into.
    working_ = new PictureBox(16, 16, form);
    working_->setObjectName("Image1");
    working_->setGeometry(216, 40, 16, 16);
    working_->hide();

    enlarged_ = new PictureBox(128, 128, form);
    enlarged_->setObjectName("Image2");
    enlarged_->move(304, 8);

    readout_ = new QLabel("...", form);
    readout_->setObjectName("Label1");
    readout_->setGeometry(304, 140, 198, 16);

    memo_ = new QPlainTextEdit(form);
    memo_->setObjectName("Memo1");
    QFont font("Courier New", 9);
    // The hint asks for another typewriter face where Courier New is missing; the dump's columns
    // line up only in a fixed-pitch font.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    memo_->setFont(font);
    // Each sprite row is 64 characters long and must stay on one line to read as a row.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setReadOnly(true);
    memo_->setGeometry(8, 168, 494, 136);

    scrollBox_ = new QScrollArea(form);
    scrollBox_->setObjectName("ScrollBox1");
    scrollBox_->setGeometry(8, 312, 385, 361);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    sheet_ = new PictureBox(Sheet::kWidth, Sheet::kHeight);
    sheet_->setObjectName("Image3");
    scrollBox_->setWidget(sheet_);
    showSheet();

    connect(openEcs_, &QPushButton::clicked, this, [this] { openGraphics(false); });
    connect(openAga_, &QPushButton::clicked, this, [this] { openGraphics(true); });
    connect(construct_, &QPushButton::clicked, this, [this] { constructBitmap(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveBitmap(); });
    // The field's change signal is what redraws the sprite, whether the number was typed or set by
    // a press on the sheet.
    connect(spin_, &kit::NumberField::valueChanged, this,
            [this](int) { kit::runAction(prompts_, [&] { drawSprite(); }); });
    connect(enlarged_, &PictureBox::moved, this, [this](QPoint at) {
        // Outside the picture, as when the mouse is dragged off it, readout gives nothing and the
        // label keeps its last text.
        if (auto text = importer_.readout(at.x(), at.y())) readout_->setText(QString::fromStdString(*text));
    });
    // Setting the field is enough, as its valueChanged connection draws the sprite. A press on an
    // empty cell past sprite 778 is passed on too.
    connect(sheet_, &PictureBox::pressed, this,
            [this](QPoint at) { spin_->setValue(V6Importer::spriteAtSheet(at.x(), at.y())); });
    connect(ecsOption_, &QRadioButton::toggled, this, [this](bool on) {
        // Switching from one option to the other makes both buttons emit toggled; only the one
        // that went on may choose a layout.
        if (on) kit::runAction(prompts_, [&] { chooseLayout(DecodeMode::ECS); });
    });
    connect(agaOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) kit::runAction(prompts_, [&] { chooseLayout(DecodeMode::AGA); });
    });

    kit::FileCommands commands;
    commands.open = {[this] { openGraphics(false); }, "&Open ECS..."};
    commands.save = {[this] { saveBitmap(); }, "&Save Bitmap"};
    commands.quit = {[this] { close(); }, {}};
    commands.recent = recent_.get();
    commands.openFile = [this](const QString& f) { openFile(f); };
    kit::scrollingForm(this, form, prompts_, commands, [this] { kit::showKitAbout(prompts_, kCaption); });
    // The second kind of file, beside the first.
    if (QAction* ecs = findChild<QAction*>("FileOpen")) {
        QMenu* file = findChild<QMenu*>("File1");
        const QList<QAction*> items = file->actions();
        auto* aga = new QAction("Open &AGA...", file);
        aga->setObjectName("FileOpenAga");
        connect(aga, &QAction::triggered, this, [this] { openGraphics(true); });
        // If the open entry is the last one, value() returns null and insertAction then appends
        // the new entry at the end.
        file->insertAction(items.value(items.indexOf(ecs) + 1), aga);
    }
    openPrompts_->recordOpens(recent_.get());
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });

    // Comes last because it writes to the pictures and the text box, which must exist by then. It
    // shows sprite 0 of the still empty ECS buffer.
    drawSprite();
}

// Looks at the file name alone, so Gfx-ECS in a folder named AGA counts as ECS. Case does not
// matter, and the letters may stand anywhere: saga.bin counts as AGA.
bool V6ImportWindow::isAgaFile(const QString& file) {
    return QFileInfo(file).fileName().contains("AGA", Qt::CaseInsensitive);
}

void V6ImportWindow::openFile(const QString& file) {
    openPrompts_->openWith(file, [this, &file] { openGraphics(isAgaFile(file)); });
}

void V6ImportWindow::openGraphics(bool aga) {
    // Set before reading, since it decides the name offered, the buffer filled and the layout used
    // afterwards. It stays set if the user cancels, but each later open sets it anew.
    importer_.agaChosen = aga;
    kit::runAction(prompts_, [&] { readGraphics(); });
}

void V6ImportWindow::readGraphics() {
    kit::Prompts::FileRequest request;
    // A file name in the start folder is offered as the file to open, in the working folder.
    request.fileName = fileNameOf(importer_.chosenKind());
    const std::optional<QString> file = prompts_.openFile(request);
    // Cancelling leaves the title, layout and pictures as they were.
    if (!file) return;
    // A short file throws here, so the title, options and sprite picture are not updated.
    importer_.openGraphics(std::filesystem::path(file->toStdString()));
    setWindowTitle(kit::sourceTitle(*file, kCaption));
    syncLayoutOptions();
    // Only the single sprite is redrawn; the sheet shows the earlier graphics until it is
    // constructed again.
    drawSprite();
}

void V6ImportWindow::drawSprite() {
    // Has to come first: the picture and the dump below are both made from the pixels decoded
    // here.
    importer_.drawSprite(spin_->value());
    const QList<QRgb> table = kit::colorTable(importer_.palette, false);
    const QImage picture =
        kit::indexedImage(importer_.spritePixels.data(), kSpriteSize, kSpriteSize, kSpriteSize, table);
    working_->setImage(picture);
    memo_->setPlainText(QString::fromStdString(importer_.dump()));
    // The fast transformation repeats pixels without blending, so every index stays a solid 8 x 8
    // block. Pixel (2, 1) covers x 16..23 and y 8..15, which is what readout undoes by dividing by
    // 8.
    enlarged_->setImage(picture.scaled(8 * kSpriteSize, 8 * kSpriteSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_RGB32));
}

void V6ImportWindow::constructBitmap() {
    kit::runAction(prompts_, [&] {
        importer_.constructSheet();
        {
            // Keeps the new number from drawing through valueChanged. The block ends the silence
            // at once, and the explicit drawSprite below then draws exactly once, even if the
            // field already stood at 778.
            const QSignalBlocker quiet(spin_);
            spin_->setValue(kSpriteCount - 1);
        }
        drawSprite();
        showSheet();
    });
}

void V6ImportWindow::saveBitmap() {
    // Writes the sheet as last constructed, so a file, layout or palette chosen since then is not
    // in the bitmap.
    kit::runAction(prompts_, [&] { importer_.saveSheet(std::filesystem::path(savePath_.toStdString())); });
}

// Changes the buffer as well as the layout, because the importer keeps ECS and AGA data apart.
// Every choice of AGA draws a fresh palette; going back to ECS keeps that palette and does not
// bring back the start-up colours.
void V6ImportWindow::chooseLayout(DecodeMode mode) {
    if (mode == DecodeMode::AGA) importer_.chooseAgaOption(clockSeed());
    else importer_.chooseEcsOption();
    drawSprite();
}

// Checking one option unchecks the other, which would signal as well, so both are silenced.
void V6ImportWindow::syncLayoutOptions() {
    // Follows the layout of the file just opened without counting as a choice of the option,
    // so the palette stays as it was.
    const QSignalBlocker quietEcs(ecsOption_), quietAga(agaOption_);
    (importer_.decodeMode == DecodeMode::AGA ? agaOption_ : ecsOption_)->setChecked(true);
}

void V6ImportWindow::showSheet() {
    // Coloured with the sheet's own palette, not the importer's current one, so the view matches
    // what a save would write.
    const Sheet& s = importer_.sheet;
    sheet_->setImage(kit::indexedImage(s.pixels.data(), Sheet::kWidth, Sheet::kHeight, Sheet::kWidth,
                                       kit::colorTable(s.palette, false))
                         .convertToFormat(QImage::Format_RGB32));
}

}  // namespace v6import
