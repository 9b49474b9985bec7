#pragma once
#include <QStringList>

class QWidget;

namespace kit::testing {

// The object names of the buttons under root that show only a picture (an icon or an arrow,
// no text) and lack an accessible name or a tooltip.
QStringList unnamedPictureButtons(const QWidget* root);

}  // namespace kit::testing
