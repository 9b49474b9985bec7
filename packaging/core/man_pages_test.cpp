// Each man page against its program's own --help: the same options, and the arguments the
// program takes named in the page's synopsis. kitconv's page covers every command's options.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the program prints on standard output (Qt's programs on the offscreen platform).
std::string output(const std::string& program, const std::string& args) {
    const std::string command = "QT_QPA_PLATFORM=offscreen '" + program + "' " + args + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

// The page as plain text: font changes dropped, "\-" as "-".
std::string manText(const std::string& name) {
    std::ifstream in(std::string(KIT_MAN_DIR) + "/" + name + ".1");
    std::stringstream page;
    page << in.rdbuf();
    std::string text = std::regex_replace(page.str(), std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// "-h", "--help", "--unknown" (of --unknown=keep): every option named in a text.
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> out;
    const std::regex option(R"((^|[\s\[|(,])(--?[A-Za-z][A-Za-z0-9-]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) out.insert((*it)[2]);
    return out;
}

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
                    {"v6import", V6IMPORT_PATH}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string help = output(p.path, "--help");
        ASSERT_NE(help.find("Options:"), std::string::npos) << help;
        const std::string page = manText(p.name);
        EXPECT_EQ(optionsIn(section(page, "OPTIONS")), optionsIn(help));

        // Each argument of the help's "Arguments:" list appears in the synopsis and is described.
        const std::string arguments = help.substr(help.find("Arguments:"));
        const std::regex argument(R"(\n  ([A-Z][A-Za-z.]*) )");
        int seen = 0;
        for (std::sregex_iterator it(arguments.begin(), arguments.end(), argument), end; it != end; ++it, ++seen) {
            const std::string name = (*it)[1];
            EXPECT_NE(section(page, "SYNOPSIS").find("[ " + name + " ]"), std::string::npos) << name;
            EXPECT_NE(section(page, "OPTIONS").find(".I " + name + "\n"), std::string::npos) << name;
        }
        EXPECT_GT(seen, 0) << help;
    }
}

TEST(ManPages, KitconvsPageNamesTheOptionsOfEveryCommand) {
    const std::string help = output(KITCONV_PATH, "--help");
    std::set<std::string> options = optionsIn(help);
    const std::regex command(R"(\n  ([a-z][a-z0-9-]*) )");
    std::set<std::string> commands;
    for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it) commands.insert((*it)[1]);
    ASSERT_GE(commands.size(), 10u) << help;
    const std::string page = manText("kitconv");
    for (const std::string& c : commands) {
        for (const std::string& o : optionsIn(output(KITCONV_PATH, c + " --help"))) options.insert(o);
        EXPECT_NE(section(page, "COMMANDS").find(".BI \"" + c + " "), std::string::npos) << c << " has no entry";
    }
    EXPECT_EQ(optionsIn(page), options);

    // Every exit status `check --help` gives is in the page, at check and under EXIT STATUS.
    const std::string checkHelp = output(KITCONV_PATH, "check --help");
    const std::string statuses = checkHelp.substr(checkHelp.find("Exit status:"));
    const std::string entries = section(page, "COMMANDS");
    const std::string checkEntry = entries.substr(entries.find(".BI \"check "));
    const std::string checkStatuses = checkEntry.substr(0, checkEntry.find("\n.TP"));
    int seen = 0;
    const std::regex status(R"([ ,:]([0-9]) )");
    for (std::sregex_iterator it(statuses.begin(), statuses.end(), status), end; it != end; ++it, ++seen) {
        const std::string digit = (*it)[1];
        EXPECT_NE(checkStatuses.find(" " + digit + " when"), std::string::npos) << digit;
        EXPECT_NE(section(page, "EXIT STATUS").find(".B " + digit + "\n"), std::string::npos) << digit;
    }
    EXPECT_EQ(seen, 3) << statuses;
}
