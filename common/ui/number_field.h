#pragma once
#include <QSpinBox>

class QLineEdit;

namespace kit {

// A number field with up and down arrows holding a whole number. Any text may be typed;
// text that is not a whole number reads as the field's minimum (0 for a field without
// range), and a number outside the range is held at its nearest end.
class NumberField : public QSpinBox {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);
    NumberField(int minimum, int maximum, QWidget* parent = nullptr);

    // No range: any 32-bit value; bad text reads as 0.
    void setUnbounded();
    bool isUnbounded() const;

    // The value the current text stands for, under the rule above.
    int textValue() const;
    // The line edit inside, for typing into the field.
    QLineEdit* editor() const { return lineEdit(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    // Plain digits whatever the locale, so that the text always reads back as its value.
    QString textFromValue(int value) const override;
    void fixup(QString& input) const override;
};

}  // namespace kit
