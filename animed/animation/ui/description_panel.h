#pragma once
#include <QFrame>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace kit {
class NumberField;
class TitleBar;
}

// The description panel: a frame over the animation page, dragged by its
// "Properties" title bar, showing the map header's author, version and description.
// It validates nothing; DescriptionEditing connects it to the document.
class DescriptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit DescriptionPanel(QWidget* parent = nullptr);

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
