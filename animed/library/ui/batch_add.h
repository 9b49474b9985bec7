#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "animed/library/core/bitmap8.h"
#include "animed/library/ui/library_document.h"

class QProgressBar;
class QWidget;

namespace library {

// Says when a progress display is due: at first and then at most 30 times a second.
class ProgressPace {
public:
    ProgressPace() { clock_.start(); }
    bool due();

private:
    QElapsedTimer clock_;
    qint64 lastMs_ = -1;
};

// Reads the bitmaps of a "Batch Add" and fits each into the palette as it stands after the
// ones before, value 0 transparent, without touching the library: its document takes them as
// one step afterwards. While it reads, the page's bar and the bitmap on show follow it at most
// 30 times a second, and a dialog with Cancel appears when the batch takes longer than half a
// second (window-modal, so that nothing else is done meanwhile).
class BatchAdd {
public:
    struct View {
        QWidget* page;
        QProgressBar* bar;
        std::function<void(const Bitmap8& bitmap, const QString& file)> showBitmap;
    };
    explicit BatchAdd(View view);

    // Appends to `added` the images of the files in turn, from `palette` on. False when the
    // user cancelled. A file that cannot be read throws; `added` then holds the images before
    // it. The last bitmap read is on show at the end, whichever way it ends.
    bool read(const QStringList& files, imagelib::Palette palette, std::vector<LibraryDocument::Added>& added);

private:
    View view_;
};

}  // namespace library
