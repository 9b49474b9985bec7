/*
 * Sets one text as both tooltip and accessible name; button must not be null.
 */
#include "common/ui/picture_button.h"

#include <QAbstractButton>

namespace kit {

void setPictureHint(QAbstractButton* button, const QString& hint) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
}

}  // namespace kit
