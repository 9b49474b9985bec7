#pragma once
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class LevelDocument;
class QMenuBar;
class QWidget;
namespace kit {
class Launcher;
class Prompts;
}  // namespace kit

// What the level editor starts outside itself: the test run of the current level in the
// game, the export to BoulderDash 4, and the kit's text files in an editor (the Development
// menu). Each runs as one user action: an error ends up in an error box.
class LevelLaunches : public QObject {
    Q_OBJECT
public:
    LevelLaunches(LevelDocument& document, kit::Prompts& prompts, kit::Launcher& launcher, QWidget* window);

    void setStartFolder(const std::filesystem::path& folder) { startFolder_ = folder; }
    const std::filesystem::path& startFolder() const { return startFolder_; }

    void testLevel();
    // The current level into BoulderDash 4's level file, then the game. A level too large for
    // BD4 gets its walls filled even though nothing is exported: that filling is a step.
    void exportToBd4();
    void editReadme() { editTextFile("readme.txt"); }
    void editGameTech() { editTextFile("Gametech.txt"); }
    void editIdeas() { editTextFile("Ideas.txt"); }

    // The Development menu, its items acting on the launches `launches` makes or finds; the
    // items belong to `owner`.
    static void addDevelopmentMenu(QMenuBar* bar, QObject* owner, const std::function<LevelLaunches&()>& launches);

private:
    void editTextFile(const QString& file);

    LevelDocument& document_;
    kit::Prompts& prompts_;
    kit::Launcher& launcher_;
    QWidget* window_;
    std::filesystem::path startFolder_;
};
