// The Level menu's whole-level items against the set before.
#include <QAction>
#include <QMenuBar>
#include <QUndoStack>

#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_page_fixture.h"
#include "animed/levels/ui/whole_level_actions.h"

using namespace levels_test;

namespace {

// Comparing the encoded bytes of the whole set also catches a change to a level that the action
// should have left alone.
kit::Bytes written(const levels::LevelSet& set) {
    auto copy = std::make_unique<levels::LevelSet>(set);
    return levels::encodeLevelSet(*copy);
}

// Prepares two levels that differ in size, header and cells, so that a copy or an exchange which
// misses one of these parts shows up in the comparisons. Level 5 is left empty as a target that
// needs no question.
class WholeLevelTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        page->addEditingMenus(&bar, nullptr);
        // Level 3: 20 x 10, scores, a yam cell and cells; level 7: 12 x 6 with a wall.
        header(3).setWidth(20);
        header(3).setHeight(10);
        header(3).setU8(levels::field::keyScore, 44);
        header(3).setU8(levels::field::diamondsToCollect, 17);
        header(3).setYam(1, 2, 2, 13);
        set().cell(3, 19, 9) = 13;
        set().cell(3, 4, 4) = levels::kPlayer;
        header(3).setPlayer(4, 4);
        // The wall fills row 0 across all 12 columns, which makes level 7 non-empty, so pasting
        // onto it has to ask.
        header(7).setWidth(12);
        header(7).setHeight(6);
        for (int c = 0; c < 12; ++c) set().cell(7, c, 0) = 9;
        openWithLevel1(10, 10);
    }
    // ASSERT_NE returns from this helper only; after a missing action the calling test runs on,
    // with the failure recorded.
    void trigger(const char* name) {
        auto* a = bar.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Goes through the page's navigation one level at a time, so the page follows; at most one of
    // the two loops runs.
    void show(int n) {
        while (set().currentLevel() < n) page->navigation().goToNextLevel();
        while (set().currentLevel() > n) page->navigation().goToPreviousLevel();
    }
    QMenuBar bar;
};

TEST_F(WholeLevelTest, PasteLevelReplacesHeaderAndCellsAsOneStep) {
    auto* menu = bar.findChild<QMenu*>("Level1");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    // Checks the order as well as the presence of the items. "Level Size..." is not one of those
    // addWholeLevelItems adds, and it stands before them.
    EXPECT_EQ(items,
              QStringList({"Level Size...", "New Level...", "Copy Level", "Paste Level", "Exchange With Level..."}));

    show(3);
    trigger("CopyLevel1");
    show(5);  // empty: no question
    // Taken after the move to level 5 and before the paste, so it is exactly the state that undo
    // must bring back.
    const kit::Bytes before = written(set());
    trigger("PasteLevel1");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(set().level(5) == set().level(3));
    EXPECT_EQ(page->document().undoStack()->undoText(), "Paste Level");
    // 17 is the diamondsToCollect value given to level 3 and 20 its width, so these two lines show
    // that the page was refreshed along with the set.
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "17");
    EXPECT_EQ(page->statusText(1), "Level Width: 20");
    page->document().undoStack()->undo();
    EXPECT_EQ(written(set()), before);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "0");

    // Onto a level that holds something: only after a Yes.
    show(7);
    // A copy, not a reference, since the level in the set is about to be replaced.
    const levels::Level seven = set().level(7);
    // Answers are used up one per question: the first paste is refused and must change nothing,
    // the second is accepted.
    prompts.answers = {false, true};
    trigger("PasteLevel1");
    EXPECT_TRUE(set().level(7) == seven);
    trigger("PasteLevel1");
    EXPECT_EQ(prompts.messages(), QStringList({levels::pasteLevelQuestion(7), levels::pasteLevelQuestion(7)}));
    EXPECT_TRUE(set().level(7) == set().level(3));
    page->document().undoStack()->undo();
    EXPECT_TRUE(set().level(7) == seven);
}

TEST_F(WholeLevelTest, ExchangeSwapsTwoLevelsAsOneStep) {
    show(3);
    const kit::Bytes before = written(set());
    const levels::Level three = set().level(3), seven = set().level(7);
    // One entry per trigger: a cancelled prompt, the current level's own number, then a real
    // exchange.
    prompts.numbers = {std::nullopt, 3, 7};
    trigger("ExchangeWithLevel1");  // cancelled
    trigger("ExchangeWithLevel1");  // with itself
    // Neither the cancelled prompt nor the exchange with itself may leave an undo step.
    EXPECT_EQ(page->document().undoStack()->count(), 0);
    trigger("ExchangeWithLevel1");
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(prompts.asked[2].text, levels::exchangeQuestion(3));
    EXPECT_TRUE(set().level(3) == seven);
    EXPECT_TRUE(set().level(7) == three);
    // The contents move but the page stays on level 3, which now has level 7's width of 12.
    EXPECT_EQ(set().currentLevel(), 3);
    EXPECT_EQ(page->statusText(1), "Level Width: 12");
    EXPECT_EQ(page->document().undoStack()->count(), 1);
    EXPECT_EQ(page->document().undoStack()->undoText(), "Exchange With Level 7");
    page->document().undoStack()->undo();
    EXPECT_EQ(written(set()), before);
    page->document().undoStack()->redo();
    EXPECT_TRUE(set().level(7) == three);
}

}  // namespace
