/*
 * Lays out the description panel: a title bar above a two-column grid with the author, version,
 * description, version hints and OK button. The constructor does all the work and connects none of
 * the controls; it keeps pointers to the four that the accessors hand out. The widgets are made
 * with the panel as their parent, which therefore deletes them.
 */
#include "animed/animation/ui/description_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/number_field.h"
#include "common/ui/title_bar.h"

DescriptionPanel::DescriptionPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("AnimHdrPanel");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // A child widget does not fill its background by default, so the page would show through.
    setAutoFillBackground(true);

    auto* title = new kit::TitleBar("Properties", this);
    title->setObjectName("AnimHdrTitle");

    auto* authorLabel = new QLabel("Author", this);
    author_ = new QLineEdit(this);
    author_->setObjectName("AuthorEdit");
    auto* versionLabel = new QLabel("Version", this);
    version_ = new kit::NumberField(this);  // no range
    version_->setObjectName("VersionEdit");
    auto* descriptionLabel = new QLabel("Description", this);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName("DescriptionEdit");
    // Without wrapping, a line on screen is a line of text, matching headerFromTexts(), which
    // splits the description at line breaks.
    description_->setLineWrapMode(QPlainTextEdit::NoWrap);
    description_->setMinimumSize(320, 170);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("Button29");

    auto* hints = new QVBoxLayout;
    const char* hintTexts[] = {"Version 1: 0 tot 20 ", "Version 2: 0 to 92", "Version 3: 0 tot 158 ",
                               "Version 4: 0 tot 227 ", "Version 5: future "};
    int n = 1;
    for (const char* t : hintTexts) {
        auto* l = new QLabel(t, this);
        // n is read before it is stepped, so the names run from VersionHint1 to VersionHint5.
        l->setObjectName(QString("VersionHint%1").arg(n++));
        hints->addWidget(l);
    }
    hints->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(authorLabel, 0, 0);
    grid->addWidget(author_, 1, 0);
    grid->addWidget(versionLabel, 0, 1);
    grid->addWidget(version_, 1, 1);
    grid->addWidget(descriptionLabel, 2, 0);
    grid->addWidget(description_, 3, 0);
    grid->addLayout(hints, 3, 1);
    grid->addWidget(ok_, 4, 1, Qt::AlignRight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 6);
    outer->addWidget(title);
    outer->addLayout(grid);
    // Sized when it is first shown (ShowPropClick), not while hidden.
}
