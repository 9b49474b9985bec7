// Each man page against its program's own --help: the same options, and the arguments the
// program takes named in the page's synopsis. kitconv's page covers every command's options.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/testing/temp_dir.h"

// POSIX leaves this declaration to the program. output() copies the variables from it into the
// child's environment.
extern char** environ;

namespace {

// What the program prints on standard output (Qt's programs on the offscreen platform). The
// arguments are passed as they are, no shell.
std::string output(const std::string& program, const std::string& args) {
    // The output goes to a file in a scratch folder instead of a pipe, so waiting for the program
    // first and reading afterwards cannot stall on a full pipe.
    kit::testing::TempDir dir;
    const std::string outFile = (dir / "out.txt").string();
    std::vector<std::string> argv{program};
    std::istringstream words(args);
    // Words are split at white space: "check --help" becomes two arguments, and an argument with a
    // space inside cannot be passed this way.
    for (std::string w; words >> w;) argv.push_back(w);
    // posix_spawn wants char pointers ended by a null pointer. They point into the strings of
    // argv, so argv must not change from here until the spawn.
    std::vector<char*> cargv;
    cargv.reserve(argv.size() + 1);
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    // The platform setting is put in first and an inherited one is skipped below, so the child
    // sees the name once, with this value.
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> cenv;
    cenv.reserve(env.size() + 1);
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is dropped, so a warning that mentions an option cannot slip into the
    // compared text.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    std::string out;
    // posix_spawn returns 0 on success and searches no PATH. If it fails, the text stays empty and
    // the callers' first assertion on the help stops the test.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, cargv.data(), cenv.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        const kit::Bytes bytes = dir.read("out.txt");
        out.assign(bytes.begin(), bytes.end());
    }
    posix_spawn_file_actions_destroy(&actions);
    return out;
}

// The page as plain text: font changes dropped, "\-" as "-".
std::string manText(const std::string& name) {
    std::ifstream in(std::string(KIT_MAN_DIR) + "/" + name + ".1");
    std::stringstream page;
    page << in.rdbuf();
    // Font changes go first because optionsIn() wants a blank, bracket, bar or comma right before
    // the dash: "\fB\-\-help\fR" becomes "\-\-help" here and "--help" in the next step.
    std::string text = std::regex_replace(page.str(), std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// "-h", "--help", "--unknown" (of --unknown=keep): every option named in a text.
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> out;
    // The first group is the character before the option, the second the option itself. A dash
    // inside a word such as "level-map" therefore does not count, nor does a number such as "-1".
    const std::regex option(R"((^|[\s\[|(,])(--?[A-Za-z][A-Za-z0-9-]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) out.insert((*it)[2]);
    return out;
}

// The text from a heading up to the next one, or empty if the page lacks it. For the last section
// find() gives npos, and substr() cuts the oversized length at the end of the page.
std::string section(const std::string& page, const std::string& name) {
    const auto start = page.find(".SH " + name);
    if (start == std::string::npos) return {};
    return page.substr(start, page.find("\n.SH ", start + 1) - start);
}

}  // namespace

TEST(ManPages, TheWindowProgramsPagesNameTheOptionsAndArgumentsOfTheirHelp) {
    const struct {
        const char* name;
        const char* path;
    } programs[] = {{"animed", ANIMED_PATH},
                    {"spriteedit", SPRITEEDIT_PATH},
                    {"v4import", V4IMPORT_PATH},
                    {"v6import", V6IMPORT_PATH},
                    {"kitplay", KITPLAY_PATH}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string help = output(p.path, "--help");
        ASSERT_NE(help.find("Options:"), std::string::npos) << help;
        const std::string page = manText(p.name);
        // The sets must be equal, so an option fails the test whether it is missing from the page
        // or from the help.
        EXPECT_EQ(optionsIn(section(page, "OPTIONS")), optionsIn(help));

        // Each argument of the help's "Arguments:" list appears in the synopsis and is described.
        const std::string arguments = help.substr(help.find("Arguments:"));
        // An argument's line is indented by exactly two spaces and starts with a capital, as in "
        // LEVELS.map "; option lines start with a dash and do not match.
        const std::regex argument(R"(\n  ([A-Z][A-Za-z.]*) )");
        int seen = 0;
        for (std::sregex_iterator it(arguments.begin(), arguments.end(), argument), end; it != end; ++it, ++seen) {
            const std::string name = (*it)[1];
            EXPECT_NE(section(page, "SYNOPSIS").find("[ " + name + " ]"), std::string::npos) << name;
            EXPECT_NE(section(page, "OPTIONS").find(".I " + name + "\n"), std::string::npos) << name;
        }
        // Without this, a help layout the pattern no longer matches would pass with nothing
        // checked.
        EXPECT_GT(seen, 0) << help;
    }
}

TEST(ManPages, KitconvsPageNamesTheOptionsOfEveryCommand) {
    const std::string help = output(KITCONV_PATH, "--help");
    std::set<std::string> options = optionsIn(help);
    // Command lines are told from option lines by the lower-case letter after the two spaces.
    const std::regex command(R"(\n  ([a-z][a-z0-9-]*) )");
    std::set<std::string> commands;
    for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it) commands.insert((*it)[1]);
    // A floor for the count, so that a changed help layout cannot leave the loop below with few or
    // no commands to check.
    ASSERT_GE(commands.size(), 10u) << help;
    const std::string page = manText("kitconv");
    for (const std::string& c : commands) {
        for (const std::string& o : optionsIn(output(KITCONV_PATH, c + " --help"))) options.insert(o);
        EXPECT_NE(section(page, "COMMANDS").find(".BI \"" + c + " "), std::string::npos) << c << " has no entry";
    }
    // The whole page is read here, since options may stand in the entries of the commands as well
    // as in a section of their own.
    EXPECT_EQ(optionsIn(page), options);

    // Every exit status `check --help` gives is in the page, at check and under EXIT STATUS.
    const std::string checkHelp = output(KITCONV_PATH, "check --help");
    const std::string statuses = checkHelp.substr(checkHelp.find("Exit status:"));
    const std::string entries = section(page, "COMMANDS");
    // The entry of check runs from its own .BI line to the next .TP, so a status described under
    // another command does not count.
    const std::string checkEntry = entries.substr(entries.find(".BI \"check "));
    const std::string checkStatuses = checkEntry.substr(0, checkEntry.find("\n.TP"));
    int seen = 0;
    // One digit with a blank, comma or colon before it and a blank after it; the 0 of "10 " does
    // not match.
    const std::regex status(R"([ ,:]([0-9]) )");
    for (std::sregex_iterator it(statuses.begin(), statuses.end(), status), end; it != end; ++it, ++seen) {
        const std::string digit = (*it)[1];
        EXPECT_NE(checkStatuses.find(" " + digit + " when"), std::string::npos) << digit;
        EXPECT_NE(section(page, "EXIT STATUS").find(".B " + digit + "\n"), std::string::npos) << digit;
    }
    EXPECT_EQ(seen, 3) << statuses;
}
