/*
 * Runs one level in a window, from the keyboard or from a given list of moves. open loads the
 * files and builds the game, and start sets two timers going: tickOnce takes one input and
 * advances the game, and showFrame moves the view through the frames between ticks. Each input
 * played is collected for the record, which is written when the game ends or the window closes
 * during play. After a failed open the window shows just the error, and start, restart and
 * togglePause do nothing.
 */
#include "play/ui/play_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iostream>

#include "animed/levels/core/object_list.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "play/ui/play_view.h"

namespace play {

namespace {

constexpr int kTickMilliseconds = 1000 / kTicksPerSecond;
constexpr int kFrameMilliseconds = 15;  // a little more often than the 8 frames of a tick need
// Must stay in ascending order: the zoom searches it by halves, and fitTile keeps the last size
// that fits.
constexpr std::array<int, 8> kTileSizes{8, 12, 16, 24, 32, 48, 64, 96};
// Fitting stops here, while zooming out may go on down to 8.
constexpr int kSmallestFittedTile = 16;

// Indexed by the value of KeyColour, so both must keep the same order.
constexpr std::array<const char*, kKeyColours> kKeyNames{"green", "blue", "yellow", "red", "white"};

// "Tube Left" from "35 :Tube Left" as the object list names a code.
std::string bareName(const std::string& line) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) return line;
    // Only digits and spaces may stand before the colon; a line like "Door: red" is a name in
    // itself and stays whole.
    for (std::size_t i = 0; i < colon; ++i)
        if (line[i] != ' ' && (line[i] < '0' || line[i] > '9')) return line;
    return line.substr(colon + 1);
}

std::vector<std::string> objectNames() {
    try {
        return levels::readObjectList("objectlist.txt");
    } catch (const kit::Error&) {
        return levels::builtinObjectNames();
    }
}

// Builds one line from pairs of code and count, for example "Tube Left (35) x 4".
QString stillText(const std::vector<std::pair<int, int>>& still) {
    if (still.empty()) return {};
    const std::vector<std::string> names = objectNames();
    QStringList parts;
    for (const auto& [code, count] : still) {
        // Names start at code 1. A code of 0 or less wraps to a huge index here, which is why code
        // >= 1 is tested before the name is used.
        const auto i = static_cast<std::size_t>(code - 1);
        const QString name =
            code >= 1 && i < names.size() ? QString::fromStdString(bareName(names[i])) : QString("Code %1").arg(code);
        parts << QString("%1 (%2) x %3").arg(name).arg(code).arg(count);
    }
    return "Still in this player: " + parts.join(", ");
}

std::optional<Input> directionKey(int key, bool grab) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_A: return grab ? Input::GrabLeft : Input::Left;
        case Qt::Key_Up:
        case Qt::Key_W: return grab ? Input::GrabUp : Input::Up;
        case Qt::Key_Right:
        case Qt::Key_D: return grab ? Input::GrabRight : Input::Right;
        case Qt::Key_Down:
        case Qt::Key_S: return grab ? Input::GrabDown : Input::Down;
        default: return std::nullopt;
    }
}

}  // namespace

// The second line of the end panel; empty while the game is still being played.
QString outcomeDetail(const Game& game) {
    switch (game.outcome()) {
        case Outcome::Won: return QString("Score %1").arg(game.score());
        case Outcome::LostCrushed: return "Crushed by a falling object";
        case Outcome::LostBlownUp: return "Blown up";
        case Outcome::LostTime: return "Out of time";
        case Outcome::Playing: break;
    }
    return {};
}

// Builds the widgets and connects the timers without starting them. The widgets belong to their Qt
// parents, which delete them.
PlayWindow::PlayWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("PlayWindow");
    setWindowTitle("kitplay");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);

    view_ = new PlayView(this);
    failureText_ = new QLabel(this);
    failureText_->setObjectName("failure");
    failureText_->setWordWrap(true);
    failureText_->setAlignment(Qt::AlignCenter);
    failureText_->hide();
    notes_ = new QLabel(this);
    notes_->setObjectName("notes");
    notes_->setWordWrap(true);
    notes_->hide();
    status_ = new QLabel(this);
    status_->setObjectName("status");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addWidget(failureText_, 1);
    layout->addWidget(notes_);
    layout->addWidget(status_);
    for (QLabel* l : {notes_, status_}) l->setContentsMargins(6, 0, 6, 0);

    // The end panel lies over the level, in its middle.
    endPanel_ = new QFrame(view_);
    endPanel_->setObjectName("EndPanel");
    endPanel_->setFrameShape(QFrame::Panel);
    endPanel_->setFrameShadow(QFrame::Raised);
    endPanel_->setAutoFillBackground(true);
    endTitle_ = new QLabel(endPanel_);
    endTitle_->setObjectName("EndTitle");
    QFont big = endTitle_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    endTitle_->setFont(big);
    endTitle_->setAlignment(Qt::AlignCenter);
    endDetail_ = new QLabel(endPanel_);
    endDetail_->setObjectName("EndDetail");
    endDetail_->setAlignment(Qt::AlignCenter);
    auto* again = new QPushButton("Restart", endPanel_);
    again->setObjectName("RestartButton");
    auto* close = new QPushButton("Close", endPanel_);
    close->setObjectName("CloseButton");
    // A button that took the focus on a click would take the keyboard from the game, and
    // focusOutEvent would drop the held keys.
    for (QPushButton* b : {again, close}) b->setFocusPolicy(Qt::NoFocus);
    auto* panel = new QVBoxLayout(endPanel_);
    panel->setContentsMargins(24, 16, 24, 16);
    panel->addWidget(endTitle_);
    panel->addWidget(endDetail_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(again);
    buttons->addWidget(close);
    panel->addLayout(buttons);
    endPanel_->hide();
    connect(again, &QPushButton::clicked, this, &PlayWindow::restart);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Qt's default timer may be off by some percent, which would show as an uneven pace.
    tickTimer_.setTimerType(Qt::PreciseTimer);
    tickTimer_.setInterval(kTickMilliseconds);
    connect(&tickTimer_, &QTimer::timeout, this, &PlayWindow::tickOnce);
    frameTimer_.setInterval(kFrameMilliseconds);
    connect(&frameTimer_, &QTimer::timeout, this, &PlayWindow::showFrame);
}

PlayWindow::~PlayWindow() = default;

// Swaps the level for the error text. Setting failure_ is what makes the later calls return early.
void PlayWindow::fail(const QString& text) {
    failure_ = text;
    failureText_->setText(text);
    failureText_->show();
    view_->hide();
    notes_->hide();
    status_->hide();
    movesDone_ = true;
}

bool PlayWindow::open(const PlayOptions& options) {
    options_ = options;
    try {
        // The moves are parsed first, so an error in them is reported before any file is read.
        if (options.moves) moves_ = parseMoves(*options.moves);
        level_ = loadLevel(options.levelFile, options.levelNumber);
        pictures_ = loadPictures(options.library);
    } catch (const std::exception& e) {
        fail(QString::fromStdString(kit::messageOf(e)));
        return false;
    }
    const QString file = QString::fromStdString(options.levelFile.filename().string());
    setWindowTitle(QString("kitplay - %1, level %2").arg(file).arg(options.levelNumber));
    // Creates game_, which the notes and fitTile below use. The clock is not running yet, so this
    // does not start the tick timer.
    restart();
    QStringList notes;
    if (!pictures_.note.empty()) notes << QString::fromStdString(pictures_.note);
    const QString still = stillText(game_->stillCodes());
    if (!still.isEmpty()) notes << still;
    notes_->setText(notes.join("\n"));
    notes_->setVisible(!notes.isEmpty());
    fitTile();
    return true;
}

void PlayWindow::fitTile() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen to measure, a fixed room is assumed.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 120) : QSize(1280, 640);
    // The largest size that fits both ways wins. For a level of 64 x 32 cells in a room of 1904 x
    // 960, 24 gives 1536 x 768 and fits, while 32 would need a width of 2048. If none fits, 16
    // stays and the view scrolls.
    int tile = kSmallestFittedTile;
    for (int t : kTileSizes)
        if (t >= kSmallestFittedTile && game_->width() * t <= room.width() && game_->height() * t <= room.height())
            tile = t;
    view_->setTileSize(tile);
    const QSize level = view_->levelPixels();
    resize(std::min(level.width(), room.width()) + 4, std::min(level.height(), room.height()) + 64);
}

void PlayWindow::start() {
    if (failure_) return;
    // Fast counts only when moves are given. An interval of 0 makes Qt fire whenever its event
    // loop has nothing else to do.
    tickTimer_.setInterval(options_.moves && options_.fast ? 0 : kTickMilliseconds);
    tickTimer_.start();
    frameTimer_.start();
    // From here on the clock is valid, which restart and showFrame take as the sign that play has
    // started.
    sinceTick_.start();
}

void PlayWindow::restart() {
    if (failure_) return;
    game_ = std::make_unique<Game>(level_, options_.levelNumber);
    // The view still points to the game just destroyed, so it must get the new one before anything
    // else uses it.
    view_->setGame(game_.get(), &pictures_);
    // The record thus covers the latest attempt only.
    played_.clear();
    nextMove_ = 0;
    movesDone_ = false;
    // Only the waiting key press is dropped; a direction still held down goes on into the new
    // game.
    pressed_.reset();
    endPanel_->hide();
    // The tick timer stops when the moves run out, so playing them again has to start it.
    if (options_.moves && !paused_ && sinceTick_.isValid()) tickTimer_.start();
    updateStatus();
}

// The timers run on while paused. tickOnce returns at once, and showFrame lets the last tick's
// movement reach its final frame.
void PlayWindow::togglePause() {
    if (failure_) return;
    paused_ = !paused_;
    updateStatus();
}

void PlayWindow::zoomIn() {
    // The first size above the present one: 32 goes to 48, and 96 has none above it and stays.
    const auto next = std::upper_bound(kTileSizes.begin(), kTileSizes.end(), view_->tileSize());
    if (next != kTileSizes.end()) view_->setTileSize(*next);
}

void PlayWindow::zoomOut() {
    // Finds the first size not below the present one, so the entry before it is the next smaller:
    // 32 goes to 24, and 8 stays.
    const auto at = std::lower_bound(kTileSizes.begin(), kTileSizes.end(), view_->tileSize());
    if (at != kTileSizes.begin()) view_->setTileSize(*(at - 1));
}

Input PlayWindow::nextInput() {
    // tickOnce has made sure that a move is left.
    if (options_.moves) return moves_[nextMove_++];
    // A press goes before the held keys, so a tap that began and ended between two ticks still
    // counts, once.
    if (pressed_) {
        const Input i = *pressed_;
        pressed_.reset();
        return i;
    }
    // The direction pressed last wins. With Left held and then Up, the player goes up, and goes
    // left again when Up is released.
    if (!held_.empty()) return held_.back().second;
    return Input::Wait;
}

void PlayWindow::tickOnce() {
    if (!game_ || paused_ || game_->outcome() != Outcome::Playing) return;
    // The end is noticed one tick after the last move, so that move gets its full time on screen.
    // An empty list ends at the first tick.
    if (options_.moves && nextMove_ >= moves_.size()) {
        if (!movesDone_) {
            movesDone_ = true;
            tickTimer_.stop();
            updateStatus();
            emit finished();
        }
        return;
    }
    const Input input = nextInput();
    game_->tick(input);
    // The value of an Input is itself the character written to the record.
    played_ += static_cast<char>(input);
    // The clock starts again together with the new events, or showFrame would go on from the late
    // frames of the old tick.
    sinceTick_.restart();
    view_->showTick();
    updateStatus();
    if (game_->outcome() != Outcome::Playing) {
        // Written before finished() is emitted, so whoever listens finds the record in place.
        writeRecord();
        showEnd();
        movesDone_ = true;
        emit finished();
    }
}

void PlayWindow::showFrame() {
    if (!sinceTick_.isValid()) return;
    const qint64 ms = sinceTick_.elapsed();
    // Half a tick gives frame 4. The limit of 7 holds the last frame when the next tick is late or
    // does not come.
    view_->setFrame(static_cast<int>(std::min<qint64>(7, ms * anim::kFrameCount / kTickMilliseconds)));
}

QString PlayWindow::statusText() const {
    if (!game_) return {};
    QStringList parts;
    parts << (game_->timeLimited() ? QString("Time %1").arg(game_->timeLeftSeconds()) : QString("Time: no limit"));
    parts << QString("Collected %1 / %2").arg(game_->collected()).arg(game_->needed());
    parts << QString("Score %1").arg(game_->score());
    QStringList keys;
    for (int k = 0; k < kKeyColours; ++k)
        if (game_->keyHeld(static_cast<KeyColour>(k))) keys << kKeyNames[static_cast<std::size_t>(k)];
    parts << (keys.isEmpty() ? QString("Keys: none") : "Keys: " + keys.join(", "));
    parts << QString("Dynamite %1").arg(game_->dynamiteHeld());
    // Pause goes before the note about the moves, and once the game has ended the panel says so
    // instead.
    if (paused_) parts << "Paused (P goes on)";
    else if (options_.moves && movesDone_ && game_->outcome() == Outcome::Playing) parts << "The moves are played";
    return parts.join("    ");
}

void PlayWindow::updateStatus() { status_->setText(statusText()); }

void PlayWindow::showEnd() {
    const bool won = game_->outcome() == Outcome::Won;
    endTitle_->setText(won ? "Level complete" : "Lost");
    endDetail_->setText(outcomeDetail(*game_));
    // The new texts change the panel's size, so it has to be settled before the position is worked
    // out from it.
    endPanel_->adjustSize();
    endPanel_->move((view_->width() - endPanel_->width()) / 2, (view_->height() - endPanel_->height()) / 2);
    endPanel_->show();
    endPanel_->raise();
}

// A record that cannot be written does not stop anything: the reason goes to the error output and
// is added below the notes already shown.
void PlayWindow::writeRecord() {
    if (!options_.recordFile) return;
    try {
        const std::string text = played_ + "\n";
        kit::saveFileAtomic(*options_.recordFile, kit::Bytes(text.begin(), text.end()));
    } catch (const std::exception& e) {
        const QString text = QString::fromStdString(kit::messageOf(e));
        std::cerr << text.toStdString() << "\n";
        notes_->setText(notes_->text().isEmpty() ? text : notes_->text() + "\n" + text);
        notes_->show();
    }
}

void PlayWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // On many keyboards plus is Shift with the equals key, so Ctrl with that key alone zooms in
    // too.
    if (ctrl && (key == Qt::Key_Plus || key == Qt::Key_Equal)) return zoomIn();
    if (ctrl && key == Qt::Key_Minus) return zoomOut();
    switch (key) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_P: togglePause(); return;
        case Qt::Key_R: restart(); return;
        case Qt::Key_Space:
            // Repeats of a held space bar are swallowed, so each press asks for dynamite once.
            if (!event->isAutoRepeat()) pressed_ = Input::Dynamite;
            return;
        default: break;
    }
    // W/A/S/D have no grab: Shift with them is a capital letter to some keyboards' ways.
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const auto input = directionKey(key, arrow && (event->modifiers() & Qt::ShiftModifier));
    if (!input) return QWidget::keyPressEvent(event);
    // A held key already acts at every tick through held_, so the keyboard's own repeats are not
    // needed.
    if (event->isAutoRepeat()) return;
    pressed_ = *input;
    // A key is listed once, with its latest press at the back. Whether it grabs is settled at the
    // press; pressing Shift afterwards does not change it.
    std::erase_if(held_, [&](const auto& h) { return h.first == key; });
    held_.emplace_back(key, *input);
}

void PlayWindow::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat can send releases as well, and obeying them would drop a key that is still down.
    if (event->isAutoRepeat()) return;
    const int key = event->key();
    // pressed_ is left alone, so a key released before the next tick is still played.
    std::erase_if(held_, [&](const auto& h) { return h.first == key; });
    QWidget::keyReleaseEvent(event);
}

// A key let go while another window had the keyboard never sends its release here.
void PlayWindow::focusOutEvent(QFocusEvent* event) {
    held_.clear();
    QWidget::focusOutEvent(event);
}

void PlayWindow::closeEvent(QCloseEvent* event) {
    // The timers stop first, so no further tick changes the game after its record is written.
    tickTimer_.stop();
    frameTimer_.stop();
    // A game that has ended wrote its record in tickOnce, and after a failed open there is no
    // game.
    if (game_ && game_->outcome() == Outcome::Playing) writeRecord();
    QWidget::closeEvent(event);
}

}  // namespace play
