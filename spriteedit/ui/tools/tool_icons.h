#pragma once
#include <QIcon>

// The pictures of the tools and cell commands, drawn here rather than loaded from files.
namespace spriteedit::icons {

QIcon pencil();
QIcon fill();
QIcon line();
QIcon rectangle();
QIcon flipHorizontally();
QIcon flipVertically();
QIcon rotate(bool clockwise);
QIcon shift(int dx, int dy);  // an arrow pointing the way the pixels move

}  // namespace spriteedit::icons
