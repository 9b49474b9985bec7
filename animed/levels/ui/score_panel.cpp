/*
 * Ties a table of header fields to a grid of number fields; one table row drives the layout,
 * loading and storing of its box. An edit runs from the box's textChanged to EditChange, which
 * writes into the header that the callback returns at that moment. Loading sets off the same path,
 * so the level being loaded must already be the current one, or its values would be written into
 * another level's header.
 */
#include "animed/levels/ui/score_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "common/ui/number_field.h"

namespace f = levels::field;

// A row's position is the box number passed to box, EditChange and onChanged, so reordering rows
// changes those numbers as well as the layout.
const std::array<ScorePanel::Box, 15> ScorePanel::kBoxes{{
    {"KeyEdit", "Key Score", f::keyScore, false},
    {"TimeEdit", "TimeScore", f::timeScore, false},
    {"EmeraldEdit", "Emerald Score", f::emeraldScore, false},
    {"DiamondEdit", "Diamond Score", f::diamondScore, false},
    {"NutEdit", "Nut Score", f::nutScore, false},
    {"YamEdit", "Yam Score", f::yamScore, false},
    {"BugEdit", "Bug Score", f::bugScore, false},
    {"ShipEdit", "Ship Score", f::shipScore, false},
    {"RobotEdit", "Robot Score", f::robotScore, false},
    {"DynamiteEdit", "Dynamite Score", f::dynamiteScore, false},
    {"LevelTimeEdit", "Level Time", f::levelTime, false},
    {"MagicTimeEdit", "Magic Time", f::magicTime, true},
    {"AmoebaEdit", "Amoeba Growth", f::amoebaGrowth, true},
    {"WheelEdit", "WheelTime", f::wheelTime, true},
    {"CollectEdit", "Diamonds to Collect", f::diamondsToCollect, false},
}};

ScorePanel::ScorePanel(std::function<levels::LevelHeader&()> current, QWidget* parent)
    : QWidget(parent), current_(std::move(current)) {
    setObjectName("Panel4");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < 15; ++i) {
        const Box& b = kBoxes[static_cast<std::size_t>(i)];
        auto* field = new kit::NumberField(this);
        field->setObjectName(b.name);
        field->setMinimumWidth(70);
        auto* label = new QLabel(b.caption, this);
        label->setBuddy(field);
        // Columns fill downwards: box 7 gets column 1 and row 2, with its label in grid column 2
        // and its field in grid column 3.
        const int column = i / 5, row = i % 5;
        grid->addWidget(label, row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
        fields_[static_cast<std::size_t>(i)] = field;
        connect(field, &kit::NumberField::textChanged, this, [this, i] { EditChange(i); });
    }
}

void ScorePanel::load(const levels::LevelHeader& header) {
    for (int i = 0; i < 15; ++i) {
        const Box& b = kBoxes[static_cast<std::size_t>(i)];
        box(i)->setValue(b.wide ? header.u16(b.offset) : header.u8(b.offset));
    }
}

// The field is read back after the write, so both reported values are stored ones: typing 300 into
// an 8-bit box stores 44, and if 44 was there before, onChanged is not called.
void ScorePanel::EditChange(int i) {
    const Box& b = kBoxes[static_cast<std::size_t>(i)];
    const int v = box(i)->textValue();
    levels::LevelHeader& h = current_();
    const std::uint16_t before = b.wide ? h.u16(b.offset) : h.u8(b.offset);
    if (b.wide) h.setU16(b.offset, static_cast<std::uint16_t>(v));
    else h.setU8(b.offset, static_cast<std::uint8_t>(v));
    const std::uint16_t after = b.wide ? h.u16(b.offset) : h.u8(b.offset);
    if (after != before && onChanged) onChanged(i, before, after);
}
