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
// Errors are thrown (kit::Error) and reported by main on stderr with the command's failure
// status, as is output that cannot be written.
using Command = std::function<int(const std::vector<std::string>& args)>;

struct CommandInfo {
    std::string name;
    std::string usage;  // one line for the help text: the syntax, then what it does
    Command run;
    std::string help = {};  // more lines for "kitconv NAME --help"; may be empty
    int failureStatus = 1;  // the exit status of a failure: one the command gives no other meaning
};

// Looks at a file's bytes; returns its JSON summary when the file is of its kind,
// nullopt when it is not; throws when it is of its kind but cannot be read.
using InfoReader =
    std::function<std::optional<nlohmann::ordered_json>(const kit::Bytes& data, const std::string& path)>;

// The few lines `kitconv info` prints without --json: what the file is, its counts and sizes,
// made from the reader's JSON; `file` is the name as given. A kind without one gets a line per
// top-level field (see info_summary.h).
using InfoSummary = std::function<std::string(const std::string& file, const nlohmann::ordered_json& info)>;

struct Registrar {
    Registrar(CommandInfo command);
    Registrar(std::string kind, InfoReader reader, InfoSummary summary = {});
};

}  // namespace kitconv
