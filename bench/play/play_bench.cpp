// One engine tick of a full 64 x 32 level of mixed objects (rocks and diamonds falling and
// rolling, bugs, ships and yams walking, amoeba growing, bombs and dynamite going off, the
// player walking), beside a plain copy of the level's cells in the same run. The window runs
// 8 ticks a second, so a tick must stay well under a millisecond: target at most 1000 us per
// tick (tick_us), whatever the ratio to the copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "play/core/game.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

std::unique_ptr<levels::Level> mixedLevel() {
    auto level = std::make_unique<levels::Level>();
    levels::LevelHeader& h = level->header;
    h.setWidth(levels::kMaxWidth);
    h.setHeight(levels::kMaxHeight);
    h.setPlayer(1, 1);
    h.setU8(levels::field::diamondsToCollect, 200);
    h.setU16(levels::field::magicTime, 60);
    h.setU16(levels::field::amoebaGrowth, 2);
    for (int p = 1; p <= 8; ++p)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 3; ++r) h.setYam(p, c, r, static_cast<std::uint8_t>((p + c + r) % 2 ? 4 : 0));
    // Empty and dirt most of all, then the objects that move.
    const int mix[] = {0, 0, 0, 0, 0, 1, 1, 1, 3, 3, 4, 4, 13, 12, 9, 5, 70, 88, 14, 11, 16, 20, 71, 73};
    std::uint32_t x = 12345;
    for (int c = 0; c < levels::kMaxWidth; ++c)
        for (int r = 0; r < levels::kMaxHeight; ++r) {
            x = x * 1103515245u + 12345u;
            const bool edge = c == 0 || r == 0 || c == levels::kMaxWidth - 1 || r == levels::kMaxHeight - 1;
            level->grid.at(c, r) = edge ? 6 : mix[(x >> 16) % std::size(mix)];
        }
    // The player in a corner behind steel, so that nothing ends the game during a round.
    level->grid.at(1, 1) = levels::kPlayer;
    for (const auto& [c, r] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) level->grid.at(c, r) = 225;
    return level;
}

void BM_EngineTick(benchmark::State& state) {
    const auto level = mixedLevel();
    const play::Game start(*level, 1);
    constexpr int kTicks = 32;  // per round, from the same start
    const play::Input walk[] = {play::Input::Right, play::Input::Down, play::Input::Left, play::Input::Up,
                                play::Input::Wait};
    std::vector<int> cells(static_cast<std::size_t>(start.width() * start.height()));
    std::vector<int> copy(cells.size());
    for (int r = 0; r < start.height(); ++r)
        for (int c = 0; c < start.width(); ++c)
            cells[static_cast<std::size_t>(r * start.width() + c)] = start.cell(c, r);

    double ticking = 0, copying = 0;
    std::int64_t ticks = 0, events = 0;
    for (auto _ : state) {
        play::Game game = start;
        auto t0 = Clock::now();
        for (int t = 0; t < kTicks; ++t) {
            game.tick(walk[t % std::size(walk)]);
            events += static_cast<std::int64_t>(game.lastEvents().size());
        }
        ticking += seconds(t0);
        if (game.outcome() != play::Outcome::Playing) state.SkipWithError("the game ended during a round");
        benchmark::DoNotOptimize(game.score());

        t0 = Clock::now();
        for (int t = 0; t < kTicks; ++t) {
            std::copy(cells.begin(), cells.end(), copy.begin());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        copying += seconds(t0);
        ticks += kTicks;
    }
    state.counters["tick_us"] = ticking / double(ticks) * 1e6;  // target: at most 1000
    state.counters["copy_us"] = copying / double(ticks) * 1e6;
    state.counters["ratio_to_copy"] = ticking / copying;
    state.counters["events_per_tick"] = double(events) / double(ticks);
}

}  // namespace

BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
