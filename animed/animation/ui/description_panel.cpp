#include "animed/animation/ui/description_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/number_field.h"
#include "common/ui/title_bar.h"

QString textFromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytesFromText(const QString& text) {
    const QByteArray b = text.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

DescriptionPanel::DescriptionPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("AnimHdrPanel");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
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

void DescriptionPanel::showHeader(const anim::AnimationMapHeader& header) {
    author_->setText(textFromBytes(header.author));
    QStringList lines;
    for (const auto& line : header.description) lines << textFromBytes(line);
    description_->setPlainText(lines.join('\n'));
    version_->setValue(header.version);
}

void DescriptionPanel::fillHeader(anim::AnimationMapHeader& header) const {
    header.author = bytesFromText(author_->text().left(static_cast<qsizetype>(anim::kAuthorLength)));
    header.version = static_cast<std::uint8_t>(version_->textValue() & 0xFF);
    const QStringList lines = description_->toPlainText().split('\n');
    for (int n = 0; n < anim::kDescriptionLines; ++n) {
        const QString line = n < lines.size() ? lines[n] : QString();
        header.description[static_cast<std::size_t>(n)] =
            bytesFromText(line.left(static_cast<qsizetype>(anim::kDescriptionLength)));
    }
}
