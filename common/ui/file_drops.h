#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace kit {

// Lets a window take a file dropped onto it from the file manager: the first local file of
// the drop is opened as a file named on the command line is, once the drop has ended (the
// file manager is not kept waiting while the file loads or a message is shown). Drags from
// the window's own controls carry no files and are left to those controls.
class FileDrops : public QObject {
    Q_OBJECT
public:
    static FileDrops* install(QWidget* window, std::function<void(const QString&)> open);

    // The local file a drop of these URLs opens; empty when there is none.
    static QString fileOf(const QList<QUrl>& urls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDrops(QWidget* window, std::function<void(const QString&)> open);
    std::function<void(const QString&)> open_;
};

}  // namespace kit
