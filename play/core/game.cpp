/*
 * Plays one level on a grid of object codes, tick by tick. In tick() the player acts first, then
 * the growth of the amoeba is decided, then the cells are scanned row by row, and last the time
 * runs down. Arrays parallel to the grid keep each object's state, such as its fuse or whether it
 * is falling; put() clears that state and move() carries part of it along. A cell marked with the
 * current tick is not acted on again. Random choices come from a generator seeded with the level
 * number, so equal input gives equal play.
 */
#include "play/core/game.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "common/core/error.h"
#include "play/core/codes.h"

namespace play {

namespace {

// Directions are numbered clockwise and index these steps and the code tables below alike. So (d +
// 1) % 4 is a turn to the right and (d + 3) % 4 a turn to the left: from up (1) they give right
// (2) and left (0).
constexpr int kColumnStep[4] = {-1, 0, 1, 0};  // left, up, right, down
constexpr int kRowStep[4] = {0, -1, 0, 1};
constexpr int kBugCodes[4] = {code::kBugLeft, code::kBugUp, code::kBugRight, code::kBugDown};
constexpr int kShipCodes[4] = {code::kShipLeft, code::kShipUp, code::kShipRight, code::kShipDown};
constexpr int kYamCodes[4] = {code::kYamLeft, code::kYamUp, code::kYamRight, code::kYamDown};

// The direction of a bug, ship or yam code; -1 for any other code.
int directionIn(const int (&codes)[4], int c) {
    for (int d = 0; d < 4; ++d)
        if (codes[d] == c) return d;
    return -1;
}

// Relies on the four move actions having the values 1 to 4 in the order of the directions.
Action moveAction(int direction) { return static_cast<Action>(direction + 1); }

// A move and a grab the same way share a direction; waiting and dynamite have none and give -1.
int directionOf(Input input) {
    switch (input) {
        case Input::Left:
        case Input::GrabLeft: return 0;
        case Input::Up:
        case Input::GrabUp: return 1;
        case Input::Right:
        case Input::GrabRight: return 2;
        case Input::Down:
        case Input::GrabDown: return 3;
        default: return -1;
    }
}

}  // namespace

std::string outcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Playing: return "playing";
        case Outcome::Won: return "won";
        case Outcome::LostCrushed: return "lost: crushed";
        case Outcome::LostBlownUp: return "lost: blown up";
        case Outcome::LostTime: return "lost: time";
    }
    return "playing";
}

// The view leaves out the literal's closing zero, so a zero byte in a move string is refused like
// any other wrong letter.
bool isInput(char letter) {
    constexpr std::string_view kLetters = ".LURDlurd*";
    return kLetters.find(letter) != std::string_view::npos;
}

// Gives one input per letter, or throws at the first wrong one, so no partly read string is ever
// played. The position in the message counts from 1.
std::vector<Input> parseMoves(std::string_view moves) {
    std::vector<Input> out;
    out.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!isInput(moves[i]))
            throw kit::Error("the move string has " + kit::shownBytes(moves.substr(i, 1)) + " at position " +
                             std::to_string(i + 1) +
                             "; a move is one of L U R D (move), l u r d (grab), . (wait) and * (dynamite)");
        // The cast relies on each Input having its letter's character code as its value.
        out.push_back(static_cast<Input>(moves[i]));
    }
    return out;
}

// Copies the level into the cell arrays, finds the player and sets up the counters. The size from
// the header is clamped, so it can neither be negative nor exceed the largest level.
Game::Game(const levels::Level& level, int levelNumber)
    : header_(level.header),
      width_(std::clamp(level.header.width(), 0, levels::kMaxWidth)),
      height_(std::clamp(level.header.height(), 0, levels::kMaxHeight)) {
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    cells_.resize(count);
    // -1 equals no tick number, so every cell is free to act in the first scan.
    doneIn_.assign(count, -1);
    falling_.assign(count, 0);
    endsIn_.assign(count, 0);
    product_.assign(count, 0);
    blastedFor_.assign(count, 0);
    scored_.assign(count, 0);
    // The xorshift in draw() would stay at 0 forever, so the seed must not be 0; mixing the
    // constant into a small level number ensures that.
    random_ = 0x9E3779B9u ^ static_cast<std::uint32_t>(levelNumber);

    // Counts the cells of each code that has no part in the rules; the map leaves the result
    // sorted by code.
    std::map<int, int> still;
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) {
            const int v = level.grid.at(c, r);
            cells_[static_cast<std::size_t>(index(c, r))] = v;
            if (!code::isPlayed(v)) ++still[v];
        }
    stillCodes_.assign(still.begin(), still.end());

    // The header's position counts only if a player really stands there; otherwise the first one
    // in reading order is taken. Further player cells stay in the grid but never act, since input
    // moves only the tracked one.
    const int hc = level.header.playerColumn();
    const int hr = level.header.playerRow();
    if (inside(hc, hr) && cells_[static_cast<std::size_t>(index(hc, hr))] == code::kPlayer) {
        playerColumn_ = hc;
        playerRow_ = hr;
    } else {
        const auto first = std::find(cells_.begin(), cells_.end(), code::kPlayer);
        if (first != cells_.end()) {
            // Turns a cell number back into a position: in a level 20 wide, cell 45 is column 5 of
            // row 2.
            const int i = static_cast<int>(first - cells_.begin());
            playerColumn_ = i % width_;
            playerRow_ = i / width_;
        }
    }

    // Gives objects that are already under way in the level the state put() and explode() would
    // have set: a direction for a random yam, and the tick in which lit dynamite or an explosion
    // ends.
    for (std::size_t i = 0; i < count; ++i) {
        int& v = cells_[i];
        if (v == code::kYamRandom) v = kYamCodes[drawDirection()];
        else if (v == code::kDynamiteActive) endsIn_[i] = 16;
        else if (v == code::kExplosion) endsIn_[i] = 4;
    }

    needed_ = level.header.diamondsToCollect();
    // A level time of 0 means no limit; timeLeft_ is then 0 too but is not counted down.
    timeLimited_ = level.header.u8(levels::field::levelTime) != 0;
    timeLeft_ = level.header.u8(levels::field::levelTime) * kTicksPerSecond;
    magicTicks_ = level.header.u16(levels::field::magicTime) * kTicksPerSecond;
    // At least 1, because tick() divides by it.
    amoebaGrowth_ = std::max<int>(1, level.header.u16(levels::field::amoebaGrowth));
    // collect() compares only after adding one, so it would never see a goal of 0; those exits
    // have to open here.
    if (needed_ == 0) openExits();
}

// Rounds up, so a second that has begun still counts in full, also for the time bonus at the exit.
int Game::timeLeftSeconds() const { return (timeLeft_ + kTicksPerSecond - 1) / kTicksPerSecond; }

int Game::cell(int column, int row) const {
    // Outside the level everything reads as solid wall, so a caller may ask for neighbours without
    // checking the edge.
    if (!inside(column, row)) return code::kSolidWall;
    return cells_[static_cast<std::size_t>(index(column, row))];
}

std::uint32_t Game::draw() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
}

int Game::drawDirection() { return static_cast<int>(draw() % 4); }

// Every change of a cell's object goes through here or move(), so that the state a cell
// keeps for its object never outlives the object.
void Game::put(int i, int c) {
    const auto u = static_cast<std::size_t>(i);
    cells_[u] = c;
    // Marking the cell as done keeps a new object from acting in the tick that made it.
    doneIn_[u] = ticks_;
    falling_[u] = 0;
    endsIn_[u] = 0;
    product_[u] = 0;
    blastedFor_[u] = 0;
    scored_[u] = 0;
}

// Moves an object with its end tick; that tick must be read before put() clears the target. The
// falling flag is set afresh, and a blast mark is not carried, which is sound because marked
// objects are held in place by act() and playerMoves().
void Game::move(int from, int to, bool falling) {
    const int c = cells_[static_cast<std::size_t>(from)];
    const int ends = endsIn_[static_cast<std::size_t>(from)];
    put(to, c);
    endsIn_[static_cast<std::size_t>(to)] = ends;
    falling_[static_cast<std::size_t>(to)] = falling ? 1 : 0;
    put(from, code::kEmpty);
    doneIn_[static_cast<std::size_t>(from)] = -1;
}

void Game::event(int c, int from, int to, Action action) {
    events_.push_back(CellEvent{c, from % width_, from / width_, to % width_, to / width_, action});
}

// The first outcome stands: a crushed player's cell explodes right afterwards, and that must not
// turn the loss into "blown up".
void Game::loseWith(Outcome outcome) {
    if (outcome_ == Outcome::Playing) outcome_ = outcome;
}

// Changes the codes in place without put(), as exits have no state of their own, and records no
// event.
void Game::openExits() {
    for (int& c : cells_)
        if (c == code::kExitClosed) c = code::kExitOpen;
}

// Books what the player has taken; dirt matches no branch and counts for nothing. The exits open
// at the moment the count equals the goal, so later finds do not search the grid again. Keys are
// flags, never used up, and extra time is worth 10 seconds only in a level with a limit.
void Game::collect(int c) {
    if (c == code::kDiamond || c == code::kEmerald) {
        ++collected_;
        score_ += header_.u8(c == code::kDiamond ? levels::field::diamondScore : levels::field::emeraldScore);
        if (collected_ == needed_) openExits();
    } else if (code::keyColour(c) >= 0) {
        keys_[static_cast<std::size_t>(code::keyColour(c))] = true;
    } else if (c == code::kDynamite) {
        ++dynamite_;
        score_ += header_.u8(levels::field::dynamiteScore);
    } else if (c == code::kExtraTime) {
        if (timeLimited_) timeLeft_ += 10 * kTicksPerSecond;
    }
}

void Game::tick(Input input) {
    // Once the game is decided nothing moves any more, and the events of the last tick remain
    // readable.
    if (outcome_ != Outcome::Playing) return;
    ++ticks_;
    events_.clear();
    // The player goes before the scan, so objects react to the new position within the same tick.
    playerActs(input);

    amoebaGrows_ = false;
    // Growth comes up every amoebaGrowth_ ticks. If no amoeba cell has room at that moment, all of
    // them turn to diamonds; these are marked as done and start to fall in the next tick at the
    // earliest. A level without amoeba also lands there and finds nothing to change.
    if (ticks_ % amoebaGrowth_ == 0) {
        if (amoebaHasRoom()) {
            amoebaGrows_ = true;
        } else {
            for (std::size_t i = 0; i < cells_.size(); ++i)
                if (code::isAmoeba(cells_[i])) {
                    put(static_cast<int>(i), code::kDiamond);
                    event(code::kDiamond, static_cast<int>(i), static_cast<int>(i), Action::Appear);
                }
        }
    }

    scan();

    // A game won or lost during this tick does not lose time as well. The loss is set before the
    // explosion, so it stays a loss by time.
    if (outcome_ == Outcome::Playing && timeLimited_) {
        --timeLeft_;
        if (timeLeft_ <= 0) {
            timeLeft_ = 0;
            loseWith(Outcome::LostTime);
            if (playerColumn_ >= 0) explode(index(playerColumn_, playerRow_), code::kEmpty, 0);
        }
    }
}

void Game::playerActs(Input input) {
    // A column of -1 means there is no player on the grid: none was found, or he has left or been
    // destroyed.
    if (playerColumn_ < 0) return;
    const int d = directionOf(input);
    switch (input) {
        case Input::Left:
        case Input::Up:
        case Input::Right:
        case Input::Down: playerMoves(d); break;
        case Input::GrabLeft:
        case Input::GrabUp:
        case Input::GrabRight:
        case Input::GrabDown: grab(d); break;
        case Input::Dynamite: dropDynamite(); break;
        default: break;
    }
}

// One step in direction d, decided by what lies in the target cell. Whatever matches no branch,
// such as a wall or a locked door without its key, stops the player silently.
void Game::playerMoves(int d) {
    const int from = index(playerColumn_, playerRow_);
    const int tc = playerColumn_ + kColumnStep[d];
    const int tr = playerRow_ + kRowStep[d];
    if (!inside(tc, tr)) return;
    const int target = index(tc, tr);
    const int c = cells_[static_cast<std::size_t>(target)];
    const bool blasted = blastedFor_[static_cast<std::size_t>(target)] != 0;
    // Updates grid, event and tracked position together. The direction is kept for dropDynamite(),
    // so only a completed step changes it.
    auto go = [&](int to) {
        move(from, to, false);
        event(code::kPlayer, from, to, moveAction(d));
        playerColumn_ = to % width_;
        playerRow_ = to / width_;
        lastDirection_ = d;
    };

    if (c == code::kEmpty) {
        go(target);
    } else if (code::isCollectable(c)) {
        // Dynamite is the one collectable that can be waiting to explode; it can no longer be
        // picked up then.
        if (blasted) return;
        collect(c);
        put(target, code::kEmpty);
        event(c, target, target, Action::Disappear);
        go(target);
    } else if (c == code::kExitOpen) {
        // The bonus pays timeScore for each second left. The player is then taken off the grid,
        // and the position -1 keeps creatures and blasts from finding him.
        if (timeLimited_) score_ += header_.u8(levels::field::timeScore) * timeLeftSeconds();
        put(from, code::kEmpty);
        event(code::kPlayer, from, from, Action::Disappear);
        playerColumn_ = playerRow_ = -1;
        if (outcome_ == Outcome::Playing) outcome_ = Outcome::Won;
    } else if (code::isPushable(c) && (d == 0 || d == 2)) {
        // Pushing works sideways only, and needs an object at rest with an empty cell behind it,
        // so two rocks in a row do not budge. The object moves first to clear the way: player 3,
        // rock 4, gap 5 becomes player 4, rock 5.
        const int bc = tc + kColumnStep[d];
        if (!inside(bc, tr) || blasted || falling_[static_cast<std::size_t>(target)]) return;
        const int beyond = index(bc, tr);
        if (cells_[static_cast<std::size_t>(beyond)] != code::kEmpty) return;
        move(target, beyond, false);
        event(c, target, beyond, moveAction(d));
        go(target);
    } else if (code::isOpenDoor(c) ||
               (code::doorColour(c) >= 0 && keys_[static_cast<std::size_t>(code::doorColour(c))])) {
        // The player passes through a door in one step and lands behind it: from column 3 through
        // a door in 4 to 5. The cell behind must be empty; the door stays and the key is kept.
        const int bc = tc + kColumnStep[d];
        const int br = tr + kRowStep[d];
        if (!inside(bc, br) || cells_[static_cast<std::size_t>(index(bc, br))] != code::kEmpty) return;
        go(index(bc, br));
    }
}

// Takes a neighbouring object without leaving the cell, so neither the position nor the direction
// for dynamite changes.
void Game::grab(int d) {
    const int tc = playerColumn_ + kColumnStep[d];
    const int tr = playerRow_ + kRowStep[d];
    if (!inside(tc, tr)) return;
    const int target = index(tc, tr);
    const int c = cells_[static_cast<std::size_t>(target)];
    if (!code::isCollectable(c) || blastedFor_[static_cast<std::size_t>(target)] != 0) return;
    collect(c);
    put(target, code::kEmpty);
    event(c, target, target, Action::Disappear);
}

void Game::dropDynamite() {
    // Dynamite is laid in the direction of the last step, so none can be laid before the player
    // has moved once.
    if (dynamite_ <= 0 || lastDirection_ < 0) return;
    const int tc = playerColumn_ + kColumnStep[lastDirection_];
    const int tr = playerRow_ + kRowStep[lastDirection_];
    if (!inside(tc, tr)) return;
    const int target = index(tc, tr);
    if (cells_[static_cast<std::size_t>(target)] != code::kEmpty) return;
    --dynamite_;
    put(target, code::kDynamiteActive);
    // Set after put(), which clears it. Dynamite laid in tick 100 explodes in tick 116.
    endsIn_[static_cast<std::size_t>(target)] = ticks_ + 16;
    event(code::kDynamiteActive, target, target, Action::Appear);
}

// A single empty or dirt cell beside any amoeba cell is enough to keep the whole amoeba alive;
// diagonal neighbours do not count.
bool Game::amoebaHasRoom() const {
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) {
            if (!code::isAmoeba(cells_[static_cast<std::size_t>(index(c, r))])) continue;
            for (int d = 0; d < 4; ++d) {
                const int nc = c + kColumnStep[d];
                const int nr = r + kRowStep[d];
                if (!inside(nc, nr)) continue;
                const int v = cells_[static_cast<std::size_t>(index(nc, nr))];
                if (v == code::kEmpty || v == code::kDirt) return true;
            }
        }
    return false;
}

void Game::scan() {
    const int count = width_ * height_;
    // Cells are visited in reading order, so an object that falls a row is met again later in the
    // same scan. Its mark in doneIn_ stops it from falling all the way down in one tick.
    for (int i = 0; i < count; ++i)
        if (doneIn_[static_cast<std::size_t>(i)] != ticks_) act(i);
}

int Game::productOf(int c) {
    if (code::isBug(c)) return code::kDiamond;
    return code::kEmpty;
}

void Game::act(int i) {
    const auto u = static_cast<std::size_t>(i);
    const int c = cells_[u];
    // An object caught by a blast does nothing but wait for its tick: marked in tick 50, it
    // explodes in tick 51. Its score was already added when explode() marked it, hence false.
    if (blastedFor_[u] != 0) {
        if (blastedFor_[u] <= ticks_) explodeCreature(i, false);
        return;
    }
    if (c == code::kExplosion) {
        if (endsIn_[u] > ticks_) return;
        // Read before put() clears it. A random yam gets its direction only now, and dynamite left
        // by an explosion gets its 16 ticks after put().
        int made = product_[u];
        if (made == code::kYamRandom) made = kYamCodes[drawDirection()];
        put(i, made);
        if (made == code::kDynamiteActive) endsIn_[u] = ticks_ + 16;
        if (made != code::kEmpty) event(made, i, i, Action::Appear);
    } else if (code::falls(c)) {
        objectActs(i);
    } else if (c == code::kDynamiteActive) {
        if (endsIn_[u] <= ticks_) explode(i, code::kEmpty, 0);
    } else if (directionIn(kBugCodes, c) >= 0) {
        creatureActs(i, true);
    } else if (directionIn(kShipCodes, c) >= 0) {
        creatureActs(i, false);
    } else if (directionIn(kYamCodes, c) >= 0) {
        yamActs(i);
    } else if (code::isAmoeba(c)) {
        if (amoebaGrows_) amoebaActs(i);
    }
}

// A bomb, dynamite or creature explodes with its own product: diamonds for a bug, the next
// yam pattern for a yam, else empty. `scores` adds the creature's score unless a blast
// already did.
void Game::explodeCreature(int centre, bool scores) {
    const auto u = static_cast<std::size_t>(centre);
    const int c = cells_[u];
    if (scores && !scored_[u]) {
        if (directionIn(kBugCodes, c) >= 0) score_ += header_.u8(levels::field::bugScore);
        else if (directionIn(kShipCodes, c) >= 0) score_ += header_.u8(levels::field::shipScore);
        else if (directionIn(kYamCodes, c) >= 0) score_ += header_.u8(levels::field::yamScore);
    }
    // Yams go through the four patterns of the header in turn, counted over the whole game: the
    // first gives pattern 1, the fourth 4, the fifth (5 - 1) % 4 + 1 = 1 again.
    if (directionIn(kYamCodes, c) >= 0) {
        ++yamExplosions_;
        explode(centre, code::kEmpty, (yamExplosions_ - 1) % 4 + 1);
    } else {
        explode(centre, productOf(c), 0);
    }
}

// Turns the 3 by 3 cells around the centre into explosion, cut off at the edge. Each remembers
// what it leaves behind: the same product everywhere, or with a yamPattern from 1 to 4 the
// matching cell of that pattern.
void Game::explode(int centre, int product, int yamPattern) {
    const int cc = centre % width_;
    const int cr = centre / width_;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int x = cc + dc;
            const int y = cr + dr;
            if (!inside(x, y)) continue;
            const int i = index(x, y);
            const auto u = static_cast<std::size_t>(i);
            const int c = cells_[u];
            if (code::resistsBlast(c)) continue;
            // Bombs, dynamite and creatures around the centre are only marked, so a chain runs on
            // by one step a tick. The centre is exempt, or it would mark itself forever. A second
            // blast finds the mark set and neither delays the object nor scores it twice.
            if (i != centre && code::explodesWhenBlasted(c)) {
                if (blastedFor_[u] == 0) {
                    blastedFor_[u] = ticks_ + 1;
                    if (directionIn(kBugCodes, c) >= 0) score_ += header_.u8(levels::field::bugScore);
                    else if (directionIn(kShipCodes, c) >= 0) score_ += header_.u8(levels::field::shipScore);
                    else if (directionIn(kYamCodes, c) >= 0) score_ += header_.u8(levels::field::yamScore);
                    scored_[u] = 1;
                }
                continue;
            }
            // Only the tracked player ends the game; another player cell just vanishes.
            if (c == code::kPlayer && x == playerColumn_ && y == playerRow_) {
                playerColumn_ = playerRow_ = -1;
                loseWith(Outcome::LostBlownUp);
            }
            if (c != code::kEmpty && c != code::kExplosion) event(c, i, i, Action::Disappear);
            // put() has to come first, as it clears the end tick and the product set next. An
            // explosion caught again starts anew with the new product.
            put(i, code::kExplosion);
            endsIn_[u] = ticks_ + 4;
            // The header counts pattern cells from 1, so the offsets -1 to 1 become 1 to 3.
            product_[u] = yamPattern > 0 ? header_.yam(yamPattern, dc + 2, dr + 2) : product;
        }
}

// One tick of a rock, diamond, emerald, nut or bomb: fall if there is room, else land on what is
// below, else roll off it.
void Game::objectActs(int i) {
    const auto u = static_cast<std::size_t>(i);
    const int c = cells_[u];
    const int x = i % width_;
    const int y = i / width_;
    const bool falling = falling_[u] != 0;
    const bool belowInside = inside(x, y + 1);
    const int below = belowInside ? index(x, y + 1) : -1;
    // The floor of the level acts as wall, so objects come to rest in the last row.
    const int under = belowInside ? cells_[static_cast<std::size_t>(below)] : code::kSolidWall;

    if (under == code::kEmpty) {
        move(i, below, true);
        event(c, i, below, Action::MoveDown);
        return;
    }
    // Cleared before the landing is worked out, so an impact counts once. The old value decides
    // what follows: an object at rest above the player does him no harm, only one that was already
    // falling.
    falling_[u] = 0;
    if (falling) {
        if (under == code::kPlayer && x == playerColumn_ && y + 1 == playerRow_) {
            // The loss is recorded before the explosion, which would otherwise report the player
            // as blown up.
            loseWith(Outcome::LostCrushed);
            explode(below, code::kEmpty, 0);
            return;
        }
        if (code::isCreature(under)) {
            explodeCreature(below, true);
            return;
        }
        // A falling bomb explodes in its own cell, whereas a bomb hit by something else explodes
        // in the cell below.
        if (c == code::kBomb) {
            explode(i, code::kEmpty, 0);
            return;
        }
        if (under == code::kBomb) {
            explode(below, code::kEmpty, 0);
            return;
        }
        // The rock stays where it is and the nut under it becomes an emerald, which begins to act
        // in the next tick.
        if (c == code::kRock && under == code::kNut) {
            put(below, code::kEmerald);
            score_ += header_.u8(levels::field::nutScore);
            event(code::kEmerald, below, below, Action::Appear);
            return;
        }
        if (under == code::kMagicWall && (c == code::kRock || c == code::kEmerald || c == code::kDiamond)) {
            // The first hit starts all magic walls at once, for one period only: started in tick
            // 200 with 50 ticks, they work up to tick 249 and never again.
            if (magicTicks_ > 0 && magicStart_ < 0) magicStart_ = ticks_;
            const bool runs = magicStart_ >= 0 && ticks_ < magicStart_ + magicTicks_;
            if (runs && inside(x, y + 2) && cells_[static_cast<std::size_t>(index(x, y + 2))] == code::kEmpty) {
                // A rock comes out as an emerald, an emerald as a diamond and a diamond as a rock,
                // provided the cell under the wall is empty; otherwise the object stays on top
                // unchanged.
                const int out = c == code::kRock ? code::kEmerald : c == code::kEmerald ? code::kDiamond : code::kRock;
                const int to = index(x, y + 2);
                put(i, code::kEmpty);
                event(c, i, i, Action::Disappear);
                put(to, out);
                // Set after put(), so the new object comes out falling and can strike what lies
                // below.
                falling_[static_cast<std::size_t>(to)] = 1;
                event(out, to, to, Action::Appear);
                return;
            }
        }
    }
    if (!code::isRounded(under)) return;
    // Left is tried before right. Both the cell beside and the one under it must be empty; the
    // object only shifts sideways now and begins to fall in the next tick.
    for (const int d : {0, 2}) {
        const int sx = x + kColumnStep[d];
        if (!inside(sx, y) || !inside(sx, y + 1)) continue;
        if (cells_[static_cast<std::size_t>(index(sx, y))] != code::kEmpty ||
            cells_[static_cast<std::size_t>(index(sx, y + 1))] != code::kEmpty)
            continue;
        move(i, index(sx, y), false);
        event(c, i, index(sx, y), moveAction(d));
        return;
    }
}

// Bugs keep to the wall on their left, ships to the one on their right; the code table holds the
// direction they face.
void Game::creatureActs(int i, bool bug) {
    const auto u = static_cast<std::size_t>(i);
    const int x = i % width_;
    const int y = i / width_;
    const int(&codes)[4] = bug ? kBugCodes : kShipCodes;
    const int d = directionIn(codes, cells_[u]);
    for (int k = 0; k < 4; ++k) {
        const int nx = x + kColumnStep[k];
        const int ny = y + kRowStep[k];
        if (!inside(nx, ny)) continue;
        // Touching the player or amoeba on one of the four sides sets the creature off before it
        // moves. No score is given for this, unlike a hit by a falling object.
        if ((nx == playerColumn_ && ny == playerRow_) ||
            code::isAmoeba(cells_[static_cast<std::size_t>(index(nx, ny))])) {
            explode(i, bug ? code::kDiamond : code::kEmpty, 0);
            return;
        }
    }
    auto emptyAt = [&](int dir) {
        const int nx = x + kColumnStep[dir];
        const int ny = y + kRowStep[dir];
        return inside(nx, ny) && cells_[static_cast<std::size_t>(index(nx, ny))] == code::kEmpty;
    };
    // The turn towards its wall is tried first, then straight on. A bug facing right (2) tries up
    // (1), then right (2).
    const int first = bug ? (d + 3) % 4 : (d + 1) % 4;
    for (const int dir : {first, d}) {
        if (!emptyAt(dir)) continue;
        const int to = index(x + kColumnStep[dir], y + kRowStep[dir]);
        move(i, to, false);
        // move() brought the old code along; it is replaced directly, so the state just set for
        // the cell stays.
        cells_[static_cast<std::size_t>(to)] = codes[dir];
        event(codes[dir], i, to, moveAction(dir));
        return;
    }
    // With both ways blocked the creature turns away from its wall and stays for this tick: the
    // bug facing right now faces down (3).
    cells_[u] = codes[bug ? (d + 1) % 4 : (d + 3) % 4];
}

void Game::yamActs(int i) {
    const auto u = static_cast<std::size_t>(i);
    const int x = i % width_;
    const int y = i / width_;
    // A distance of exactly 1 means side by side, not diagonal. The yam stays put, and only the
    // player's cell explodes, leaving it empty after 4 ticks.
    if (playerColumn_ >= 0 && std::abs(playerColumn_ - x) + std::abs(playerRow_ - y) == 1) {
        const int p = index(playerColumn_, playerRow_);
        event(code::kPlayer, p, p, Action::Disappear);
        put(p, code::kExplosion);
        endsIn_[static_cast<std::size_t>(p)] = ticks_ + 4;
        playerColumn_ = playerRow_ = -1;
        loseWith(Outcome::LostBlownUp);
        return;
    }
    const int d = directionIn(kYamCodes, cells_[u]);
    const int nx = x + kColumnStep[d];
    const int ny = y + kRowStep[d];
    if (inside(nx, ny)) {
        const int to = index(nx, ny);
        const int v = cells_[static_cast<std::size_t>(to)];
        // Yams walk through empty cells and eat diamonds on their way; move() overwrites the
        // diamond, so its event is recorded first.
        if (v == code::kEmpty || v == code::kDiamond) {
            if (v == code::kDiamond) event(v, to, to, Action::Disappear);
            move(i, to, false);
            event(kYamCodes[d], i, to, moveAction(d));
            return;
        }
    }
    // A blocked yam spends the tick drawing a direction, which may be the blocked one again.
    cells_[u] = kYamCodes[drawDirection()];
}

void Game::amoebaActs(int i) {
    const int c = cells_[static_cast<std::size_t>(i)];
    // Each amoeba cell tries a single random side, so a blocked draw means no growth from it this
    // time. The new cell is marked by put() and does not grow on in the same scan.
    const int d = drawDirection();
    const int nx = i % width_ + kColumnStep[d];
    const int ny = i / width_ + kRowStep[d];
    if (!inside(nx, ny)) return;
    const int to = index(nx, ny);
    const int v = cells_[static_cast<std::size_t>(to)];
    if (v != code::kEmpty && v != code::kDirt) return;
    if (v == code::kDirt) event(v, to, to, Action::Disappear);
    put(to, c);
    event(c, to, to, Action::Appear);
}

}  // namespace play
