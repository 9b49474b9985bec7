#pragma once
// Shared by the level page benchmarks: an object strip, prompts that never ask, and a page's
// view at a zoom.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <optional>

#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "common/ui/prompts.h"

namespace bench_support {

// 255 cells of 32 x 32, each pixel a colour of its own place.
inline QImage makeStrip() {
    QImage strip(32, 32 * 255, QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < 32; ++x) line[x] = qRgb((y / 32) & 255, (x * 8) & 255, (y * 3) & 255);
    }
    return strip;
}

// Nothing is asked while drawing or painting; any question would be answered No.
class SilentPrompts : public kit::Prompts {
public:
    bool askYesNo(const QString&) override { return false; }
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString&) override {}
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    QStringList openFiles(const FileRequest&) override { return {}; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    kit::SaveChoice askSaveChanges(const QString&) override { return kit::SaveChoice::Discard; }
};

// The zooms a user reaches from the page's first tile size of 21 (zoom-in doubles the view).
// Larger tiles are not reached: 336 already shows under 4 x 2 cells of a 1280 x 720 page.
inline constexpr int kZoomTiles[] = {21, 42, 84, 168, 336};

// The page's 64 x 32 level drawn at `tile` pixels a cell. A view far larger than its box is
// shown as a user sees it: the page on screen at 1280 x 720, the view scrolled.
inline void showAtTile(LevelPage& page, int tile) {
    if (tile > 64) {
        page.resize(1280, 720);
        page.show();
        QApplication::processEvents();
        page.findChild<QScrollArea*>("ScrollBox1")->setWidgetResizable(false);
    }
    page.viewArea().view()->resize(64 * tile, 32 * tile);
    page.viewArea().fitTiles();
    page.drawLevel();
}

}  // namespace bench_support
