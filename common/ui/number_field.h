#pragma once
#include <QSpinBox>
#include <QWidget>

class QLineEdit;
class QStyleOptionSpinBox;

namespace kit {

class NumberSpin;

// A number field with up and down arrows holding a whole number. Any text may be typed;
// text that is not a whole number reads as the field's minimum (0 for a field without
// range), and a number outside the range is held at its nearest end.
//
// Until it is first used the field only holds its value and paints itself as the spin box
// would: a page holds dozens of them and a real spin box is costly to make. The first focus,
// mouse press, wheel turn or key (or a call to editor()) makes the real spin box, which then
// covers the field and does everything.
class NumberField : public QWidget {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);
    NumberField(int minimum, int maximum, QWidget* parent = nullptr);
    ~NumberField() override;

    int value() const;
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // No range: any 32-bit value; bad text reads as 0.
    void setUnbounded();
    bool isUnbounded() const { return unbounded_; }

    // The value the current text stands for, under the rule above.
    int textValue() const;
    // The line edit inside, for typing into the field (makes the spin box).
    QLineEdit* editor() const;
    // The spin box doing the editing (made on the first call).
    QSpinBox* spinBox() const;
    // Whether the spin box has been made yet.
    bool hasSpinBox() const { return spin_ != nullptr; }

    void stepUp();
    void stepDown();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int value);
    void textChanged(const QString& text);
    void editingFinished();
    // The spin box has just been made.
    void spinBoxMade(QSpinBox* spin);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeSpinBox(Qt::FocusReason reason = Qt::OtherFocusReason);
    void forward(QWidget* to, QEvent* event);
    // To the spin box, made first if need be.
    void handOver(QEvent* event);
    void forwardMouse(QMouseEvent* event);
    void initStyleOption(QStyleOptionSpinBox* option) const;
    QPair<QSize, QSize> sizeHints() const;
    int clamped(int value) const;

    NumberSpin* spin_ = nullptr;
    QWidget* mouseTarget_ = nullptr;  // where a press forwarded to the spin box went
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
    bool unbounded_ = false;
    bool forwarding_ = false;  // handing an event to the spin box
    bool passing_ = false;     // the spin box left the event on its way up
    bool leftBySpin_ = false;  // the spin box left an event the field handed it
    int hoverControl_ = 0;     // QStyle::SubControl under the mouse
};

// The spin box a number field edits with.
class NumberSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit NumberSpin(QWidget* parent = nullptr) : QSpinBox(parent) {}
    bool unbounded = false;
    int readText(const QString& text) const { return valueFromText(text); }
    QLineEdit* edit() const { return lineEdit(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    // Plain digits whatever the locale, so that the text always reads back as its value.
    QString textFromValue(int value) const override;
    void fixup(QString& input) const override;
};

}  // namespace kit
