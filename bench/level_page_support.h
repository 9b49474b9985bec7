#pragma once
// Shared by the level page benchmarks: an object strip and prompts that never ask.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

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

}  // namespace bench_support
