#include "common/ui/number_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <climits>
#include <memory>
#include <vector>

namespace kit {

QValidator::State NumberSpin::validate(QString&, int&) const {
    // Everything typed is accepted; it is read under the field's rule.
    return QValidator::Acceptable;
}

int NumberSpin::valueFromText(const QString& text) const {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) return unbounded ? 0 : minimum();
    if (v < minimum()) return minimum();
    if (v > maximum()) return maximum();
    return static_cast<int>(v);
}

QString NumberSpin::textFromValue(int value) const { return QString::number(value); }

void NumberSpin::fixup(QString& input) const { input = QString::number(valueFromText(input)); }

namespace {

// The line edit of a spin box keeps this much room left and right of its text.
constexpr int kTextMargin = 2;

// Size hints of a spin box, by style, font and range: the fields of a page share a few.
struct HintEntry {
    const QStyle* style;
    QString font;
    int minimum, maximum;
    QSize hint, minimumHint;
};

std::vector<HintEntry>& hintCache() {
    static std::vector<HintEntry> cache;
    return cache;
}

// What assistive tools see of a field not yet used: a spin box with its value. Once made,
// the spin box speaks for itself.
class NumberFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberFieldAccessible(NumberField* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}
    NumberField* field() const { return static_cast<NumberField*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(field()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return field()->value(); }
    void setCurrentValue(const QVariant& value) override { field()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return field()->maximum(); }
    QVariant minimumValue() const override { return field()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* numberFieldAccessible(const QString&, QObject* object) {
    if (auto* field = qobject_cast<NumberField*>(object);
        field && object->metaObject() == &NumberField::staticMetaObject)
        return new NumberFieldAccessible(field);
    return nullptr;
}

}  // namespace

NumberField::NumberField(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(numberFieldAccessible);
        return true;
    }();
    (void)accessible;
    // As a spin box is set up.
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::SpinBox));
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_InputMethodEnabled);
    setUnbounded();
}

NumberField::NumberField(int minimum, int maximum, QWidget* parent) : NumberField(parent) {
    unbounded_ = false;
    setRange(minimum, maximum);
}

int NumberField::value() const { return spin_ ? spin_->value() : value_; }

int NumberField::clamped(int value) const { return value < minimum_ ? minimum_ : value > maximum_ ? maximum_ : value; }

void NumberField::setValue(int value) {
    if (spin_) {
        spin_->setValue(value);
        return;
    }
    const int v = clamped(value);
    if (v == value_) return;
    value_ = v;
    update();
    emit valueChanged(v);
    emit textChanged(QString::number(v));
}

void NumberField::setRange(int minimum, int maximum) {
    if (maximum < minimum) maximum = minimum;  // as a spin box takes a reversed range
    const bool changed = minimum != minimum_ || maximum != maximum_;
    minimum_ = minimum;
    maximum_ = maximum;
    if (spin_) {
        spin_->unbounded = unbounded_;
        spin_->setRange(minimum, maximum);
        return;
    }
    if (changed) updateGeometry();
    setValue(value_);  // held at the nearest end
    update();
}

void NumberField::setUnbounded() {
    unbounded_ = true;
    setRange(INT_MIN, INT_MAX);
}

int NumberField::textValue() const { return spin_ ? spin_->readText(spin_->edit()->text()) : value_; }

QSpinBox* NumberField::spinBox() const {
    // Making the spin box changes nothing a caller can see but the cost.
    const_cast<NumberField*>(this)->makeSpinBox();
    return spin_;
}

QLineEdit* NumberField::editor() const {
    spinBox();
    return spin_->edit();
}

NumberField::~NumberField() {
    // Taking the focus from a field going down sends the spin box a focus-out, after which it
    // would finish its editing through a field no longer there.
    if (spin_) {
        disconnect(spin_, nullptr, this, nullptr);
        spin_->removeEventFilter(this);
    }
}

void NumberField::stepUp() { spinBox()->stepUp(); }

void NumberField::stepDown() { spinBox()->stepDown(); }

void NumberField::makeSpinBox(Qt::FocusReason reason) {
    if (spin_) return;
    auto* spin = new NumberSpin(this);
    spin->setObjectName("qt_numberfield_spinbox");
    spin->unbounded = unbounded_;
    spin->setRange(minimum_, maximum_);
    spin->setValue(value_);
    spin->setGeometry(rect());
    if (!accessibleName().isEmpty()) spin->setAccessibleName(accessibleName());
    if (!accessibleDescription().isEmpty()) spin->setAccessibleDescription(accessibleDescription());
    spin_ = spin;
    spin->installEventFilter(this);
    connect(spin, &QSpinBox::valueChanged, this, &NumberField::valueChanged);
    connect(spin, &QSpinBox::textChanged, this, &NumberField::textChanged);
    connect(spin, &QSpinBox::editingFinished, this, &NumberField::editingFinished);
    spin->show();
    // Made late, the spin box came last in the window's Tab order: it goes after the field.
    if (nextInFocusChain() != spin) QWidget::setTabOrder(this, spin);
    // Focus on the field moves on to the spin box, for the reason it came.
    if (hasFocus()) spin->setFocus(reason);
    setFocusProxy(spin);
    emit spinBoxMade(spin);
}

void NumberField::initStyleOption(QStyleOptionSpinBox* option) const {
    option->initFrom(this);
    option->activeSubControls = QStyle::SC_None;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option->subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    if (style()->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, this))
        option->subControls |= QStyle::SC_SpinBoxFrame;
    option->activeSubControls = static_cast<QStyle::SubControl>(hoverControl_);
    if (style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, this)) {
        QAbstractSpinBox::StepEnabled steps = QAbstractSpinBox::StepNone;
        if (value_ < maximum_) steps |= QAbstractSpinBox::StepUpEnabled;
        if (value_ > minimum_) steps |= QAbstractSpinBox::StepDownEnabled;
        option->stepEnabled = steps;
    } else {
        option->stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    }
    option->frame = true;
}

QPair<QSize, QSize> NumberField::sizeHints() const {
    if (spin_) return {spin_->sizeHint(), spin_->minimumSizeHint()};
    const QStyle* s = style();
    if (s->inherits("QStyleSheetStyle")) {  // sized by rules only a real spin box follows
        QSpinBox* spin = spinBox();
        return {spin->sizeHint(), spin->minimumSizeHint()};
    }
    const QString fontKey = font().key();
    auto& cache = hintCache();
    for (const HintEntry& e : cache)
        if (e.style == s && e.minimum == minimum_ && e.maximum == maximum_ && e.font == fontKey)
            return {e.hint, e.minimumHint};
    // Measured on a spin box of the same style, font and range. One serves the whole
    // building of a window; it goes once the event loop runs.
    static QPointer<NumberSpin> shared;
    std::unique_ptr<NumberSpin> own;
    NumberSpin* probe = nullptr;
    if (s == QApplication::style()) {
        if (!shared) {
            shared = new NumberSpin;
            shared->deleteLater();
        }
        probe = shared;
    } else {
        own = std::make_unique<NumberSpin>();
        own->setStyle(const_cast<QStyle*>(s));
        probe = own.get();
    }
    probe->setFont(font());
    probe->setRange(minimum_, maximum_);
    cache.push_back({s, fontKey, minimum_, maximum_, probe->sizeHint(), probe->minimumSizeHint()});
    return {cache.back().hint, cache.back().minimumHint};
}

QSize NumberField::sizeHint() const { return sizeHints().first; }

QSize NumberField::minimumSizeHint() const { return sizeHints().second; }

void NumberField::paintEvent(QPaintEvent*) {
    if (spin_) return;  // the spin box covers the field
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    QStylePainter p(this);
    p.drawComplexControl(QStyle::CC_SpinBox, opt);

    // The text as the spin box's frameless line edit lays it out: left aligned, centred
    // vertically, its start in view (where the spin box keeps its cursor).
    QStyleOptionSpinBox field = opt;
    field.subControls = QStyle::SC_SpinBoxEditField;
    const QRect edit = style()->subControlRect(QStyle::CC_SpinBox, &field, QStyle::SC_SpinBoxEditField, this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = QRect(QPoint(0, 0), edit.size());
    panel.lineWidth = 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, nullptr).translated(edit.topLeft());
    const QString text = QString::number(value_);
    const QFontMetrics fm = fontMetrics();
    const int textHeight = qMax(fm.boundingRect(text).height(), fm.height());
    const QRect line(contents.x() + kTextMargin, contents.y() + (contents.height() - textHeight + 1) / 2,
                     contents.width() - 2 * kTextMargin, textHeight);
    p.setClipRect(contents);
    p.setPen(opt.palette.text().color());
    p.drawText(QPoint(line.x(), line.y() + fm.ascent()), text);
}

void NumberField::resizeEvent(QResizeEvent*) {
    if (spin_) spin_->setGeometry(rect());
}

namespace {

// The input a number field hands to its spin box.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

}  // namespace

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != spin_ || !isInput(event->type())) return false;
    // Delivered here so as to know whether the spin box leaves it: what it leaves then
    // reaches the field on its way to the parents, and must go on up from there.
    passing_ = false;
    static_cast<QObject*>(spin_)->event(event);
    passing_ = !event->isAccepted();
    return true;
}

bool NumberField::event(QEvent* event) {
    if (isInput(event->type())) {
        if (forwarding_) {  // the spin box left what the field handed it: stop it here
            leftBySpin_ = true;
            passing_ = false;
            event->accept();
            return true;
        }
        if (passing_) {  // the spin box left it: on up to the parents
            passing_ = false;
            event->ignore();
            return false;
        }
    }
    switch (event->type()) {
        case QEvent::ShortcutOverride:  // the spin box decides which keys it keeps
            handOver(event);
            return true;
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
            if (!spin_) {
                int control = QStyle::SC_None;
                if (event->type() != QEvent::HoverLeave) {
                    QStyleOptionSpinBox opt;
                    initStyleOption(&opt);
                    control = style()->hitTestComplexControl(
                        QStyle::CC_SpinBox, &opt, static_cast<QHoverEvent*>(event)->position().toPoint(), this);
                }
                if (control != hoverControl_ || event->type() != QEvent::HoverMove) {
                    hoverControl_ = control;
                    update();
                }
            }
            break;
        default: break;
    }
    return QWidget::event(event);
}

void NumberField::focusInEvent(QFocusEvent* event) {
    if (!spin_) {
        makeSpinBox(event->reason());
        return;
    }
    QWidget::focusInEvent(event);
}

void NumberField::forward(QWidget* to, QEvent* event) {
    forwarding_ = true;
    leftBySpin_ = false;
    passing_ = false;
    QApplication::sendEvent(to, event);
    forwarding_ = false;
    passing_ = false;
    // Left by the spin box, it goes on to the parents from the field, as it would have.
    event->setAccepted(!leftBySpin_);
}

void NumberField::handOver(QEvent* event) {
    makeSpinBox();
    forward(spin_, event);
}

void NumberField::forwardMouse(QMouseEvent* event) {
    if (!mouseTarget_) {
        event->ignore();
        return;
    }
    const QPointF at = mouseTarget_->mapFrom(this, event->position());
    QMouseEvent copy(event->type(), at, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    forward(mouseTarget_, &copy);
    event->setAccepted(copy.isAccepted());
}

void NumberField::mousePressEvent(QMouseEvent* event) {
    makeSpinBox();
    // The press goes where it would have gone had the spin box been there: its line edit
    // or its arrows. The rest of the press (moves, release) follows it there.
    QWidget* target = spin_->childAt(spin_->mapFrom(this, event->position().toPoint()));
    mouseTarget_ = target ? target : spin_;
    forwardMouse(event);
}

void NumberField::mouseMoveEvent(QMouseEvent* event) { forwardMouse(event); }

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    forwardMouse(event);
    if (event->buttons() == Qt::NoButton) mouseTarget_ = nullptr;
}

void NumberField::mouseDoubleClickEvent(QMouseEvent* event) { forwardMouse(event); }

void NumberField::wheelEvent(QWheelEvent* event) { handOver(event); }

void NumberField::keyPressEvent(QKeyEvent* event) { handOver(event); }

void NumberField::keyReleaseEvent(QKeyEvent* event) { handOver(event); }

void NumberField::contextMenuEvent(QContextMenuEvent* event) { handOver(event); }

void NumberField::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange: updateGeometry(); break;
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
        case QEvent::ActivationChange: update(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

}  // namespace kit
