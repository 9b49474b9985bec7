#pragma once
#include <QObject>
#include <QString>
#include <array>

#include "animed/animation/ui/header_texts.h"

class DescriptionPanel;

namespace anim {

class AnimationDocument;

// The description panel at work on the document: typing in a field is an edit of the header
// (one step per field and typing session), the panel shows every load and New and every undo
// or redo of its fields (showing itself then), and its OK button closes it. A text field's own
// undo covers only the session's typing, so that it never reaches behind the document's steps.
class DescriptionEditing : public QObject {
    Q_OBJECT
public:
    DescriptionEditing(DescriptionPanel& panel, AnimationDocument& document, QObject* parent = nullptr);
    ~DescriptionEditing() override;

    void showPanel();
    void closePanel();

private:
    QString panelText(PanelField field) const;
    void panelEdited(PanelField field);
    void showHeaderText(PanelField field);
    void showAllTexts();
    void leaveUndoKeysToWindow();

    DescriptionPanel& panel_;
    AnimationDocument& document_;
    bool filling_ = false;                         // the panel's fields are being set from the document
    std::array<int, 3> typedSession_{-1, -1, -1};  // the session a field was last typed in
    QMetaObject::Connection focusWatch_;
};

}  // namespace anim
