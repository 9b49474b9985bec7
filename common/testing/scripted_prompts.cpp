/*
 * Plays the user for code that asks through Prompts. A call first appends a Record to asked, then
 * takes the front of the queue for its kind of question, or gives a fixed answer when that queue
 * is empty. Several questions share a queue: both yes/no forms use answers, the open and save
 * dialogs use files, and the two recovery questions use recoverChoices, so a script must list its
 * answers in the order the questions come. The list methods only filter asked and use up nothing.
 */
#include "common/testing/scripted_prompts.h"

namespace kit::testing {

bool ScriptedPrompts::askYesNo(const QString& text) { return answer("ask", text); }
bool ScriptedPrompts::askYesNoInformation(const QString& text) { return answer("askInformation", text); }

// The record is made before the queue is looked at, so an unscripted question is recorded too.
bool ScriptedPrompts::answer(const QString& kind, const QString& text) {
    asked.push_back({kind, text, {}});
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedPrompts::information(const QString& text) { asked.push_back({"information", text, {}}); }
void ScriptedPrompts::plain(const QString& text) { asked.push_back({"plain", text, {}}); }
void ScriptedPrompts::warning(const QString& text) { asked.push_back({"warning", text, {}}); }
void ScriptedPrompts::error(const QString& text) { asked.push_back({"error", text, {}}); }

// An empty queue and a queued nullopt both read as a cancelled dialog, but the latter uses up its
// entry: with files = {nullopt, "a.bmp"} the first dialog is cancelled and the second gives a.bmp.
std::optional<QString> ScriptedPrompts::nextFile() {
    if (files.empty()) return std::nullopt;
    const bool given = files.front().has_value();
    // Copied out first, since pop_front destroys the element that holds the name.
    QString name = given ? *files.front() : QString();
    files.pop_front();
    if (!given) return std::nullopt;
    return name;
}

std::optional<QString> ScriptedPrompts::openFile(const FileRequest& request) {
    asked.push_back({"open", request.filter, request});
    return nextFile();
}

QStringList ScriptedPrompts::openFiles(const FileRequest& request) {
    asked.push_back({"openMany", request.filter, request});
    if (fileLists.empty()) return {};
    auto f = fileLists.front();
    fileLists.pop_front();
    return f;
}

std::optional<QString> ScriptedPrompts::saveFile(const FileRequest& request) {
    asked.push_back({"save", request.filter, request});
    return nextFile();
}

// The initial colour is neither recorded nor given back.
std::optional<QColor> ScriptedPrompts::chooseColor(const QColor&) {
    asked.push_back({"color", {}, {}});
    if (colors.empty()) return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
}

SaveChoice ScriptedPrompts::askSaveChanges(const QString& text) {
    asked.push_back({"saveChanges", text, {}});
    if (saveChoices.empty()) return SaveChoice::Discard;
    const SaveChoice c = saveChoices.front();
    saveChoices.pop_front();
    return c;
}

RecoverChoice ScriptedPrompts::askRecover(const QString& text) { return recoverChoice("recover", text); }
RecoverChoice ScriptedPrompts::askDamagedCopy(const QString& text) { return recoverChoice("damagedCopy", text); }

RecoverChoice ScriptedPrompts::recoverChoice(const QString& kind, const QString& text) {
    asked.push_back({kind, text, {}});
    if (recoverChoices.empty()) return RecoverChoice::Later;
    const RecoverChoice c = recoverChoices.front();
    recoverChoices.pop_front();
    return c;
}

QStringList ScriptedPrompts::saveQuestions() const {
    QStringList out;
    for (const auto& r : asked)
        if (r.kind == "saveChanges") out << r.text;
    return out;
}

// Recover, save-changes and number questions are left out; look for those in asked by their kind.
QStringList ScriptedPrompts::messages() const {
    QStringList out;
    for (const auto& r : asked)
        if (r.kind == "ask" || r.kind == "askInformation" || r.kind == "information" || r.kind == "plain" ||
            r.kind == "warning" || r.kind == "error" || r.kind == "damagedCopy")
            out << r.text;
    return out;
}

QStringList ScriptedPrompts::errors() const {
    QStringList out;
    for (const auto& r : asked)
        if (r.kind == "error") out << r.text;
    return out;
}

// The bounds are not applied: a scripted 500 comes back as 500 even for a range of 1 to 100.
std::optional<int> ScriptedPrompts::askNumber(const QString& text, int, int, int) {
    asked.push_back({"number", text, {}});
    if (numbers.empty()) return std::nullopt;
    const std::optional<int> a = numbers.front();
    numbers.pop_front();
    return a;
}

}  // namespace kit::testing
