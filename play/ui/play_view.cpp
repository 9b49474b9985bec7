/*
 * Draws a running game from a Game and a Pictures that it only points to. After each tick showTick
 * sorts the game's events into overlays and marks the cells they cover; setFrame then steps
 * through the frames, and paintEvent draws the resting cells first and the overlays above them.
 * Library images are scaled on first use and cached until the tile size or the pictures change.
 * All drawing is placed from one origin, which scrollToPlayer moves.
 */
#include "play/ui/play_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "common/ui/indexed_image.h"

namespace play {

namespace {

constexpr int kScrollMargin = 3;  // cells kept between the player and the edge of the view

int actionOf(Action a) { return static_cast<int>(a); }

}  // namespace

PlayView::PlayView(QWidget* parent) : QWidget(parent) {
    setObjectName("PlayView");
    // Qt does not clear the background with this set, so paintEvent has to fill its whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keys stay with the window that holds the view.
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(160, 120);
}

void PlayView::setGame(const Game* game, const Pictures* pictures) {
    game_ = game;
    // The scaled images depend on the library and not on the game, so a restart with the same
    // pictures keeps them.
    if (pictures != pictures_) {
        pictures_ = pictures;
        scaled_.clear();
        made_.clear();
    }
    showTick();
}

int PlayView::libraryTile() const {
    if (!pictures_ || pictures_->library.count() < 2) return 16;
    const int w = pictures_->library.images[1].width();
    return w > 0 ? w : 16;
}

void PlayView::setTileSize(int pixels) {
    // The size must be above 0, because paintEvent divides by it.
    if (pixels == tile_) return;
    tile_ = pixels;
    scaled_.clear();
    made_.clear();
    scrollToPlayer();
    update();
}

QSize PlayView::levelPixels() const {
    // Without a game this is Qt's invalid size, -1 x -1, not 0 x 0.
    if (!game_) return {};
    return {game_->width() * tile_, game_->height() * tile_};
}

QRect PlayView::cellRect(int column, int row) const {
    return {origin_.x() + column * tile_, origin_.y() + row * tile_, tile_, tile_};
}

void PlayView::showTick() {
    frame_ = 0;
    overlays_.clear();
    // One flag per cell, row by row: cell (column, row) is at row * width + column.
    covered_.assign(game_ ? static_cast<std::size_t>(game_->width() * game_->height()) : 0, false);
    if (game_) {
        std::vector<Overlay> moves;
        std::vector<Overlay> appearing;
        for (const CellEvent& e : game_->lastEvents()) {
            const Overlay o{e.code, actionOf(e.action), e.fromColumn, e.fromRow, e.toColumn, e.toRow};
            // A target outside the level has no flag in covered_, so the index is used only behind
            // this test. The overlay itself is kept either way.
            const bool inside =
                e.toColumn >= 0 && e.toRow >= 0 && e.toColumn < game_->width() && e.toRow < game_->height();
            switch (e.action) {
                case Action::Disappear: {
                    // An object that moved into this cell, or appeared in it, earlier in the tick and
                    // left the level there (blown up) shows only its Disappear, over what the cell
                    // holds now.
                    auto into = [&](const Overlay& m) { return m.toColumn == e.toColumn && m.toRow == e.toRow; };
                    std::erase_if(moves, into);
                    std::erase_if(appearing, into);
                    // The move or appearance that covered the cell has just been dropped, so the
                    // cell's present object must be drawn again.
                    if (inside) covered_[static_cast<std::size_t>(e.toRow * game_->width() + e.toColumn)] = false;
                    overlays_.push_back(o);
                    break;
                }
                case Action::Appear:
                    appearing.push_back(o);
                    if (inside) covered_[static_cast<std::size_t>(e.toRow * game_->width() + e.toColumn)] = true;
                    break;
                default:
                    moves.push_back(o);
                    if (inside) covered_[static_cast<std::size_t>(e.toRow * game_->width() + e.toColumn)] = true;
                    break;
            }
        }
        // Later overlays are painted over earlier ones, so moving objects end up on top.
        overlays_.insert(overlays_.end(), appearing.begin(), appearing.end());
        overlays_.insert(overlays_.end(), moves.begin(), moves.end());
    }
    scrollToPlayer();
    update();
}

void PlayView::setFrame(int frame) {
    frame = std::clamp(frame, 0, anim::kFrameCount - 1);
    if (frame == frame_) return;
    frame_ = frame;
    // Only overlays depend on the frame; without them the picture would come out the same.
    if (!overlays_.empty()) update();
}

void PlayView::scrollToPlayer() {
    if (!game_) return;
    const QSize level = levelPixels();
    // Works on one axis and returns the level's offset in the view. With 40 cells of 32 pixels, a
    // view of 640 and the player in cell 30, far is 34 * 32 - 640 = 448 and near is 27 * 32 = 864,
    // so a scroll of 0 becomes 448 and the offset -448.
    auto place = [&](int levelSize, int viewSize, int player, int current) {
        if (levelSize <= viewSize) return (viewSize - levelSize) / 2;
        // The level's offset is at most 0 and at least viewSize - levelSize.
        int scroll = -current;
        // A negative player position leaves the scroll where it was, apart from the limits below.
        if (player >= 0) {
            const int near = player * tile_ - kScrollMargin * tile_;
            const int far = (player + 1 + kScrollMargin) * tile_ - viewSize;
            scroll = std::clamp(scroll, far, near);
        }
        // The margin gives way at the edges of the level, so that no space beyond them comes into
        // view.
        return -std::clamp(scroll, 0, levelSize - viewSize);
    };
    const QPoint before = origin_;
    origin_ = {place(level.width(), width(), game_->playerColumn(), origin_.x()),
               place(level.height(), height(), game_->playerRow(), origin_.y())};
    if (origin_ != before) update();
}

void PlayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollToPlayer();
}

// The returned reference points into the cache and holds only until the cache is next cleared or
// resized.
const QPixmap& PlayView::picture(int image) {
    if (!pictures_ || image < 0 || image >= pictures_->library.count()) return none_;
    const auto i = static_cast<std::size_t>(image);
    // Clearing the cache leaves its size at 0, so the first picture asked for afterwards makes
    // room for the whole library.
    if (scaled_.size() != static_cast<std::size_t>(pictures_->library.count())) {
        scaled_.assign(static_cast<std::size_t>(pictures_->library.count()), QPixmap());
        made_.assign(scaled_.size(), false);
    }
    if (!made_[i]) {
        // Marked before the attempt, so an image that cannot be converted is not tried again at
        // every paint; its pixmap stays null and drawImage skips it.
        made_[i] = true;
        QList<QRgb> table(256);
        const auto& palette = pictures_->library.header.palette;
        for (int c = 0; c < 256; ++c) {
            const auto& p = palette[static_cast<std::size_t>(c)];
            table[c] = qRgb(p.red, p.green, p.blue);
        }
        // Colour 0 is black whatever the palette says, like the background.
        table[0] = qRgb(0, 0, 0);
        const imagelib::Image& img = pictures_->library.images[i];
        const QImage indexed = kit::indexedImage(img.bits.data(), img.width(), img.height(), img.stride(), table);
        if (!indexed.isNull()) {
            // Every image grows by the factor that makes a library tile a view tile, so that
            // a picture larger than a tile keeps its size beside the others.
            const int base = libraryTile();
            // With a library tile of 16 and a view tile of 32, an image 48 wide becomes 96. The
            // lower limit of 1 keeps a tiny image from shrinking to nothing.
            const QSize size(std::max(1, img.width() * tile_ / base), std::max(1, img.height() * tile_ / base));
            scaled_[i] = QPixmap::fromImage(indexed.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
    }
    return scaled_[i];
}

void PlayView::drawImage(QPainter& painter, int image, int x, int y) {
    const QPixmap& p = picture(image);
    if (!p.isNull()) painter.drawPixmap(x, y, p);
}

void PlayView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (!game_ || !pictures_) return;
    const QRect area = event->rect();
    const int w = game_->width();
    const int h = game_->height();
    // The cells under the area to draw, one more on each side for pictures that spill over.
    const int c0 = std::max(0, (area.left() - origin_.x()) / tile_ - 1);
    const int r0 = std::max(0, (area.top() - origin_.y()) / tile_ - 1);
    const int c1 = std::min(w - 1, (area.right() - origin_.x()) / tile_ + 1);
    const int r1 = std::min(h - 1, (area.bottom() - origin_.y()) / tile_ + 1);
    const int empty = homeImage(*pictures_, levels::kEmpty);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int code = game_->cell(c, r);
            const bool covered = covered_[static_cast<std::size_t>(r * w + c)];
            // A covered cell shows the empty image, or its object would stand at the target while
            // its overlay is still on the way there.
            drawImage(painter, covered ? empty : homeImage(*pictures_, code), origin_.x() + c * tile_,
                      origin_.y() + r * tile_);
        }
    // The objects of the tick's events: each shows frame `frame_` of its action and a moving
    // one has gone (frame + 1) eighths of the way to its new cell.
    for (const Overlay& o : overlays_) {
        // With tiles of 32, a step to the right is 4 pixels along at frame 0 and the full 32 at
        // frame 7. Multiplying before dividing by 8 keeps the steps even for tile sizes such as
        // 12.
        const int x = origin_.x() + o.fromColumn * tile_ + (o.toColumn - o.fromColumn) * tile_ * (frame_ + 1) / 8;
        const int y = origin_.y() + o.fromRow * tile_ + (o.toRow - o.fromRow) * tile_ * (frame_ + 1) / 8;
        drawImage(painter, frameImage(*pictures_, o.code, o.action, frame_), x, y);
    }
}

}  // namespace play
