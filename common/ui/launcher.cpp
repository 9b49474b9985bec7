#include "common/ui/launcher.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace kit {

namespace {

const char* const kNotFound = "File was not found";
const char* const kPathNotFound = "Path was not found";

// Why a file that is there cannot be started, or nothing when it can.
std::optional<QString> notStartable(const QFileInfo& fi) {
    if (fi.isDir()) return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (!fi.isExecutable()) return QString::fromLocal8Bit(std::strerror(EACCES));
    return std::nullopt;
}

}  // namespace

std::optional<QString> ProcessLauncher::start(const Request& r) {
    QString program = r.program;
    if (!program.contains('/')) {
        QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty()) {
            // A file of that name on the search path that cannot be run is named as such.
            const QStringList path = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
            for (const QString& folder : path) {
                const QFileInfo fi(QDir(folder), program);
                if (fi.exists()) return notStartable(fi).value_or(QString(kNotFound));
            }
            return QString(kNotFound);
        }
        program = found;
    } else {
        QFileInfo fi(program);
        if (!fi.dir().exists()) return QString(kPathNotFound);
        if (!fi.exists()) return QString(kNotFound);
        if (auto why = notStartable(fi)) return why;
    }
    if (!r.folder.isEmpty() && !QFileInfo(r.folder).isDir()) return QString(kPathNotFound);
    if (!r.wait) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(r.arguments);
        if (!r.folder.isEmpty()) process.setWorkingDirectory(r.folder);
        if (!process.startDetached()) return process.errorString();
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
