#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animed/levels/core/level_set.h"

// The game engine: a level, its level number (the seed of the random choices) and one input
// per tick give one next state, the same on every machine. docs/play-rules.md holds the rules.
namespace play {

constexpr int kTicksPerSecond = 8;

enum class Outcome { Playing, Won, LostCrushed, LostBlownUp, LostTime };

// "playing", "won", "lost: crushed", "lost: blown up", "lost: time".
std::string outcomeText(Outcome outcome);

// One letter of a move string per tick.
enum class Input : char {
    Wait = '.',
    Left = 'L',
    Up = 'U',
    Right = 'R',
    Down = 'D',
    GrabLeft = 'l',
    GrabUp = 'u',
    GrabRight = 'r',
    GrabDown = 'd',
    Dynamite = '*',
};

// True when the letter is one of the inputs above.
bool isInput(char letter);
// The inputs of a move string; throws kit::Error naming the first letter that is not a move.
std::vector<Input> parseMoves(std::string_view moves);

// The key colours, in the order of the key codes 57 to 60 and 179.
enum class KeyColour { Green = 0, Blue = 1, Yellow = 2, Red = 3, White = 4 };
constexpr int kKeyColours = 5;

// The actions of the animation records a cell event asks for.
enum class Action { MoveLeft = 1, MoveUp = 2, MoveRight = 3, MoveDown = 4, Disappear = 5, Appear = 7 };

// What happened to one object in the last tick, for drawing it. A move (a fall is a move down)
// goes from one cell to its neighbour; a Disappear is at the cell the object left the level in
// (collected, eaten, blown up; the cell now holds whatever cell() says), and an Appear at the
// cell of an object that came into being (from an explosion, the magic wall, the amoeba).
// from and to are the same cell for Disappear and Appear. Every other object is at rest.
struct CellEvent {
    int code = 0;
    int fromColumn = 0;
    int fromRow = 0;
    int toColumn = 0;
    int toRow = 0;
    Action action = Action::MoveLeft;
    bool operator==(const CellEvent&) const = default;
};

class Game {
public:
    // levelNumber seeds the random choices (1 for a test run's single level). Cells outside
    // 0..255 (the unknown marker) stand still like every code the engine does not play.
    Game(const levels::Level& level, int levelNumber);

    // Runs one tick; does nothing once the game is won or lost.
    void tick(Input input);

    Outcome outcome() const { return outcome_; }
    int ticks() const { return ticks_; }
    int collected() const { return collected_; }
    int needed() const { return needed_; }
    int score() const { return score_; }
    // Whole seconds, rounded up; 0 without a time limit.
    int timeLeftSeconds() const;
    int timeLeftTicks() const { return timeLeft_; }
    bool timeLimited() const { return timeLimited_; }
    int dynamiteHeld() const { return dynamite_; }
    bool keyHeld(KeyColour colour) const { return keys_[static_cast<std::size_t>(colour)]; }

    int width() const { return width_; }
    int height() const { return height_; }
    // The code in a cell (column 0..width-1, row 0..height-1); Solid Wall outside the level.
    int cell(int column, int row) const;
    // The player's cell; -1, -1 when no player is in the level (or he has left it).
    int playerColumn() const { return playerColumn_; }
    int playerRow() const { return playerRow_; }

    const std::vector<CellEvent>& lastEvents() const { return events_; }
    // The codes in the level at the start that stand still in this engine, with their
    // counts, by code.
    std::vector<std::pair<int, int>> stillCodes() const { return stillCodes_; }

    // The random state (for tests of the same state from the same seed).
    std::uint32_t randomState() const { return random_; }

private:
    int index(int column, int row) const { return row * width_ + column; }
    bool inside(int column, int row) const { return column >= 0 && column < width_ && row >= 0 && row < height_; }
    std::uint32_t draw();
    int drawDirection();
    void put(int i, int code);
    void move(int from, int to, bool falling);
    void event(int code, int from, int to, Action action);
    void collect(int code);
    void playerActs(Input input);
    void playerMoves(int direction);
    void grab(int direction);
    void dropDynamite();
    void scan();
    void act(int i);
    void objectActs(int i);
    void creatureActs(int i, bool bug);
    void yamActs(int i);
    void amoebaActs(int i);
    bool amoebaHasRoom() const;
    // The 3 x 3 blast around centre; every cell it turns into Explosion later becomes
    // `product`, or the cell of yam pattern `yamPattern` (1 to 8) when that is not 0.
    void explode(int centre, int product, int yamPattern);
    void explodeCreature(int centre, bool scores);
    int productOf(int code);
    void loseWith(Outcome outcome);
    void openExits();

    levels::LevelHeader header_;
    int width_ = 0;
    int height_ = 0;
    std::vector<int> cells_;  // row by row, from the top
    // Per cell: the tick in which something moved into it or was made in it, whether its
    // object fell in its last turn, the tick its Explosion (or dynamite) ends, the product an
    // Explosion turns into, and the tick a blasted bomb or creature explodes in.
    std::vector<int> doneIn_;
    std::vector<std::uint8_t> falling_;
    std::vector<int> endsIn_;
    std::vector<int> product_;
    std::vector<int> blastedFor_;
    std::vector<std::uint8_t> scored_;
    Outcome outcome_ = Outcome::Playing;
    int ticks_ = 0;
    int collected_ = 0;
    int needed_ = 0;
    int score_ = 0;
    int timeLeft_ = 0;
    bool timeLimited_ = false;
    int dynamite_ = 0;
    std::array<bool, kKeyColours> keys_{};
    int playerColumn_ = -1;
    int playerRow_ = -1;
    int lastDirection_ = -1;
    std::uint32_t random_ = 0;
    int magicStart_ = -1;
    int magicTicks_ = 0;
    int amoebaGrowth_ = 1;
    bool amoebaGrows_ = false;
    int yamExplosions_ = 0;
    std::vector<CellEvent> events_;
    std::vector<std::pair<int, int>> stillCodes_;
};

}  // namespace play
