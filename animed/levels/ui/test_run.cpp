/*
 * Runs the game on the current level and opens text files in an external editor. A test run writes
 * the level file and raises the testing flag before the launch, then lowers the flag after it. A
 * scoped block holds the editor window still while the launcher works and releases it before any
 * failure is thrown. Settings are rewritten on disk at each step, so the game reads the flag from
 * its file.
 */
#include "animed/levels/ui/test_run.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <system_error>
#include <vector>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/game_command.h"
#include "common/core/error.h"
#include "common/core/ini_file.h"

namespace levels {

namespace {

// Holds a window still for as long as it lives: it takes no input (clicks, keys and wheel
// turns anywhere in the program are dropped, not kept for later), it cannot be closed, and
// its timers (the animation preview's among them) stop until the end. Repainting goes on.
class RunBlock : public QObject {
public:
    // was_ is read before the window is disabled, so the destructor can restore the earlier state.
    // A null window still gets the event filter.
    explicit RunBlock(QWidget* w) : w_(w), was_(w && w->isEnabled()) {
        if (w_) {
            w_->setEnabled(false);
            // The search covers all descendants, not just direct children. Only running timers are
            // remembered, so idle ones are not started at the end.
            for (QTimer* t : w_->findChildren<QTimer*>())
                if (t->isActive()) {
                    t->stop();
                    stopped_.emplace_back(t);
                }
        }
        qApp->installEventFilter(this);
    }
    ~RunBlock() override {
        // Input that arrived while the program ran and is still queued goes now, while
        // the filter still drops it.
        QCoreApplication::sendPostedEvents();
        // Must happen before the filter goes and while the window is still disabled; otherwise a
        // click queued during the run would act on the editor afterwards.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
        // A window that was already disabled before the run stays so.
        if (w_) w_->setEnabled(was_);
        // Timers deleted meanwhile read as null and are skipped; the others begin a fresh full
        // interval.
        for (const QPointer<QTimer>& t : stopped_)
            if (t) t->start();
    }
    RunBlock(const RunBlock&) = delete;
    RunBlock& operator=(const RunBlock&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::TabletMove:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: return true;
            case QEvent::Close:
                if (target == w_) {
                    // Dropping the event is not enough: QWidget::close() looks at whether it was
                    // accepted, so it has to be refused too. Other windows may still close.
                    e->ignore();
                    return true;
                }
                return false;
            default: return false;
        }
    }

private:
    QPointer<QWidget> w_;
    bool was_;
    std::vector<QPointer<QTimer>> stopped_;
};

void setMessages(const std::filesystem::path& file, std::initializer_list<std::pair<const char*, const char*>> keys) {
    kit::IniFile ini = kit::IniFile::load(file);
    for (const auto& [k, v] : keys) ini.set("Messages", k, v);
    ini.save(file);
}

}  // namespace

std::filesystem::path animedFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

void Testlevel(const std::filesystem::path& startFolder, const LevelSet& set, kit::Launcher& launcher, QWidget* window,
               const std::filesystem::path& programFolder) {
    std::error_code ec;
    std::filesystem::current_path(startFolder, ec);  // a failure here is ignored

    // Comes before the settings are touched, so a failed write leaves the flag as it was and
    // starts nothing.
    WriteTestLevel(startFolder / kTestFileName, set);
    const std::filesystem::path settings = startFolder / kRuntimeSettingsName;
    setMessages(settings, {{"Testing", "1"}, {"TestLevel", "0"}});

    const QString command = gameCommand(startFolder, startFolder / kAnimedSettingsName, programFolder);
    const kit::Launcher::Request request = gameRequest(command, startFolder);
    std::optional<QString> failure;
    {
        // The inner scope ends before the failure is thrown, so the window takes input again by
        // the time an error is shown. The note is declared after the block and so goes away first.
        RunBlock block(window);
        const PlayingNote note(window, set.currentLevel());
        failure = launcher.start(request);
    }
    if (failure)
        throw kit::Error(QString("Cannot start %1: %2.\n%3").arg(command, *failure, kGameCommandHint).toStdString());

    setMessages(settings, {{"Testing", "0"}});
}

kit::Launcher::Request editorRequest(const QString& file) {
    kit::Launcher::Request request;
    // Searches PATH on each call and gives an empty string when nothing is found.
    const QString notepad = QStandardPaths::findExecutable("notepad.exe");
    request.program = notepad.isEmpty() ? QString("xdg-open") : QString("notepad.exe");
    request.arguments = QStringList{file};
    request.wait = false;
    return request;
}

void openTextFile(kit::Launcher& launcher, const QString& file) {
    const kit::Launcher::Request request = editorRequest(file);
    if (const auto failure = launcher.start(request))
        throw kit::Error(QString("Cannot start %1: %2").arg(request.program, *failure).toStdString());
}

}  // namespace levels
