#pragma once
#include <functional>
#include <string>
#include <vector>

// How a foreign level reader talks to whoever runs it: the window answers through its
// message boxes and progress panel, kitconv on the terminal, tests from a script.
namespace importers {

struct ImportHooks {
    // The unknown-code question; `shown` is the code as the reader words it. True is Yes
    // ("Exit"). Without an answer the reader takes No.
    std::function<bool(const std::string& shown)> askUnknown;
    // The progress panel: shown at the start (the gauge set to 0 when asked), the gauge moved
    // on by a step (it stops at 100), hidden at the end, also when the reader fails.
    std::function<void(bool resetGauge)> showProgress;
    std::function<void(int step)> advance;
    std::function<void()> hideProgress;
};

struct ImportResult {
    // The user answered Yes to the unknown-code question. For the caves reader that means the
    // window closes once the reader is done; the other readers stopped reading there.
    bool stopped = false;
    // Levels (1..) that the file made larger than 64 x 32; only their top left part was kept.
    std::vector<int> clippedLevels;
};

// The one message after an import that clipped levels: "t.caves: level 3 was larger than
// 64 x 32; only its first 64 columns and 32 rows were kept" (or "levels 2, 5 were ...").
std::string clippedLevelsText(const std::string& name, const std::vector<int>& levels);

namespace detail {

// Shows the progress panel for the lifetime of a read and asks the questions.
class ReaderSession {
public:
    ReaderSession(const ImportHooks& hooks, bool resetGauge) : hooks_(hooks) {
        if (hooks_.showProgress) hooks_.showProgress(resetGauge);
    }
    ~ReaderSession() {
        if (hooks_.hideProgress) hooks_.hideProgress();
    }
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    bool ask(const std::string& shown) const { return hooks_.askUnknown && hooks_.askUnknown(shown); }
    void advance(int step) const {
        if (hooks_.advance) hooks_.advance(step);
    }

private:
    const ImportHooks& hooks_;
};

}  // namespace detail
}  // namespace importers
