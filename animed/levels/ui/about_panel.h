#pragma once
#include <QFrame>

// The floating About panel: the program's name and purpose and an OK button
// that closes it. Help > About shows or hides it.
class AboutPanel : public QFrame {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);
    // Shown when hidden (in front), hidden when shown.
    void toggleAboutPanel();
    void closeAboutPanel() { hide(); }
};
