#include <exception>
#include <iostream>
#include <map>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"

namespace kitconv {

namespace {

std::vector<CommandInfo>& commands() {
    static std::vector<CommandInfo> list;
    return list;
}

std::vector<std::pair<std::string, InfoReader>>& infoReaders() {
    static std::vector<std::pair<std::string, InfoReader>> list;
    return list;
}

int info(const std::vector<std::string>& args) {
    if (args.size() != 1) throw kit::Error("usage: kitconv info FILE");
    const kit::Bytes data = kit::readFile(args[0]);
    for (const auto& [kind, reader] : infoReaders()) {
        if (auto summary = reader(data, args[0])) {
            std::cout << summary->dump(2) << "\n";
            return 0;
        }
    }
    throw kit::Error(args[0] + " is not a file kitconv knows");
}

const CommandInfo& infoCommand() {
    static const CommandInfo command{
        "info", "info FILE             print a JSON summary of a kit file", info,
        "FILE is one of these, told apart by their content:\n"
        "  an image library (.iml)\n"
        "  an animation map (.bam)\n"
        "  a native level map (.map)\n"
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
Registrar::Registrar(std::string kind, InfoReader reader) {
    infoReaders().emplace_back(std::move(kind), std::move(reader));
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
    if (!args.empty() && isHelp(args[0])) {
        commandHelp(*command, std::cout);
        return 0;
    }
    // What saves killed part way in an earlier run left in the working folder goes.
    kit::removeStaleTemporaries(".");
    try {
        return command->run(args);
    } catch (const std::exception& e) {
        std::cerr << kit::messageOf(e) << "\n";
        return 1;
    }
}
