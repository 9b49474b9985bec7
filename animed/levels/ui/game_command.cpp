/*
 * Works out what a test run starts and keeps a note on screen meanwhile. gameCommand() yields one
 * command line as text, and gameRequest() splits such a line into the program, arguments and
 * folder of a launcher request. Text from the first has to survive the splitting in the second,
 * which is why paths are quoted. PlayingNote stands apart from both: it shows itself when
 * constructed and refuses to close until it is destroyed.
 */
#include "animed/levels/ui/game_command.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <system_error>

#include "common/core/ini_file.h"

namespace levels {

namespace {

// The error_code overloads report failure without throwing, so a missing or unreadable path is
// simply no program.
bool isProgram(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) &&
           (std::filesystem::status(file, ec).permissions() & std::filesystem::perms::owner_exec) !=
               std::filesystem::perms::none;
}

// Keeps a path with spaces one word in splitCommand(): /opt/my kit/kitplay would otherwise start
// /opt/my.
QString quoted(const std::filesystem::path& file) {
    const QString text = QString::fromStdString(file.string());
    return text.contains(' ') ? '"' + text + '"' : text;
}

}  // namespace

QString gameCommand(const std::filesystem::path& startFolder, const std::filesystem::path& settings,
                    const std::filesystem::path& programFolder) {
    try {
        // A value of blanks only counts as unset and falls through to the defaults.
        const auto set = kit::IniFile::load(settings).get(kGameSection, kGameCommandKey);
        if (set && !QString::fromStdString(*set).trimmed().isEmpty()) return QString::fromStdString(*set).trimmed();
    } catch (const std::exception&) {
        // An unreadable settings file leaves the choice to the defaults below.
    }
    if (isProgram(startFolder / kRuntimeName) || !QStandardPaths::findExecutable(kRuntimeName).isEmpty())
        return kRuntimeName;
    if (isProgram(programFolder / kPlayerName)) return quoted(programFolder / kPlayerName);
    return kPlayerName;
}

kit::Launcher::Request gameRequest(const QString& command, const std::filesystem::path& startFolder) {
    kit::Launcher::Request request;
    QStringList words = QProcess::splitCommand(command);
    if (!words.isEmpty()) {
        request.program = words.takeFirst();
        // As the system's search does for a program named alone, the start folder comes first.
        if (!request.program.contains('/')) {
            // With start folder /work, "Rivirav.exe" becomes /work/Rivirav.exe if that is
            // executable; if not, the bare name is left for the search path.
            const std::filesystem::path local = startFolder / request.program.toStdString();
            if (isProgram(local)) request.program = QString::fromStdString(local.string());
        }
    }
    request.arguments = words;
    request.folder = QString::fromStdString(startFolder.string());
    request.wait = true;
    return request;
}

// A window of its own, not a child of the editor's: that one is disabled for the run, and its
// children with it.
PlayingNote::PlayingNote(QWidget* window, int level)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("PlayingNote");
    setWindowTitle("Test run");
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    auto* label = new QLabel(text(level), this);
    label->setObjectName("PlayingNoteText");
    layout->addWidget(label);
    adjustSize();
    // Needs the size adjustSize() has just set, or the note would be off centre.
    if (window && window->isVisible()) move(window->frameGeometry().center() - rect().center());
    show();
    QApplication::processEvents();  // drawn before the game's window comes up
}

PlayingNote::~PlayingNote() {
    // Set before close(), because closeEvent() ignores the event while this is false.
    ending_ = true;
    close();
}

QString PlayingNote::text(int level) { return QString("Playing level %1. Close the player to return.").arg(level); }

void PlayingNote::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace levels
