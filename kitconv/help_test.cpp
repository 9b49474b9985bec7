// kitconv's own usage: --help, COMMAND --help, and a command it does not know.
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

using kitconv::testing::run;

// The three spellings must give the same list, on standard output and with status 0, because help
// was asked for.
TEST(KitconvHelp, HelpGoesToStandardOutputAndSucceeds) {
    for (const char* line : {"--help", "-h", "help"}) {
        const auto r = run(line);
        EXPECT_EQ(r.status, 0) << line;
        EXPECT_TRUE(r.err.empty()) << line << ": " << r.err;
        // rfind with position 0 only matches at the start, so nothing may be printed before the
        // usage line.
        EXPECT_EQ(r.out.rfind("usage: kitconv COMMAND ARGS...\n", 0), 0u) << line << ": " << r.out;
        // The newline and two spaces tie each match to the start of a line in the list, so a
        // mention inside another command's text does not count.
        for (const char* command : {"\n  info FILE", "\n  levels IN OUT.map", "\n  sheet SHEET.bmp OUT.iml",
                                    "\n  v4 OBJ OUT.bmp", "\n  v6 GFX OUT.bmp", "\n  play LEVELS N"})
            EXPECT_NE(r.out.find(command), std::string::npos) << line << " lacks" << command;
    }
}

TEST(KitconvHelp, CommandHelpShowsThatCommandOnly) {
    struct Case {
        const char* line;
        const char* first;
    };
    // Help can be asked for before or after the command name, and an argument after --help is
    // ignored.
    for (const Case& c :
         {Case{"info --help", "usage: kitconv info FILE"}, Case{"levels --help", "usage: kitconv levels IN OUT.map"},
          Case{"sheet -h", "usage: kitconv sheet SHEET.bmp OUT.iml"}, Case{"help v6", "usage: kitconv v6 GFX"},
          Case{"v4 --help extra", "usage: kitconv v4 OBJ OUT.bmp"}}) {
        const auto r = run(c.line);
        EXPECT_EQ(r.status, 0) << c.line << ": " << r.all();
        EXPECT_EQ(r.out.rfind(c.first, 0), 0u) << c.line << ": " << r.out;
        // "commands:" heads the full list, which must not follow the help of a single command.
        EXPECT_EQ(r.out.find("commands:"), std::string::npos) << c.line;
    }
}

TEST(KitconvHelp, WrongCommandPrintsUsageOnStandardErrorWithStatus2) {
    // No command, an unknown one, help for an unknown one, and an option that is none: each is an
    // error, so the usage goes to standard error.
    for (const char* line : {"", "convert a b", "help convert", "--info"}) {
        const auto r = run(line);
        EXPECT_EQ(r.status, 2) << "'" << line << "'";
        EXPECT_TRUE(r.out.empty()) << line;
        EXPECT_NE(r.err.find("usage: kitconv COMMAND ARGS..."), std::string::npos) << line << ": " << r.err;
    }
    EXPECT_NE(run("convert a b").err.find("kitconv: unknown command convert"), std::string::npos);
}
