#include "common/ui/prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kit {

namespace {

QString appTitle() { return QApplication::applicationDisplayName(); }

QFileDialog::Options saveOptions(const Prompts::FileRequest& r) {
    QFileDialog::Options o;
    if (!r.confirmOverwrite) o |= QFileDialog::DontConfirmOverwrite;
    return o;
}

}  // namespace

QString QtPrompts::qtFilter(const QString& filter) {
    if (filter.isEmpty()) return {};
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << parts[i] + " (" + patterns + ")";
    }
    return out.join(";;");
}

bool QtPrompts::askYesNo(const QString& text) {
    return QMessageBox::question(parent_, appTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtPrompts::information(const QString& text) { QMessageBox::information(parent_, appTitle(), text); }
void QtPrompts::warning(const QString& text) { QMessageBox::warning(parent_, appTitle(), text); }
void QtPrompts::error(const QString& text) { QMessageBox::critical(parent_, appTitle(), text); }

std::optional<QString> QtPrompts::openFile(const FileRequest& r) {
    QString f = QFileDialog::getOpenFileName(parent_, r.title, r.startFolder, qtFilter(r.filter));
    if (f.isEmpty()) return std::nullopt;
    return f;
}

QStringList QtPrompts::openFiles(const FileRequest& r) {
    return QFileDialog::getOpenFileNames(parent_, r.title, r.startFolder, qtFilter(r.filter));
}

std::optional<QString> QtPrompts::saveFile(const FileRequest& r) {
    QFileDialog dialog(parent_, r.title, r.startFolder, qtFilter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(saveOptions(r));
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QColor> QtPrompts::chooseColor(const QColor& initial) {
    QColor c = QColorDialog::getColor(initial, parent_);
    if (!c.isValid()) return std::nullopt;
    return c;
}

}  // namespace kit
