/*
 * Builds a small framed panel with a caption and two tab pages, and passes mouse activity on
 * through callbacks that may be left unset. The caption lets the base title bar act first and then
 * reports the pointer, while the close picture is a plain label watched by the panel's event
 * filter. A click on it only calls onClose, so hiding the panel is up to that callback.
 */
#include "animed/levels/ui/properties_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/number_field.h"

// The base class has already handled the press when onPress runs. Positions are global because
// local ones would shift as the panel moves under the pointer.
void PropertiesTitleBar::mousePressEvent(QMouseEvent* e) {
    kit::TitleBar::mousePressEvent(e);
    if (onPress) onPress(e->globalPosition().toPoint());
}

void PropertiesTitleBar::mouseMoveEvent(QMouseEvent* e) {
    kit::TitleBar::mouseMoveEvent(e);
    if (onMove) onMove(e->globalPosition().toPoint());
}

void PropertiesTitleBar::mouseReleaseEvent(QMouseEvent* e) {
    kit::TitleBar::mouseReleaseEvent(e);
    if (onRelease) onRelease();
}

namespace {

// A small white cross on dark blue, the panel's close picture.
QPixmap closeGlyph() {
    QPixmap pm(14, 14);
    pm.fill(QColor(0, 0, 128));
    QPainter p(&pm);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(3, 3, 10, 10);
    p.drawLine(10, 3, 3, 10);
    return pm;
}

}  // namespace

PropertiesPanel::PropertiesPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("PropertiesPanel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(0);
    title_ = new PropertiesTitleBar("   Properties", this, this);
    title_->setObjectName("Panel6");
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    close_ = new QLabel(this);
    close_->setObjectName("Image4");
    close_->setPixmap(closeGlyph());
    // Height and palette come from the title, so both look like one strip; the title must
    // therefore be created first.
    close_->setFixedSize(18, title_->sizeHint().height());
    close_->setAlignment(Qt::AlignCenter);
    close_->setAutoFillBackground(true);
    close_->setPalette(title_->palette());
    // QLabel has no click signal, so the panel watches the label's events itself.
    close_->installEventFilter(this);
    strip->addWidget(title_, 1);
    strip->addWidget(close_);
    outer->addLayout(strip);

    pages_ = new QTabWidget(this);
    auto* size = new QWidget;
    size->setObjectName("SizePage");
    auto* grid = new QGridLayout(size);
    width_ = new kit::NumberField(3, 64, size);
    width_->setObjectName("WidthEdit");
    width_->setValue(3);
    height_ = new kit::NumberField(3, 64, size);
    height_->setObjectName("HeightEdit");
    height_->setValue(3);
    reset_ = new QPushButton("Reset", size);
    reset_->setObjectName("Button6");
    apply_ = new QPushButton("Apply", size);
    apply_->setObjectName("Button7");
    grid->addWidget(new QLabel("Width:", size), 0, 0);
    grid->addWidget(width_, 0, 1);
    grid->addWidget(new QLabel("Height:", size), 1, 0);
    grid->addWidget(height_, 1, 1);
    grid->addWidget(reset_, 2, 0);
    grid->addWidget(apply_, 2, 1);
    auto* scores = new QWidget;
    scores->setObjectName("ScoresPage");
    pages_->addTab(size, "Size");
    pages_->addTab(scores, "Scores");
    // Disabling a page also disables its children, so the fields and buttons take no input until
    // the page is enabled.
    size->setEnabled(false);
    scores->setEnabled(false);
    outer->addWidget(pages_);

    resize(200, 150);
    hide();
}

// A press with any mouse button counts. It is consumed even when onClose is unset, and all other
// events go on to the base class.
bool PropertiesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == close_ && event->type() == QEvent::MouseButtonPress) {
        if (onClose) onClose();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
