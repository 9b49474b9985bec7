#include "common/ui/number_field.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <climits>

namespace kit {

NumberField::NumberField(QWidget* parent) : QSpinBox(parent) { setUnbounded(); }

NumberField::NumberField(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) { setRange(minimum, maximum); }

void NumberField::setUnbounded() { setRange(INT_MIN, INT_MAX); }

bool NumberField::isUnbounded() const { return minimum() == INT_MIN && maximum() == INT_MAX; }

QValidator::State NumberField::validate(QString&, int&) const {
    // Everything typed is accepted; it is read under the field's rule.
    return QValidator::Acceptable;
}

int NumberField::valueFromText(const QString& text) const {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qlonglong v = trimmed.toLongLong(&ok);
    if (!ok) {
        // Digits too many for a 64-bit number are still a whole number, beyond either end.
        static const QRegularExpression digits("^[+-]?[0-9]+$");
        if (digits.match(trimmed).hasMatch()) return trimmed.startsWith('-') ? minimum() : maximum();
        return isUnbounded() ? 0 : minimum();
    }
    if (v < minimum()) return minimum();
    if (v > maximum()) return maximum();
    return static_cast<int>(v);
}

QString NumberField::textFromValue(int value) const { return QString::number(value); }

int NumberField::textValue() const { return valueFromText(lineEdit()->text()); }

void NumberField::fixup(QString& input) const { input = QString::number(valueFromText(input)); }

}  // namespace kit
