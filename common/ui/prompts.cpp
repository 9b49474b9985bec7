/*
 * Shows a program's questions as modal Qt dialogs and turns the button pressed into a plain value
 * for the caller. The file dialogs share one path: the mode is set, prepare applies the request
 * with its filter translated by qtFilter, and the dialog runs, through firstSelected where one
 * file is wanted. Cancelling gives the answer that changes nothing: No, Cancel, Later, nullopt or
 * an empty list. The Prompts defaults defined here give Cancel or Later without asking.
 */
#include "common/ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "common/ui/file_icons.h"

namespace kit {

namespace {

QString appTitle() { return QApplication::applicationDisplayName(); }

// A dialog set up from a request: folder, filters with the chosen one selected, file name.
void prepare(QFileDialog& dialog, const Prompts::FileRequest& r) {
    // The folder is shown once the dialog names its files without reading them.
    dialog.setIconProvider(&NameOnlyIconProvider::shared());
    if (!r.startFolder.isEmpty()) dialog.setDirectory(r.startFolder);
    const QStringList filters = QtPrompts::qtFilter(r.filter).split(";;", Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index outside the list is ignored, which leaves the first filter selected.
        if (r.selectedFilter >= 0 && r.selectedFilter < filters.size())
            dialog.selectNameFilter(filters[r.selectedFilter]);
    }
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
}

std::optional<QString> firstSelected(QFileDialog& dialog) {
    // The check for an empty selection protects the call to first below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

QString QtPrompts::qtFilter(const QString& filter) {
    if (filter.isEmpty()) return {};
    const QStringList parts = filter.split('|');
    const QRegularExpression separators("[;, ]+");
    const QRegularExpression bracketsAtEnd("\\(([^()]*)\\)\\s*$");
    QStringList out;
    // Labels and patterns come in pairs. A last label without patterns is dropped: "Text|*.a|Rest"
    // yields only "Text (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // "*.lev;*.BD4" and "*.map , *.caves" both list patterns.
        const QStringList patterns = parts[i + 1].split(separators, Qt::SkipEmptyParts);
        // A label that already ends with its patterns ("Bitmap Files (*.BMP)") shows them once.
        const QRegularExpressionMatch m = bracketsAtEnd.match(parts[i]);
        // "Bitmap Files (*.BMP)" with "*.BMP" stays as it is. "Image Library (.iml)" with "*.iml"
        // gets its patterns added, because ".iml" is not the same pattern. The comparison minds
        // case, so "(*.bmp)" with "*.BMP" is added to as well.
        if (m.hasMatch() && m.captured(1).split(separators, Qt::SkipEmptyParts) == patterns) out << parts[i];
        else out << parts[i] + " (" + patterns.join(' ') + ")";
    }
    // prepare splits the result at the same ";;".
    return out.join(";;");
}

bool QtPrompts::askYesNo(const QString& text) {
    return QMessageBox::question(parent_, appTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice Prompts::askSaveChanges(const QString&) { return SaveChoice::Cancel; }

SaveChoice QtPrompts::askSaveChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, appTitle(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box count as Cancel, so the document is neither saved nor discarded
    // without a choice.
    switch (box.exec()) {
        case QMessageBox::Save: return SaveChoice::Save;
        case QMessageBox::Discard: return SaveChoice::Discard;
        default: return SaveChoice::Cancel;
    }
}

RecoverChoice Prompts::askRecover(const QString&) { return RecoverChoice::Later; }

RecoverChoice QtPrompts::askRecover(const QString& text) {
    // The box starts without standard buttons because it gets its own labels. For such buttons the
    // result of exec says nothing useful, so the answer is found by comparing clickedButton with
    // the pointers kept here.
    QMessageBox box(QMessageBox::Question, appTitle(), text, QMessageBox::NoButton, parent_);
    QPushButton* recover = box.addButton("Recover", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton("Later", QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Closing the box or pressing Escape then means Later, and the changes are kept.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover) return RecoverChoice::Recover;
    if (box.clickedButton() == discard) return RecoverChoice::Discard;
    return RecoverChoice::Later;
}

RecoverChoice Prompts::askDamagedCopy(const QString&) { return RecoverChoice::Later; }

RecoverChoice QtPrompts::askDamagedCopy(const QString& text) {
    QMessageBox box(QMessageBox::Warning, appTitle(), text, QMessageBox::NoButton, parent_);
    QPushButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton("Later", QMessageBox::RejectRole);
    // Enter and Escape both keep the copy here; discarding it takes a deliberate choice of that
    // button.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    box.exec();
    return box.clickedButton() == discard ? RecoverChoice::Discard : RecoverChoice::Later;
}

void QtPrompts::information(const QString& text) { QMessageBox::information(parent_, appTitle(), text); }
void QtPrompts::warning(const QString& text) { QMessageBox::warning(parent_, appTitle(), text); }
void QtPrompts::error(const QString& text) { QMessageBox::critical(parent_, appTitle(), text); }

bool QtPrompts::askYesNoInformation(const QString& text) {
    QMessageBox box(QMessageBox::Information, appTitle(), text, QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompts::plain(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<QString> QtPrompts::openFile(const FileRequest& r) {
    QFileDialog dialog(parent_, r.title);
    // In this mode the dialog accepts only the name of a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepare(dialog, r);
    return firstSelected(dialog);
}

QStringList QtPrompts::openFiles(const FileRequest& r) {
    QFileDialog dialog(parent_, r.title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    prepare(dialog, r);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

std::optional<QString> QtPrompts::saveFile(const FileRequest& r) {
    QFileDialog dialog(parent_, r.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Unless this option is set, Qt itself asks before it accepts the name of an existing file.
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt adds the suffix to a name typed without one: with "lev", "cave" becomes "cave.lev".
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    prepare(dialog, r);
    return firstSelected(dialog);
}

std::optional<QColor> QtPrompts::chooseColor(const QColor& initial) {
    QColor c = QColorDialog::getColor(initial, parent_);
    // An invalid colour is how Qt reports that the dialog was cancelled.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<int> QtPrompts::askNumber(const QString& text, int minimum, int maximum, int initial) {
    bool ok = false;
    // Qt takes the initial value before the limits, then a step of 1. The number returned cannot
    // show a cancel, so ok has to be checked.
    const int v = QInputDialog::getInt(parent_, appTitle(), text, initial, minimum, maximum, 1, &ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace kit
