// kitconv play LEVELS N [--moves STRING] [--ticks N] [--json]: level N played by the game
// engine without a window, one letter of the move string per tick. Exit status: 0 won, 1 lost,
// 3 still playing, 2 for a bad file or argument (nothing is printed on standard output then).
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/level_number.h"
#include "play/core/game.h"
#include "play/core/play_files.h"

namespace {

using nlohmann::ordered_json;

// Starts with the command's name because it is printed both after "usage: kitconv " and as a line
// of the command list.
constexpr const char* kUsage =
    "play LEVELS N [--moves STRING] [--ticks N] [--json]   play level N of a native map (or test.tmp) by a move string";

constexpr const char* kHelp =
    "LEVELS is a native level map, or a test.tmp as the level page's test run writes it (its one\n"
    "level is level 1). The move string holds one letter per tick: L U R D move, l u r d grab,\n"
    ". waits, * drops dynamite. Without --ticks one tick runs per letter; with it exactly N ticks,\n"
    "waiting past the end of the string. Play stops at the end of the tick that wins or loses.\n"
    "Prints the outcome (won, lost: crushed, lost: blown up, lost: time or playing), the ticks run,\n"
    "the diamonds and emeralds collected, the score and the seconds left; --json prints them as one\n"
    "object with the final cells, rows from the top. The level number seeds the random choices.\n"
    "Exit status: 0 won, 1 lost, 3 still playing, 2 a bad file or argument.";

constexpr long kMostTicks = 1000000;

// --ticks N: decimal digits, 0 to kMostTicks.
long tickCount(const std::string& text) {
    long value = 0;
    // Seven characters are enough for kMostTicks and keep the value below 10,000,000, so it cannot
    // overflow a long. "1000001" passes here and is refused by the limit below; "00000010" is
    // refused for its length.
    bool ok = !text.empty() && text.size() <= 7;
    for (char c : text) {
        // Once false, ok stays false and no more digits are added; the minus sign of "-3" already
        // settles it.
        ok = ok && c >= '0' && c <= '9';
        if (ok) value = value * 10 + (c - '0');
    }
    if (!ok || value > kMostTicks)
        throw kit::Error("--ticks must be a number of ticks from 0 to " + std::to_string(kMostTicks) + ", not '" +
                         text + "'");
    return value;
}

// The level through the player's own reader; a test.tmp asked for another level than 1 is
// worded here in terms of the command's N.
levels::Level readLevel(const std::string& file, int n) {
    const kit::Bytes data = kit::readFile(file);
    if (levels::isTestLevel(data) && n != 1)
        throw kit::Error(file + " holds one level, so N must be 1, not " + std::to_string(n));
    return play::readLevel(data, file, n);
}

void print(const play::Game& game, bool json) {
    if (!json) {
        std::cout << "outcome: " << play::outcomeText(game.outcome()) << "\n"
                  << "ticks: " << game.ticks() << "\n"
                  << "collected: " << game.collected() << "\n"
                  << "score: " << game.score() << "\n"
                  << "time left: " << game.timeLeftSeconds() << "\n";
        return;
    }
    // The outer array holds rows and the inner ones columns, while game.cell takes the column
    // first.
    ordered_json cells = ordered_json::array();
    for (int r = 0; r < game.height(); ++r) {
        ordered_json row = ordered_json::array();
        for (int c = 0; c < game.width(); ++c) row.push_back(game.cell(c, r));
        cells.push_back(row);
    }
    // An ordered_json keeps its keys in the order written here, and the tests compare the dumped
    // text, so moving a key changes the output.
    const ordered_json out{{"outcome", play::outcomeText(game.outcome())},
                           {"ticks", game.ticks()},
                           {"collected", game.collected()},
                           {"score", game.score()},
                           {"time_left", game.timeLeftSeconds()},
                           {"cells", cells}};
    std::cout << out.dump() << "\n";
}

int runPlay(const std::vector<std::string>& args) {
    std::unique_ptr<play::Game> game;
    std::vector<play::Input> moves;
    // -1 means --ticks was not given. tickCount never returns a negative number, so an explicit 0
    // stays distinct and runs no tick.
    long ticks = -1;
    bool json = false;
    try {
        std::vector<std::string> plain;
        // Kept apart from moves because --moves "" is a valid choice that also leaves the vector
        // empty.
        bool movesGiven = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--json") {
                json = true;
            } else if (a == "--moves" || a == "--ticks") {
                if (i + 1 >= args.size()) throw kit::Error(a + " needs a value; usage: kitconv " + kUsage);
                // The next argument is taken whatever it looks like, so "--ticks -3" gets
                // tickCount's message and not the one for an unknown option.
                const std::string& value = args[++i];
                if (a == "--moves") {
                    moves = play::parseMoves(value);
                    movesGiven = true;
                } else {
                    ticks = tickCount(value);
                }
            } else if (a.rfind("--", 0) == 0) {
                throw kit::Error("unknown option " + a + "; usage: kitconv " + kUsage);
            } else {
                plain.push_back(a);
            }
        }
        if (plain.size() != 2 || (!movesGiven && ticks < 0)) throw kit::Error(std::string("usage: kitconv ") + kUsage);
        const int n = kitconv::levelNumber(plain[1]);
        // The file is read only after the arguments have been checked, so a bad move string is
        // reported even when the file is missing too.
        game = std::make_unique<play::Game>(readLevel(plain[0], n), n);
    } catch (const std::exception& e) {
        // Nothing has been printed on standard output yet, which lets a caller tell a refused run
        // from a played one.
        std::cerr << kit::messageOf(e) << "\n";
        return 2;
    }

    const std::size_t count = ticks < 0 ? moves.size() : static_cast<std::size_t>(ticks);
    // The outcome is tested before each tick, so the tick that wins or loses is the last one run.
    // With moves "R" and --ticks 3 the inputs are R, Wait, Wait; with --ticks 1 and "RRR" only the
    // first R is used.
    for (std::size_t t = 0; t < count && game->outcome() == play::Outcome::Playing; ++t)
        game->tick(t < moves.size() ? moves[t] : play::Input::Wait);
    print(*game, json);
    switch (game->outcome()) {
        case play::Outcome::Won: return 0;
        case play::Outcome::Playing: return 3;
        default: return 1;
    }
}

// The final 2 is the failure status main uses if playing or printing throws or the output cannot
// be written. Status 1 would read as a lost game.
const kitconv::Registrar registerPlay({"play", kUsage, runPlay, kHelp, 2});

}  // namespace
