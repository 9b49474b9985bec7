#include "common/ui/number_field.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <climits>

TEST(NumberField, TextThatIsNotAWholeNumberReadsAsTheMinimum) {
    struct Case {
        int min, max;
        bool unbounded;
        const char* typed;
        int expected;
    } cases[] = {
        {0, 64, false, "abc", 0}, {5, 64, false, "x1", 5}, {0, 64, false, "70", 64},
        {0, 64, false, "12", 12}, {0, 0, true, "zz", 0},   {0, 0, true, "-300", -300},
    };
    for (const auto& c : cases) {
        kit::NumberField f;
        if (c.unbounded) f.setUnbounded();
        else f.setRange(c.min, c.max);
        f.setValue(c.min + 1);
        f.editor()->selectAll();
        QTest::keyClicks(f.editor(), c.typed);
        EXPECT_EQ(f.value(), c.expected) << c.typed;
    }
}

TEST(NumberField, ArrowsStepWithinTheRange) {
    kit::NumberField f(0, 8);
    f.setValue(8);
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
