#pragma once
#include <QObject>
#include <QPoint>

class QWidget;

namespace spriteedit {

class SpriteMapPanel;

// The sprite map opens below the view, beside it rather than over it, and follows its place
// as the window is resized until it is moved elsewhere.
class SpriteMapPlacement : public QObject {
    Q_OBJECT
public:
    // `place` is the room below the view; it is made as tall as the map.
    SpriteMapPlacement(QWidget& place, SpriteMapPanel& map);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget& place_;
    SpriteMapPanel& map_;
    QPoint placedAt_;  // where the sprite map was put last; moved elsewhere, it stays there
};

}  // namespace spriteedit
