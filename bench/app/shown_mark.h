#pragma once
// The moment a probe's window is shown and the first events after showing it are handled,
// written to standard output as "shown NANOSECONDS" on the steady clock; then the event loop
// ends. On Linux that clock is CLOCK_MONOTONIC, the same in every process, so the benchmark
// reads it beside the moment it started the probe.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

inline void markShownThenQuit() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("shown %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
