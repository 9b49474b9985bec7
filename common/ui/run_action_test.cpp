/*
 * Checks through scripted prompts that a throwing action stops at the throw, reports false and
 * shows its exact text, while a successful one shows nothing.
 */
#include "common/ui/run_action.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/testing/scripted_prompts.h"

TEST(RunAction, AnErrorBecomesAnErrorBoxWithItsText) {
    kit::testing::ScriptedPrompts prompts;
    int steps = 0;
    bool ok = kit::runAction(prompts, [&] {
        ++steps;
        throw kit::Error("Not a valid Image Library File");
        ++steps;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(prompts.errors(), QStringList{"Not a valid Image Library File"});
    EXPECT_TRUE(kit::runAction(prompts, [] {}));
    // Still one prompt, the one from the failed action: success added none.
    EXPECT_EQ(prompts.asked.size(), 1u);
    // A NUL in the text does not cut it.
    kit::runAction(prompts, [] { throw kit::Error(std::string("a\0b", 3)); });
    EXPECT_EQ(prompts.errors().back(), QString::fromLatin1("a\0b", 3));
}
