/*
 * Keeps the sprite map on its place below the view: the constructor sizes the place and watches
 * its events, and the filter carries the map along.
 */
#include "spriteedit/ui/sprite_map_placement.h"

#include <QEvent>
#include <QWidget>

#include "spriteedit/ui/sprite_map.h"

namespace spriteedit {

SpriteMapPlacement::SpriteMapPlacement(QWidget& place, SpriteMapPanel& map)
    : QObject(&place), place_(place), map_(map) {
    place_.setFixedHeight(map_.height());
    placedAt_ = map_.pos();
    place_.installEventFilter(this);
}

bool SpriteMapPlacement::eventFilter(QObject* watched, QEvent* e) {
    // A position other than placedAt_ means the map was moved by something else, so it is left
    // alone.
    if (watched == &place_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && map_.pos() == placedAt_) {
        placedAt_ = place_.pos();
        map_.move(placedAt_);
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace spriteedit
