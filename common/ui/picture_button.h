#pragma once
#include <QIcon>
#include <QString>

class QAbstractButton;
class QToolButton;
class QWidget;

namespace kit {

// A button that shows a picture (an icon or an arrow) and no text: its hint is shown as its
// tooltip and is the name a screen reader says for it.
void setPictureHint(QAbstractButton* button, const QString& hint);

// A tool button named `name` showing `icon` at 20 x 20 with the hint `tip`.
QToolButton* makePictureButton(QWidget* parent, const char* name, const QIcon& icon, const QString& tip);

// A 24 x 24 picture of a short text ("+", "BD4") in bold dark blue, for a button with no icon.
QIcon glyphIcon(const QString& symbol);

}  // namespace kit
