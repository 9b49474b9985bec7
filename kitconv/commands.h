#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/core/bytes.h"

// kitconv's command table. Each *_cmd.cpp registers its commands and, for "info",
// a reader that recognises its kind of file by content.
namespace kitconv {

// Runs with the arguments after the command name; returns the exit status.
// Errors are thrown (kit::Error) and reported by main on stderr with status 1.
using Command = std::function<int(const std::vector<std::string>& args)>;

struct CommandInfo {
    std::string name;
    std::string usage;  // one line for the help text: the syntax, then what it does
    Command run;
    std::string help = {};  // more lines for "kitconv NAME --help"; may be empty
};

// Looks at a file's bytes; returns its JSON summary when the file is of its kind,
// nullopt when it is not; throws when it is of its kind but cannot be read.
using InfoReader =
    std::function<std::optional<nlohmann::ordered_json>(const kit::Bytes& data, const std::string& path)>;

struct Registrar {
    Registrar(CommandInfo command);
    Registrar(std::string kind, InfoReader reader);
};

}  // namespace kitconv
