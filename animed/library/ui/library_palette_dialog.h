#pragma once
#include <QDialog>

#include "imagelib/image_library.h"

class QFrame;
class QLabel;
class QPushButton;
namespace kit {
class Prompts;
}

// "Edit Library Palette": a library palette as a 16 x 16 grid of swatches; a click selects
// an entry and tells whether it is transparent, used or free, a double click gives it a new
// colour. The dialog works on a copy; its owner takes the copy back only after OK.
class LibraryPaletteDialog : public QDialog {
    Q_OBJECT
public:
    LibraryPaletteDialog(kit::Prompts& prompts, const imagelib::Palette& palette, QWidget* parent = nullptr);

    const imagelib::Palette& palette() const { return palette_; }
    int selected() const { return selected_; }

    void selectFirstEntry();
    void selectEntryAt(int x, int y);
    void chooseSelectedColour();

private:
    void placeFrame();
    void showEntryState();

    kit::Prompts& prompts_;
    imagelib::Palette palette_;
    std::uint8_t selected_ = 0;
    QWidget* paintBox_ = nullptr;
    QFrame* frame_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
};
