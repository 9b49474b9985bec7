/*
 * Builds a raised child panel whose column holds a title bar, a centred rich-text label and an OK
 * button. OK goes through closeAboutPanel, which hides the panel without destroying it, so
 * toggleAboutPanel can bring the same one back.
 */
#include "animed/levels/ui/about_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/title_bar.h"

AboutPanel::AboutPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("AboutPanel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 8);
    auto* title = new kit::TitleBar("About", this);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->addWidget(title);
    auto* text = new QLabel(
        "<b>Vesper Animation Editor V0.08 beta</b><br><br>"
        "Animations, levels and image libraries<br>for the Rivirav Dash game.",
        this);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(12);
    l->addWidget(text);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button32");
    connect(ok, &QPushButton::clicked, this, [this] { closeAboutPanel(); });
    l->addWidget(ok, 0, Qt::AlignHCenter);
    resize(320, 180);
}

void AboutPanel::toggleAboutPanel() {
    // isHidden reads the panel's own hide state, so the toggle still works while the parent window
    // is off screen, when isVisible would be false anyway.
    setVisible(isHidden());
    if (!isHidden()) raise();
}
