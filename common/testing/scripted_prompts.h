#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

namespace kit::testing {

// Prompts for tests: answers come from queues, everything asked is recorded.
// An unscripted question answers No, an unscripted file dialog is cancelled.
class ScriptedPrompts : public Prompts {
public:
    struct Record {
        // "ask", "askInformation", "information", "plain", "warning", "error", "open", "openMany",
        // "save", "color", "saveChanges", "recover", "damagedCopy", "number"
        QString kind;
        QString text;  // message text, or the dialog's filter
        FileRequest request;
    };

    std::deque<bool> answers;
    std::deque<std::optional<QString>> files;
    std::deque<QStringList> fileLists;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<int>> numbers;  // askNumber's answers; none left: cancelled
    // Answers to "Save changes to NAME ...?"; unscripted, the changes are discarded.
    std::deque<SaveChoice> saveChoices;
    // Answers to "... did not close properly ..." and to "The recovered copy of NAME ... cannot
    // be read ...", in the order asked; unscripted, the changes are kept for later.
    std::deque<RecoverChoice> recoverChoices;
    std::vector<Record> asked;

    bool askYesNo(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool askYesNoInformation(const QString& text) override;
    void plain(const QString& text) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    QStringList openFiles(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    // Recorded as kind "number" with the question's text.
    std::optional<int> askNumber(const QString& text, int minimum, int maximum, int initial) override;
    SaveChoice askSaveChanges(const QString& text) override;
    RecoverChoice askRecover(const QString& text) override;
    RecoverChoice askDamagedCopy(const QString& text) override;

    // Texts of the message boxes shown (of every kind), in order.
    QStringList messages() const;
    QStringList errors() const;
    // Texts of the save-changes questions asked, in order.
    QStringList saveQuestions() const;
    void clear() { asked.clear(); }

private:
    bool answer(const QString& kind, const QString& text);
    RecoverChoice recoverChoice(const QString& kind, const QString& text);
    std::optional<QString> nextFile();
};

// Launcher for tests: records each request and answers with a scripted result.
class RecordingLauncher : public Launcher {
public:
    std::vector<Request> requests;
    std::optional<QString> result;                // what start() returns
    std::function<void(const Request&)> onStart;  // runs "while the program runs"

    std::optional<QString> start(const Request& request) override {
        requests.push_back(request);
        if (onStart) onStart(request);
        return result;
    }
};

}  // namespace kit::testing
