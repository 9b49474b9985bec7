#pragma once
#include <QFrame>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/ui/header_texts.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace kit {
class NumberField;
class TitleBar;
}

// The description panel (AnimHdrPanel): a frame over the animation page, dragged by its
// "Properties" title bar, showing the map header's author, version and description.
// Filled by every load and New, read back only by Save; it validates nothing.
class DescriptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit DescriptionPanel(QWidget* parent = nullptr);

    // Author text; the description cleared and its 10 lines added (the field then holds
    // exactly 10 lines); version.
    void showHeader(const anim::AnimationMapHeader& header);
    // What Save writes: author cut to 10 characters, version's low 8 bits, description
    // lines 1..10 cut to 40 characters (empty past the field's last line).
    void fillHeader(anim::AnimationMapHeader& header) const;

    QLineEdit* authorEdit() const { return author_; }
    kit::NumberField* versionEdit() const { return version_; }
    QPlainTextEdit* descriptionEdit() const { return description_; }
    QPushButton* okButton() const { return ok_; }

private:
    QLineEdit* author_;
    kit::NumberField* version_;
    QPlainTextEdit* description_;
    QPushButton* ok_;
};
