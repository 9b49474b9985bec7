/*
 * Drives NumberField with key, wheel and mouse events as well as direct calls, then checks the
 * value, the text and the signals that come out. Text is mostly typed into the inner line edit,
 * from where the spin box reads it again after each key. Each test builds its own fields, so the
 * tests share no state and can run in any order. They create widgets, so a QApplication has to
 * exist before they run.
 */
#include "common/ui/number_field.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <functional>

TEST(NumberField, TextThatIsNotAWholeNumberReadsAsTheMinimum) {
    struct Case {
        int min, max;
        bool unbounded;
        const char* typed;
        int expected;
    } cases[] = {
        {0, 64, false, "abc", 0}, {5, 64, false, "x1", 5},    {0, 64, false, "70", 64},   {0, 64, false, "12", 12},
        {0, 0, true, "zz", 0},    {0, 0, true, "-300", -300}, {-10, 10, false, "q", -10},
    };
    for (const auto& c : cases) {
        kit::NumberField f;
        if (c.unbounded) f.setUnbounded();
        else f.setRange(c.min, c.max);
        // One above the minimum differs from the expected value in each case, so a field that
        // ignored the typing would fail: for "x1" it starts at 6 and has to reach 5.
        f.setValue(c.min + 1);
        // With the old text selected, the first key replaces it; otherwise the typed characters
        // would join the digits already there.
        f.editor()->selectAll();
        QTest::keyClicks(f.editor(), c.typed);
        // No Enter is needed, because a spin box by default updates its value on every key. "-300"
        // reads as 0 after the lone minus, then as -3, -30 and -300.
        EXPECT_EQ(f.value(), c.expected) << c.typed;
    }
}

// A whole number too long for any machine word is still a number: it is held at the
// nearest end, not read as the minimum.
TEST(NumberField, AWholeNumberOfAnyLengthIsHeldAtTheNearestEnd) {
    struct Case {
        bool unbounded;
        const char* typed;
        // The last case ends in a letter: while only digits are there the field climbs to INT_MAX,
        // and the final "x" makes the text no number, so it drops to 0.
        int expected;
    } cases[] = {
        {false, "99999999999999999999", 255},     {false, "-99999999999999999999", 0},
        {true, "99999999999999999999", INT_MAX},  {true, "-99999999999999999999", INT_MIN},
        {true, "+99999999999999999999", INT_MAX}, {true, "9999999999999999999x", 0},
    };
    for (const auto& c : cases) {
        kit::NumberField f(0, 255);
        if (c.unbounded) f.setUnbounded();
        // 7 is not expected by any case, so the result has to come from the typed text.
        f.setValue(7);
        f.editor()->selectAll();
        QTest::keyClicks(f.editor(), c.typed);
        // textValue reads the text at this moment, while value is what the spin box stored after
        // the last key; the two have to agree.
        EXPECT_EQ(f.textValue(), c.expected) << c.typed;
        EXPECT_EQ(f.value(), c.expected) << c.typed;
    }
}

TEST(NumberField, ArrowsStepWithinTheRange) {
    kit::NumberField f(0, 8);
    f.setValue(8);
    // Wrapping is off by default in a spin box, so a step up from 8 stays at 8 and does not go
    // round to 0.
    f.stepUp();
    EXPECT_EQ(f.value(), 8);
    f.stepDown();
    EXPECT_EQ(f.value(), 7);
}

TEST(NumberField, ShowsPlainDigitsInEveryLocale) {
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Hindi, QLocale::India)}) {
        kit::NumberField unbounded;
        unbounded.setLocale(locale);
        // These numbers are long enough to need group separators in many locales. Text such as
        // "-1.234.567" is refused by toLongLong and would read back as 0 in a field without range.
        for (int v : {INT_MIN, -1234567, 123456789, INT_MAX}) {
            unbounded.setValue(v);
            EXPECT_EQ(unbounded.editor()->text(), QString::number(v)) << locale.name().toStdString();
            EXPECT_EQ(unbounded.textValue(), v);
        }
        kit::NumberField ranged(0, 800);
        ranged.setLocale(locale);
        ranged.setValue(800);
        EXPECT_EQ(ranged.editor()->text(), "800");
    }
}

namespace {

// A field shown in a window of its own.
struct ShownField {
    // The field is a child of the window before show is called, so it appears together with it.
    explicit ShownField(int minimum = 0, int maximum = 255) : field(minimum, maximum, &window) {
        field.setGeometry(10, 10, 62, field.sizeHint().height());
        window.resize(100, 60);
        window.show();
    }
    // Has to stay declared before the field: members are destroyed in reverse order, so the field
    // leaves its parent first and the window never tries to delete a member.
    QWidget window;
    kit::NumberField field;
};

// In the 62 wide field of ShownField this is the point (58, 3), close to the top right corner. A
// style that puts its arrows elsewhere would not get the click.
QPoint upArrow(const kit::NumberField& f) { return {f.width() - 4, 3}; }

}  // namespace

TEST(NumberField, HoldsAndClampsItsValue) {
    kit::NumberField f(3, 64);
    int changes = 0, last = -1;
    QObject::connect(&f, &kit::NumberField::valueChanged, [&](int v) { ++changes, last = v; });
    // A spin box starts at 0, and the range given to the constructor raises that to 3. This
    // happened before the listener was connected, so it is not counted.
    EXPECT_EQ(f.value(), 3);
    f.setValue(70);
    EXPECT_EQ(f.value(), 64);
    // 70 was already held at 64, so this sets the same value and sends no signal.
    f.setValue(64);
    EXPECT_EQ(changes, 1);
    // Narrowing the range moves the value from 64 to 8 and signals it like any other change.
    f.setRange(0, 8);
    EXPECT_EQ(f.value(), 8);
    EXPECT_EQ(last, 8);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(f.textValue(), 8);
    EXPECT_FALSE(f.isUnbounded());
    // Widening the range leaves the 8 alone, so the third change comes from INT_MIN below.
    f.setUnbounded();
    EXPECT_TRUE(f.isUnbounded());
    f.setValue(INT_MIN);
    EXPECT_EQ(f.value(), INT_MIN);
    EXPECT_EQ(f.editor()->text(), QString::number(INT_MIN));
    EXPECT_EQ(changes, 3);
}

TEST(NumberField, AKeyWheelOrClickStepsOnce) {
    const std::pair<const char*, std::function<void(kit::NumberField&)>> uses[] = {
        {"key", [](kit::NumberField& f) { QTest::keyClick(&f, Qt::Key_Up); }},
        {"wheel",
         [](kit::NumberField& f) {
             // An angle delta of 120 is one notch of an ordinary wheel, which makes one step.
             QWheelEvent wheel(QPointF(5, 5), f.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&f, &wheel);
         }},
        {"click", [](kit::NumberField& f) { QTest::mouseClick(&f, Qt::LeftButton, {}, upArrow(f)); }},
    };
    for (const auto& [name, use] : uses) {
        ShownField s;
        s.field.setValue(5);
        int changes = 0;
        QObject::connect(&s.field, &kit::NumberField::valueChanged, [&] { ++changes; });
        use(s.field);
        EXPECT_EQ(s.field.value(), 6) << name;
        EXPECT_EQ(changes, 1) << name;
        // The second use shows that the first left nothing behind, such as a button still held
        // down and repeating.
        use(s.field);
        EXPECT_EQ(s.field.value(), 7) << name;
        EXPECT_EQ(changes, 2) << name;
    }
}

TEST(NumberField, TabbingInSelectsTheTextAndLeavingAfterTypingFinishesEditing) {
    QWidget window;
    // Tab follows the order in which the widgets are created: before, field, after.
    auto* before = new QLineEdit(&window);
    auto* field = new kit::NumberField(0, 255, &window);
    auto* after = new QLineEdit(&window);
    field->setGeometry(0, 30, 62, field->sizeHint().height());
    after->move(0, 60);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus only moves as expected in an active window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setValue(42);
    int finished = 0, changes = 0;
    QObject::connect(field, &kit::NumberField::editingFinished, [&] { ++finished; });
    QObject::connect(field, &kit::NumberField::valueChanged, [&] { ++changes; });

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->editor()->selectedText(), "42");
    // Tabbing in selected "42", so the "1" replaces it and the value goes from 42 to 1 to 17.
    QTest::keyClicks(QApplication::focusWidget(), "17");
    EXPECT_EQ(field->value(), 17);
    EXPECT_EQ(changes, 2);  // "1", "17"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(finished, 1);
}

// A field that goes down while it is being edited says nothing more: its listeners are never
// called from a field half gone.
TEST(NumberField, AFieldDestroyedWhileEditedFinishesNothing) {
    QWidget window;
    auto* field = new kit::NumberField(0, 255, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int finished = 0;
    QObject::connect(field, &kit::NumberField::editingFinished, [&] { ++finished; });
    field->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    // The field still has the focus and a typed "7". Losing the focus normally finishes editing,
    // so a signal sent during destruction would raise the count. Deleting the field also takes it
    // out of the window's children, so it is not deleted twice.
    delete field;
    EXPECT_EQ(finished, 0);
}

TEST(NumberField, KeysTheSpinBoxLeavesReachTheParentOnce) {
    struct KeyCounter : QWidget {
        int returns = 0;
        void keyPressEvent(QKeyEvent* e) override {
            if (e->key() == Qt::Key_Return) ++returns;
        }
    } parent;
    auto* field = new kit::NumberField(0, 9, &parent);
    int finished = 0;
    QObject::connect(field, &kit::NumberField::editingFinished, [&] { ++finished; });
    // The spin box finishes editing on Return but leaves the event ignored, so Qt hands it on to
    // the parent: one press counts once on each side.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(parent.returns, 1);
    EXPECT_EQ(finished, 1);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(parent.returns, 2);
    EXPECT_EQ(finished, 2);
}

TEST(NumberField, IsASpinBoxToAssistiveToolsFromTheStart) {
    kit::NumberField f(0, 255);
    f.setAccessibleName("Count");
    f.setValue(40);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&f);
    // The interface is null if Qt finds none for the widget, and the lines below dereference it.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_EQ(a->text(QAccessible::Name), "Count");
    EXPECT_EQ(a->text(QAccessible::Value), "40");
    ASSERT_TRUE(a->valueInterface());
    EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 255);
    // Sets the value from the side of an assistive tool; the field itself has to follow.
    a->valueInterface()->setCurrentValue(7);
    EXPECT_EQ(f.value(), 7);
}
