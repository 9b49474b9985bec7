#pragma once
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "play/core/game.h"
#include "play/core/play_files.h"

// The level as it is played: every visible cell drawn with the library image of its object's
// animation record, the objects that moved in the last tick sliding from their cell to the next
// over the frames of the tick, and the view scrolled to keep the player in sight.
namespace play {

class PlayView : public QWidget {
    Q_OBJECT
public:
    explicit PlayView(QWidget* parent = nullptr);

    // What to draw; both outlive the view's use of them. A null game draws nothing.
    void setGame(const Game* game, const Pictures* pictures);
    // After every tick: takes the tick's events, starts again at frame 0 and scrolls.
    void showTick();
    // Frame 0..7 of the tick being shown.
    void setFrame(int frame);
    int frame() const { return frame_; }

    int tileSize() const { return tile_; }
    void setTileSize(int pixels);
    // The library's own tile: the width of its second image (16 when there is none).
    int libraryTile() const;

    // Where the cell (column, row) is drawn, in the view's pixels.
    QRect cellRect(int column, int row) const;
    QPoint origin() const { return origin_; }
    // Keeps the player in view (with a margin of cells), or the level centred when it fits.
    void scrollToPlayer();

    QSize levelPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Overlay {
        int code;
        int action;
        int fromColumn, fromRow, toColumn, toRow;
    };
    const QPixmap& picture(int image);
    void drawImage(QPainter& painter, int image, int x, int y);

    const Game* game_ = nullptr;
    const Pictures* pictures_ = nullptr;
    int tile_ = 32;
    int frame_ = 0;
    QPoint origin_;                  // the level's top-left corner in the view
    std::vector<bool> covered_;      // cells whose object is drawn by an overlay this tick
    std::vector<Overlay> overlays_;  // disappearing, appearing, then moving objects
    std::vector<QPixmap> scaled_;    // library images at the tile size, made when first drawn
    std::vector<bool> made_;
    QPixmap none_;
};

}  // namespace play
