#pragma once
#include <QFrame>

class QLabel;
namespace levels {
class LevelTools;
}

// The bar above the level view: Open, the three Save buttons, the tools' buttons, the offset
// of the level shown in its file, and the hidden "Load Hollin" button. It says what was
// clicked; the page hands each click to the file commands.
class LevelTopBar : public QFrame {
    Q_OBJECT
public:
    LevelTopBar(levels::LevelTools& tools, QWidget* parent);

    // Where the level shown begins in its file, or how far the properties panel is dragged.
    QLabel* offsetLabel() const { return offsetLabel_; }

signals:
    void openClicked();
    void saveClicked();
    void loadHollinClicked();

private:
    QLabel* offsetLabel_ = nullptr;
};
