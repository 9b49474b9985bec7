#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kit {

class DocumentState;

// A window's title in the desktop's way: the document's file name without its folder, the
// modified mark, then the program's caption: "levels.map[*] - Vesper Animation Editor V0.08 beta".
// A document that has no file yet is "Untitled".
QString documentTitle(const QString& fileName, const QString& caption);
// For a window that reads a file but edits none: "Gfx-ECS - CAPTION", the caption alone before
// any file is read.
QString sourceTitle(const QString& fileName, const QString& caption);

// Keeps a window's title on the document it shows: set at once, and again whenever that
// document's file changes (open, save, Save As, New).
class DocumentTitle : public QObject {
    Q_OBJECT
public:
    DocumentTitle(QWidget* window, QString caption);

    // The document the window shows now; none leaves the caption alone.
    void follow(const DocumentState* document);
    const QString& caption() const { return caption_; }

private:
    void update();

    QWidget* window_;
    QString caption_;
    QPointer<const DocumentState> document_;
    QMetaObject::Connection watch_;
};

}  // namespace kit
