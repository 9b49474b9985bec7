#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "play/core/game.h"
#include "play/core/play_files.h"

class QLabel;
class QFrame;
class QPushButton;

namespace play {

class PlayView;

// What the command line asks of a play.
struct PlayOptions {
    std::filesystem::path levelFile;  // a native map, or test.tmp
    int levelNumber = 1;
    std::filesystem::path library;                    // its .bam beside it
    std::optional<std::filesystem::path> recordFile;  // the moves played are written there
    std::optional<std::string> moves;                 // played one letter a tick instead of the keys
    bool fast = false;                                // the moves as fast as they can be played
    bool exitAtEnd = false;                           // end once the moves are played
};

// kitplay's window: the level being played, a line of notes, the status line, and at the end
// a panel with the outcome, Restart and Close.
class PlayWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlayWindow(QWidget* parent = nullptr);
    ~PlayWindow() override;

    // Reads the level and the pictures. A failure is shown in the window in place of the level,
    // kept in failure(), and nothing is played.
    bool open(const PlayOptions& options);
    // Starts the clock: 8 ticks a second, the frames between them drawn as they come.
    void start();

    // The tick handler: one input (the moves' next letter, or the keys) into the game.
    void tickOnce();
    void restart();
    void togglePause();
    bool paused() const { return paused_; }
    void zoomIn();
    void zoomOut();

    const Game* game() const { return game_.get(); }
    PlayView* view() const { return view_; }
    const std::optional<QString>& failure() const { return failure_; }
    // The letters played since the start or the last restart.
    const std::string& played() const { return played_; }
    // Once the moves are played (or at once without any); the tick timer then stops.
    bool movesDone() const { return movesDone_; }
    QString statusText() const;

signals:
    // The game has been won or lost, or the moves are played.
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Input nextInput();
    void showFrame();
    void updateStatus();
    void showEnd();
    void fail(const QString& text);
    void writeRecord();
    void fitTile();

    PlayOptions options_;
    levels::Level level_;
    Pictures pictures_;
    std::unique_ptr<Game> game_;
    std::optional<QString> failure_;
    std::string played_;
    std::vector<Input> moves_;
    std::size_t nextMove_ = 0;
    bool movesDone_ = false;
    bool paused_ = false;

    // Keys: a press that came since the last tick is played even when released before it; a
    // key held down plays at every tick. The last held direction wins.
    std::optional<Input> pressed_;
    std::vector<std::pair<int, Input>> held_;  // Qt key and its input, in the order pressed

    QTimer tickTimer_;
    QTimer frameTimer_;
    QElapsedTimer sinceTick_;

    PlayView* view_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* failureText_ = nullptr;
    QFrame* endPanel_ = nullptr;
    QLabel* endTitle_ = nullptr;
    QLabel* endDetail_ = nullptr;
};

// "Lost" reasons and the like as the end panel words them.
QString outcomeDetail(const Game& game);

}  // namespace play
