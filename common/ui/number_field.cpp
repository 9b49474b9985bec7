#include "common/ui/number_field.h"

#include <QLineEdit>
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
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) return isUnbounded() ? 0 : minimum();
    if (v < minimum()) return minimum();
    if (v > maximum()) return maximum();
    return static_cast<int>(v);
}

QString NumberField::textFromValue(int value) const { return QString::number(value); }

int NumberField::textValue() const { return valueFromText(lineEdit()->text()); }

void NumberField::fixup(QString& input) const { input = QString::number(valueFromText(input)); }

}  // namespace kit
