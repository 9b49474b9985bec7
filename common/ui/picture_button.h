#pragma once
#include <QString>

class QAbstractButton;

namespace kit {

// A button that shows a picture (an icon or an arrow) and no text: its hint is shown as its
// tooltip and is the name a screen reader says for it.
void setPictureHint(QAbstractButton* button, const QString& hint);

}  // namespace kit
