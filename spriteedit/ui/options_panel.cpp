/*
 * Builds two floating panels, one for export and folder settings and one with program information.
 * The setting widgets are themselves the store: showSettings() writes a SpriteSettings into them,
 * settings() reads one back, and no second copy is kept in between. Closing a panel just hides it,
 * so the fields go on answering while it is out of sight. The start folders are worked out when
 * asked for, from the field's text and a remembered folder kept beside it.
 */
#include "spriteedit/ui/options_panel.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/undo_keys.h"

namespace spriteedit {

namespace {

// Works on the caller's remembered folder by reference, so a good field also updates the fallback
// for later calls. If "art" exists it is returned and remembered; when the field is then changed
// to a missing "atr", "art" still comes back. Until a field has named an existing folder the
// result is an empty string.
QString startFolder(const QString& field, QString& remembered) {
    // A field that names no folder leaves the dialog where it was last started.
    if (!field.isEmpty() && QFileInfo(field).isDir()) remembered = field;
    return remembered;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : FloatingPanel(parent) {
    setObjectName("OptionsPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* title = new TitleStrip("Options", this);
    title->setObjectName("OptionsTitle");
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 4, 0);
    titleLayout->addStretch();
    auto* close = new ClickLabel("x", title);
    close->setObjectName("Label5");
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    close->setStyleSheet("color: white");
    close->setCursor(Qt::ArrowCursor);
    titleLayout->addWidget(close);
    layout->addWidget(title);
    // Hiding keeps the widgets alive, and with them the settings they hold.
    connect(close, &ClickLabel::clicked, this, &QWidget::hide);

    auto* form = new QGridLayout;
    bitmapDir_ = new QLineEdit(this);
    bitmapDir_->setObjectName("BitmapDirEdit");
    imlDir_ = new QLineEdit(this);
    imlDir_->setObjectName("ImlDirEdit");
    sprites16_ = new kit::NumberField(0, 800, this);
    sprites16_->setObjectName("SpinEdit16");
    sprites32_ = new kit::NumberField(0, 800, this);
    sprites32_->setObjectName("SpinEdit32");
    allColoursUsed_ = new QCheckBox("Set all colors to used", this);
    allColoursUsed_->setObjectName("ColorCheckbox");
    // The starting state is set here because showSettings() does not touch this box.
    allColoursUsed_->setChecked(true);
    // Shown as the library's version; nothing reads it.
    auto* version = new kit::NumberField(0, 255, this);
    version->setObjectName("VersionEdit");
    version->setValue(6);
    form->addWidget(new QLabel("Bitmap Dir", this), 0, 0);
    form->addWidget(bitmapDir_, 0, 1, 1, 3);
    form->addWidget(new QLabel("Iml Dir", this), 1, 0);
    form->addWidget(imlDir_, 1, 1, 1, 3);
    form->addWidget(new QLabel("Sprites 16:", this), 2, 0);
    form->addWidget(sprites16_, 2, 1);
    form->addWidget(new QLabel("Sprites 32:", this), 2, 2);
    form->addWidget(sprites32_, 2, 3);
    form->addWidget(allColoursUsed_, 3, 0, 1, 2);
    form->addWidget(new QLabel("ImageLib Version:", this), 4, 0);
    form->addWidget(version, 4, 1);
    // findChildren() is recursive, so this reaches the labels and also the editors inside the
    // fields, replacing the text cursor a QLineEdit sets for itself. It has to run after those
    // widgets are made; the OK button comes later and sets its own cursor.
    for (QWidget* w : findChildren<QWidget*>()) w->setCursor(w == title ? Qt::SizeAllCursor : Qt::ArrowCursor);
    layout->addLayout(form);
    layout->addStretch();
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button5");
    ok->setCursor(Qt::ArrowCursor);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // The settings fields have no steps: the undo keys reach the sheet's steps from them,
    // after any typing of their own in the field.
    for (QLineEdit* e : {bitmapDir_, imlDir_})
        kit::leaveUndoKeysToWindow(e, [e](bool redo) { return redo ? e->isRedoAvailable() : e->isUndoAvailable(); });
    // A NumberField is not a line edit itself, so the question whether typing can be undone goes
    // to its inner editor().
    for (kit::NumberField* f : {sprites16_, sprites32_, version})
        kit::leaveUndoKeysToWindow(
            f, [f](bool redo) { return redo ? f->editor()->isRedoAvailable() : f->editor()->isUndoAvailable(); });
    resize(417, 241);
}

// show() does nothing on a panel already visible, so raise() is what brings a covered one to the
// front.
void OptionsPanel::showPanel() {
    show();
    raise();
}

// The remembered folders stay as they are here; a loaded folder replaces one when a start folder
// is next asked for.
void OptionsPanel::showSettings(const SpriteSettings& s) {
    bitmapDir_->setText(QString::fromStdString(s.bitmapDir));
    imlDir_->setText(QString::fromStdString(s.imlDir));
    sprites16_->setValue(s.sprites16);
    sprites32_->setValue(s.sprites32);
}

// Counts are read through textValue(), as in sprites(), so the saved settings and the export see
// the same number.
SpriteSettings OptionsPanel::settings() const {
    SpriteSettings s;
    s.bitmapDir = bitmapDir_->text().toStdString();
    s.imlDir = imlDir_->text().toStdString();
    s.sprites16 = sprites16_->textValue();
    s.sprites32 = sprites32_->textValue();
    return s;
}

// Not const, since asking may update the remembered folder. Each field has its own, so the two
// dialogs do not affect each other.
QString OptionsPanel::bitmapStartFolder() { return startFolder(bitmapDir_->text(), lastBitmapFolder_); }
QString OptionsPanel::libraryStartFolder() { return startFolder(imlDir_->text(), lastImlFolder_); }

// Any size other than 32 gets the count for 16.
int OptionsPanel::sprites(int cellSize) const {
    return cellSize == 32 ? sprites32_->textValue() : sprites16_->textValue();
}

AboutPanel::AboutPanel(QWidget* parent) : FloatingPanel(parent) {
    setObjectName("AboutPanel");
    setResizable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* title = new TitleStrip("About", this);
    title->setObjectName("AboutTitle");
    layout->addWidget(title);
    auto* text = new QLabel(
        "Vesper Editor V 0.06 beta\n\nPaints the cells of a sprite sheet,\nrearranges them on the "
        "sprite map\nand writes them as an image library.",
        this);
    text->setAlignment(Qt::AlignCenter);
    text->setCursor(Qt::ArrowCursor);
    layout->addWidget(text, 1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button3");
    ok->setCursor(Qt::ArrowCursor);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    resize(361, 209);
}

void AboutPanel::toggle() {
    setVisible(!isVisible());
    // isVisible() is asked again because the line above changed it: the panel is raised when it
    // has just been shown, not when hidden.
    if (isVisible()) raise();
}

}  // namespace spriteedit
