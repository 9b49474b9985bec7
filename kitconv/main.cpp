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

void usage(std::ostream& out) {
    out << "usage: kitconv COMMAND ARGS...\n  info FILE    print a JSON summary of a kit file\n";
    for (const auto& c : commands()) out << "  " << c.usage << "\n";
}

}  // namespace

Registrar::Registrar(CommandInfo command) { commands().push_back(std::move(command)); }
Registrar::Registrar(std::string kind, InfoReader reader) { infoReaders().emplace_back(std::move(kind), std::move(reader)); }

}  // namespace kitconv

int main(int argc, char** argv) {
    using namespace kitconv;
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (name == "-h" || name == "--help" || name == "help") {
        usage(std::cout);
        return 0;
    }
    try {
        if (name == "info") return info(args);
        for (const auto& c : commands())
            if (c.name == name) return c.run(args);
        std::cerr << "kitconv: unknown command " << name << "\n";
        usage(std::cerr);
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
