/*
 * Finds the command named by the first argument, runs it with the rest and turns its result or
 * exception into an exit status. Commands and info readers add themselves to two lists through
 * Registrar objects built before main starts; main and info only read those lists. The info
 * command lives here and offers a file's bytes to each registered reader in turn until one returns
 * a summary. Exit status 2 means no command could be chosen; once a command runs, its own
 * failureStatus stands for errors.
 */
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/info_summary.h"
#include "kitconv/json_output.h"

namespace kitconv {

namespace {

// A function-local static is built on first use, so a Registrar in another source file can add to
// the list during static initialization, whichever file is initialized first.
std::vector<CommandInfo>& commands() {
    static std::vector<CommandInfo> list;
    return list;
}

// A reader's result tests false when the data is not its kind, and the search goes on; an
// exception ends the search. The summary function may be empty, and genericSummary then writes the
// text.
struct InfoKind {
    std::string kind;
    InfoReader reader;
    InfoSummary summary;
};

// The first reader to accept a file wins. The language sets no initialization order between source
// files, so a file that two readers accept would go to whichever registered first.
std::vector<InfoKind>& infoKinds() {
    static std::vector<InfoKind> list;
    return list;
}

constexpr const char* kInfoUsage = "usage: kitconv info FILE [--json]";

int info(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool json = false;
    for (const std::string& a : args) {
        // Matches the exact option first, since the next test catches everything that starts with
        // two dashes. The option may stand before or after the file.
        if (a == "--json") json = true;
        else if (a.rfind("--", 0) == 0) throw kit::Error("unknown option " + a + "; " + kInfoUsage);
        else files.push_back(a);
    }
    if (files.size() != 1) throw kit::Error(kInfoUsage);
    const std::string& file = files[0];
    const kit::Bytes data = kit::readFile(file);
    for (const InfoKind& k : infoKinds()) {
        if (auto summary = k.reader(data, file)) {
            if (json) printJson(std::cout, *summary);
            else std::cout << (k.summary ? k.summary(file, *summary) : genericSummary(file, k.kind, *summary)) << "\n";
            return 0;
        }
    }
    throw kit::Error(file + " is not a file kitconv knows");
}

// Kept out of the registered list, so usage shows it first and findCommand prefers it to a
// registered command of the same name.
const CommandInfo& infoCommand() {
    static const CommandInfo command{
        "info", "info FILE [--json]    what a kit file is and holds: a short summary, all of it with --json", info,
        "Without --json: what the file is, its counts and its sizes, in a few lines. With --json:\n"
        "everything the file holds, as JSON.\n"
        "FILE is one of these, told apart by their content:\n"
        "  an image library (.iml)\n"
        "  an animation map (.bam)\n"
        "  a native level map (.map), or the one level of a test run's test.tmp\n"
        "  a sprite sheet, or any other 8-bit bitmap the image library editor adds (.bmp)\n"
        "or a level file that \"kitconv levels\" reads, chosen by its extension as the level editor's\n"
        "open button chooses:\n"
        "  Amiga caves (.caves), Boulderoid and CaveToMap maps (.map), Supaplex (.dat),\n"
        "  BoulderDash 4 (.lev, .bd4) and Hollin (.bdpc)."};
    return command;
}

void usage(std::ostream& out) {
    out << "usage: kitconv COMMAND ARGS...\n"
           "       kitconv COMMAND --help   more about one command\n"
           "       kitconv --version        the kit's version\n"
           "commands:\n";
    out << "  " << infoCommand().usage << "\n";
    for (const auto& c : commands()) out << "  " << c.usage << "\n";
}

// The returned pointer points into the list and holds only while nothing more is registered;
// registration is over by the time main calls this.
const CommandInfo* findCommand(const std::string& name) {
    if (name == infoCommand().name) return &infoCommand();
    for (const auto& c : commands())
        if (c.name == name) return &c;
    return nullptr;
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

void commandHelp(const CommandInfo& c, std::ostream& out) {
    out << "usage: kitconv " << c.usage << "\n";
    if (!c.help.empty()) out << "\n" << c.help << (c.help.back() == '\n' ? "" : "\n");
}

}  // namespace

Registrar::Registrar(CommandInfo command) { commands().push_back(std::move(command)); }
Registrar::Registrar(std::string kind, InfoReader reader, InfoSummary summary) {
    infoKinds().push_back({std::move(kind), std::move(reader), std::move(summary)});
}

}  // namespace kitconv

int main(int argc, char** argv) {
    using namespace kitconv;
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (name == "--version") {
        std::cout << "kitconv " << KIT_VERSION << "\n";
        return 0;
    }
    if (isHelp(name) || name == "help") {
        // "kitconv help COMMAND" is "kitconv COMMAND --help".
        if (name == "help" && !args.empty()) {
            if (const CommandInfo* c = findCommand(args[0])) {
                commandHelp(*c, std::cout);
                return 0;
            }
            std::cerr << "kitconv: unknown command " << args[0] << "\n";
            usage(std::cerr);
            return 2;
        }
        usage(std::cout);
        return 0;
    }
    const CommandInfo* command = findCommand(name);
    if (!command) {
        std::cerr << "kitconv: unknown command " << name << "\n";
        usage(std::cerr);
        return 2;
    }
    // Only the first argument is looked at: "play --help" prints help, while a later --help is
    // passed on to the command.
    if (!args.empty() && isHelp(args[0])) {
        commandHelp(*command, std::cout);
        return 0;
    }
    // What saves killed part way in an earlier run left in the working folder goes.
    kit::removeStaleTemporaries(".");
    int status = 0;
    try {
        status = command->run(args);
    } catch (const std::exception& e) {
        std::cerr << kit::messageOf(e) << "\n";
        return command->failureStatus;
    } catch (...) {
        std::cerr << "kitconv " << name << " failed\n";
        return command->failureStatus;
    }
    // Output lost (a full disk, a closed pipe) must not pass for the command's answer.
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "kitconv: cannot write the output" << (errno ? std::string(": ") + std::strerror(errno) : "")
                  << "\n";
        return command->failureStatus;
    }
    return status;
}
