/*
 * Carries the header texts both ways between the panel's fields and the document. A change in a
 * field goes through panelEdited() to the document; the document's signals come back through
 * showHeaderText() or showAllTexts(), which write into the fields with filling_ set so that the
 * write is not taken for typing. Comparing texts in both directions stops the echo of a typed
 * edit. The session numbers in typedSession_ help decide whether a text field still has undo steps
 * of its own to offer.
 */
#include "animed/animation/ui/description_editing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "animed/animation/ui/animation_document.h"
#include "animed/animation/ui/description_panel.h"
#include "common/core/flag_scope.h"
#include "common/ui/number_field.h"
#include "common/ui/undo_keys.h"

namespace anim {

namespace {
std::size_t at(PanelField f) { return static_cast<std::size_t>(f); }
}  // namespace

DescriptionEditing::DescriptionEditing(DescriptionPanel& panel, AnimationDocument& document, QObject* parent)
    : QObject(parent), panel_(panel), document_(document) {
    connect(panel_.okButton(), &QPushButton::clicked, this, [this] { closePanel(); });
    connect(panel_.authorEdit(), &QLineEdit::textChanged, this, [this] { panelEdited(PanelField::Author); });
    connect(panel_.authorEdit(), &QLineEdit::editingFinished, this, [this] { document_.endTypingSession(); });
    connect(panel_.versionEdit(), &kit::NumberField::valueChanged, this, [this] { panelEdited(PanelField::Version); });
    // QPlainTextEdit has no editingFinished signal, so here it is the focus watch below that ends
    // its typing session.
    connect(panel_.descriptionEdit(), &QPlainTextEdit::textChanged, this,
            [this] { panelEdited(PanelField::Description); });
    connect(&document_, &AnimationDocument::headerTextChanged, this,
            [this](PanelField field) { showHeaderText(field); });
    connect(&document_, &AnimationDocument::mapReplaced, this, [this] { showAllTexts(); });

    // Moving the focus ends a typing session.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
            document_.endTypingSession();
            QLineEdit* author = panel_.authorEdit();
            if (old == author && (author->isUndoAvailable() || author->isRedoAvailable())) {
                const kit::FlagScope filling(filling_);
                // setText() moves the cursor to the end, so its place is kept and put back.
                const int cursor = author->cursorPosition();
                author->setText(author->text());  // clears the field's own undo
                author->setCursorPosition(cursor);
            }
            // The text document can drop its history without the text being set again, so no
            // cursor needs restoring.
            if (old == panel_.descriptionEdit()) panel_.descriptionEdit()->document()->clearUndoRedoStacks();
        });
    leaveUndoKeysToWindow();
}

DescriptionEditing::~DescriptionEditing() {
    // Deleting the page's children moves the focus; nothing is left to watch it.
    disconnect(focusWatch_);
}

void DescriptionEditing::showPanel() {
    panel_.adjustSize();
    panel_.show();
    panel_.raise();
}

void DescriptionEditing::closePanel() { panel_.hide(); }

QString DescriptionEditing::panelText(PanelField field) const {
    switch (field) {
        case PanelField::Author: return panel_.authorEdit()->text();
        case PanelField::Version: return QString::number(panel_.versionEdit()->value());
        case PanelField::Description: return panel_.descriptionEdit()->toPlainText();
    }
    return {};
}

void DescriptionEditing::panelEdited(PanelField field) {
    if (filling_) return;
    const QString now = panelText(field);
    if (now == document_.headerText(field)) return;  // a change of format only, or the same number
    // Noted for the undo test in leaveUndoKeysToWindow(): once the document's session number
    // differs from this one, the field's own history no longer counts.
    typedSession_[at(field)] = document_.typingSession();
    document_.editHeaderText(field, now);
}

void DescriptionEditing::showHeaderText(PanelField field) {
    const QString& text = document_.headerText(field);
    // The field being typed in already shows what the step recorded.
    if (panelText(field) == text) return;
    {
        // The setters can emit change signals at once. A version text that is no number is set as
        // 0; without the flag, panelEdited() would find "0" unlike the document's text and record
        // an edit.
        const kit::FlagScope filling(filling_);
        switch (field) {
            case PanelField::Author: panel_.authorEdit()->setText(text); break;
            case PanelField::Version: panel_.versionEdit()->setValue(text.toInt()); break;
            case PanelField::Description: panel_.descriptionEdit()->setPlainText(text); break;
        }
    }
    showPanel();
}

void DescriptionEditing::showAllTexts() {
    {
        const kit::FlagScope filling(filling_);
        panel_.authorEdit()->setText(document_.headerText(PanelField::Author));
        panel_.descriptionEdit()->setPlainText(document_.headerText(PanelField::Description));
        panel_.versionEdit()->setValue(document_.headerText(PanelField::Version).toInt());
    }
    // The fields may hold a text in another form than the one loaded: "\r\n" line ends, for
    // example, read back as "\n". Handing over the texts as shown keeps such differences from
    // looking like edits in panelEdited() later.
    document_.takeHeaderTexts(
        {panelText(PanelField::Author), panelText(PanelField::Version), panelText(PanelField::Description)});
}

void DescriptionEditing::leaveUndoKeysToWindow() {
    QLineEdit* author = panel_.authorEdit();
    // True only if the author was last typed in during the present session and has a step in the
    // direction asked for.
    kit::leaveUndoKeysToWindow(author, [this, author](bool redo) {
        return typedSession_[at(PanelField::Author)] == document_.typingSession() &&
               (redo ? author->isRedoAvailable() : author->isUndoAvailable());
    });
    QPlainTextEdit* description = panel_.descriptionEdit();
    kit::leaveUndoKeysToWindow(description, [this, description](bool redo) {
        return typedSession_[at(PanelField::Description)] == document_.typingSession() &&
               (redo ? description->document()->isRedoAvailable() : description->document()->isUndoAvailable());
    });
}

}  // namespace anim
