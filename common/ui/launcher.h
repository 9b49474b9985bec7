#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace kit {

// Starts outside programs. The program and its arguments are passed as they are,
// never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;

    struct Request {
        QString program;  // a path, or a name looked up on the search path
        QStringList arguments;
        QString folder;     // working folder of the program; empty: ours
        bool wait = false;  // block until it ends (the event loop keeps running)
    };
    // nullopt when started (and, with wait, ended); otherwise the reason it could not start.
    virtual std::optional<QString> start(const Request& request) = 0;
};

// QProcess-based launcher. With wait, a local event loop runs until the program ends,
// so windows keep repainting; callers keep input from their window for that time.
class ProcessLauncher : public Launcher {
public:
    std::optional<QString> start(const Request& request) override;
};

}  // namespace kit
