/*
 * Turns a list of bitmap files into library images, each with the palette that results from it,
 * while keeping a progress display alive. Each file reached is loaded and converted, but the
 * picture, the bar, the dialog and event handling get a turn only when the pace allows, so quick
 * files are not held up by painting.
 */
#include "animed/library/ui/batch_add.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <optional>

#include "animed/library/core/editor_library.h"
#include "common/core/finally.h"

namespace library {

namespace {

constexpr qint64 kPaceMs = 1000 / 30;

}  // namespace

bool ProgressPace::due() {
    const qint64 now = clock_.elapsed();
    // A negative lastMs_ means nothing was shown yet. After an update at 100 ms, a call at 132 is
    // refused and one at 133 is due.
    if (lastMs_ >= 0 && now - lastMs_ < kPaceMs) return false;
    lastMs_ = now;
    return true;
}

BatchAdd::BatchAdd(View view) : view_(std::move(view)) {}

bool BatchAdd::read(const QStringList& files, imagelib::Palette palette, std::vector<LibraryDocument::Added>& added) {
    const int total = static_cast<int>(files.size());
    QProgressDialog dialog("Adding bitmaps...", "Cancel", 0, total, view_.page);
    dialog.setObjectName("BatchProgress");
    dialog.setWindowTitle("Batch Add");
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setAutoReset(false);
    view_.bar->setRange(0, total);
    ProgressPace pace;

    std::optional<Bitmap8> last;  // the last bitmap read, and whether it is on show
    QString lastFile;
    bool lastShown = false;
    // Declared after last and lastFile, so it runs while they still exist, also on a cancel or a
    // throw.
    kit::Finally showLast{[&] {
        if (last && !lastShown) view_.showBitmap(*last, lastFile);
    }};
    added.reserve(added.size() + static_cast<std::size_t>(total));
    for (const QString& file : files) {
        const std::string path = file.toStdString();
        Bitmap8 bitmap = loadBitmap8(path);
        // Braced initialisers are evaluated left to right, so the palette is taken after
        // convertBitmap has added this bitmap's colours.
        added.push_back({convertBitmap(palette, bitmap, imageNameFromPath(path), {true, 0}), palette});
        last = std::move(bitmap);
        lastFile = file;
        lastShown = false;
        if (!pace.due()) continue;
        view_.showBitmap(*last, lastFile);
        lastShown = true;
        const int done = static_cast<int>(added.size());
        view_.bar->setValue(done);
        dialog.setValue(done);
        // Before the dialog shows, only timers and painting run: no click can start another
        // command in the middle of this one.
        QCoreApplication::processEvents(dialog.isVisible() ? QEventLoop::AllEvents
                                                           : QEventLoop::ExcludeUserInputEvents);
        if (dialog.wasCanceled()) return false;
    }
    return true;
}

}  // namespace library
