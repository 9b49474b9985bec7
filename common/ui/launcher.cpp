#include "common/ui/launcher.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kit {

std::optional<QString> ProcessLauncher::start(const Request& r) {
    QString program = r.program;
    if (!program.contains('/')) {
        QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty()) return QString("File was not found");
        program = found;
    } else {
        QFileInfo fi(program);
        if (!fi.dir().exists()) return QString("Path was not found");
        if (!fi.exists()) return QString("File was not found");
    }
    if (!r.wait) {
        if (!QProcess::startDetached(program, r.arguments, r.folder)) return QString("File was not found");
        return std::nullopt;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(r.arguments);
    if (!r.folder.isEmpty()) process.setWorkingDirectory(r.folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    process.start();
    if (!process.waitForStarted(10000)) return process.errorString();
    // Input is handled (and dropped by the caller's block) as it comes, not held until the
    // end, where it would reach the window as if made after the run.
    if (process.state() != QProcess::NotRunning) loop.exec();
    return std::nullopt;
}

}  // namespace kit
