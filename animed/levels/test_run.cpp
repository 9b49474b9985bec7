/*
 * Runs the current level set in the separate runtime program and prepares a request that opens a
 * file in a text editor. Testlevel hands its data over through files in the start folder: the
 * level file and the settings must be written before the launcher starts the program. The launcher
 * is asked to wait, and the window takes no input meanwhile.
 */
#include "animed/levels/test_run.h"

#include <QStandardPaths>
#include <system_error>

#include "animed/levels/native_map.h"
#include "common/core/error.h"
#include "common/core/ini_file.h"

namespace levels {

namespace {

// Keeps a window from taking input for as long as it lives (repainting goes on).
class InputBlock {
public:
    // The earlier state is remembered so that a window that was already disabled stays disabled
    // afterwards.
    explicit InputBlock(QWidget* w) : w_(w), was_(w && w->isEnabled()) {
        if (w_) w_->setEnabled(false);
    }
    ~InputBlock() {
        if (w_) w_->setEnabled(was_);
    }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    QWidget* w_;
    bool was_;
};

// The file is loaded afresh on each call, so the second call in Testlevel works on what is on disk
// after the run and not on a copy from before it.
void setMessages(const std::filesystem::path& file, std::initializer_list<std::pair<const char*, const char*>> keys) {
    kit::IniFile ini = kit::IniFile::load(file);
    for (const auto& [k, v] : keys) ini.set("Messages", k, v);
    ini.save(file);
}

}  // namespace

QString runtimeProgram(const std::filesystem::path& startFolder) {
    const std::filesystem::path local = startFolder / kRuntimeName;
    std::error_code ec;
    // The error_code form returns false on failure instead of throwing; the bare program name is
    // then left for the launcher to find.
    if (std::filesystem::is_regular_file(local, ec)) return QString::fromStdString(local.string());
    return QString(kRuntimeName);
}

void Testlevel(const std::filesystem::path& startFolder, const LevelSet& set, kit::Launcher& launcher,
               QWidget* window) {
    std::error_code ec;
    std::filesystem::current_path(startFolder, ec);  // a failure here is ignored

    WriteTestLevel(startFolder / kTestFileName, set);
    const std::filesystem::path settings = startFolder / kRuntimeSettingsName;
    setMessages(settings, {{"Testing", "1"}, {"TestLevel", "0"}});

    kit::Launcher::Request request;
    request.program = runtimeProgram(startFolder);
    request.folder = QString::fromStdString(startFolder.string());
    request.wait = true;
    std::optional<QString> failure;
    {
        // The inner scope re-enables the window before a failure is thrown, and the destructor
        // does the same if start itself throws.
        InputBlock block(window);
        failure = launcher.start(request);
    }
    if (failure) throw kit::Error(failure->toStdString());

    setMessages(settings, {{"Testing", "0"}});
}

kit::Launcher::Request editorRequest(const QString& file) {
    kit::Launcher::Request request;
    // findExecutable returns an empty string when the search path has no such program, which
    // selects xdg-open.
    const QString notepad = QStandardPaths::findExecutable("notepad.exe");
    request.program = notepad.isEmpty() ? QString("xdg-open") : QString("notepad.exe");
    request.arguments = QStringList{file};
    request.wait = false;
    return request;
}

}  // namespace levels
