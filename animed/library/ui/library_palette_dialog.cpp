#include "animed/library/ui/library_palette_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "animed/library/ui/palette_grid.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace {

constexpr int kAreaLeft = 8;
constexpr int kAreaTop = 10;
constexpr int kCell = 14;

// The drawing area: the grid, and the mouse handed to the dialog.
class PaletteBox : public QWidget {
public:
    PaletteBox(LibraryPaletteDialog* dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DrawPaletteGrid(p, 3, 3, dialog_->palette(), kCell);
    }
    // A press of any button selects.
    void mousePressEvent(QMouseEvent* e) override {
        dialog_->selectEntryAt(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The second press of a double click comes as this event alone: it selects as well;
        // only the left button's double click gives a colour.
        dialog_->selectEntryAt(e->position().toPoint().x(), e->position().toPoint().y());
        if (e->button() == Qt::LeftButton) dialog_->chooseSelectedColour();
    }

private:
    LibraryPaletteDialog* dialog_;
};

}  // namespace

LibraryPaletteDialog::LibraryPaletteDialog(kit::Prompts& prompts, const imagelib::Palette& palette, QWidget* parent)
    : QDialog(parent), prompts_(prompts), palette_(palette) {
    setObjectName("frmEditLibPal");
    setWindowTitle("Edit Library Palette");
    setFixedSize(247, 273);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    paintBox_ = new PaletteBox(this, this);
    paintBox_->setObjectName("PaintBox1");
    paintBox_->setGeometry(kAreaLeft, kAreaTop, 230, 230);

    frame_ = new QFrame(this);
    frame_->setObjectName("Shape1");
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(1);
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);

    indexLabel_ = new QLabel("Index: 0", this);
    indexLabel_->setObjectName("Label1");
    indexLabel_->setGeometry(8, 244, 70, 20);
    statusLabel_ = new QLabel("(Transparent)", this);
    statusLabel_->setObjectName("Label2");
    statusLabel_->setGeometry(8, 258, 80, 14);
    QPalette navy = statusLabel_->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    statusLabel_->setPalette(navy);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setGeometry(92, 244, 70, 25);
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Button2");
    cancel->setGeometry(170, 244, 70, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    selectFirstEntry();
}

void LibraryPaletteDialog::selectFirstEntry() {
    selected_ = 0;
    placeFrame();
}

void LibraryPaletteDialog::placeFrame() {
    frame_->setGeometry(kAreaLeft + kCell * (selected_ % 16), kAreaTop + kCell * (selected_ / 16), 18, 18);
    frame_->raise();
}

void LibraryPaletteDialog::selectEntryAt(int x, int y) {
    // Integer division truncates toward zero, so a click just left of or above the first
    // swatch still counts as column or row 0; past the last column it runs on to the next row.
    const int entry = ((y - 2) / kCell) * 16 + ((x - 2) / kCell);
    selected_ = static_cast<std::uint8_t>(((entry % 256) + 256) % 256);
    indexLabel_->setText(QString("Index: %1").arg(selected_));
    showEntryState();
    placeFrame();
}

void LibraryPaletteDialog::showEntryState() {
    if (selected_ == 0) statusLabel_->setText("(Transparent)");
    else statusLabel_->setText(palette_[selected_].used != 0 ? "(Used)" : "(Not Used)");
}

void LibraryPaletteDialog::chooseSelectedColour() {
    auto& e = palette_[selected_];
    const auto chosen = prompts_.chooseColor(QColor(e.red, e.green, e.blue));
    if (!chosen) return;
    e.red = static_cast<std::uint8_t>(chosen->red());
    e.green = static_cast<std::uint8_t>(chosen->green());
    e.blue = static_cast<std::uint8_t>(chosen->blue());
    e.used = 1;
    showEntryState();  // the entry is in use from now on
    paintBox_->update();
}
