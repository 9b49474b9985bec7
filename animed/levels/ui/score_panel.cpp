/*
 * Edits score, time and diamond fields of the current level's header, through a grid of number
 * boxes and through a single line edit. Both compare the typed value with the header byte or word
 * and hand a real difference to pushHeaderField(), which turns it into a command for the document.
 * The document's headerChanged signal brings changes made elsewhere back into the widgets. Filling
 * a widget fires its own change signal, so two things break the circle: equal values are dropped,
 * and storing_ blocks a reload during a store.
 */
#include "animed/levels/ui/score_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "animed/levels/ui/level_commands.h"
#include "animed/levels/ui/level_document.h"
#include "common/core/error.h"
#include "common/core/flag_scope.h"
#include "common/ui/number_field.h"
#include "common/ui/run_action.h"

namespace f = levels::field;

// The index decides both the slot in fields_ and the place in the grid, so moving an entry moves
// its box. Fields marked true take two header bytes, the others one.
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

void pushHeaderField(LevelDocument& document, const QString& caption, int offset, bool wide, std::uint16_t before,
                     std::uint16_t after) {
    // While the document is applying a change, widgets updated along the way must not record
    // further steps.
    if (document.applying()) return;
    levels::LevelChange change;
    change.level = document.currentLevel();
    // Low byte first, the high byte at offset + 1, and only bytes that differ are recorded. A wide
    // field going from 0x00FF to 0x0100 records both bytes; from 5 to 6 only the low one.
    for (int k = 0; k < (wide ? 2 : 1); ++k) {
        const auto b = static_cast<std::uint8_t>(before >> (8 * k)), a = static_cast<std::uint8_t>(after >> (8 * k));
        if (a != b) change.header.push_back({static_cast<std::uint16_t>(offset + k), b, a});
    }
    if (!change.empty())
        document.push(new levels::HeaderFieldCommand(document, caption, std::move(change), document.typingSession()));
}

ScorePanel::ScorePanel(LevelDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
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
        // Fills column by column: box 7 lands in column 1, row 2, with its label in grid column 2
        // and its field in grid column 3.
        const int column = i / 5, row = i % 5;
        grid->addWidget(label, row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
        fields_[static_cast<std::size_t>(i)] = field;
        connect(field, &kit::NumberField::textChanged, this, [this, i] { storeBox(i); });
        // Enter or leaving the field ends its typing session.
        connect(field, &kit::NumberField::editingFinished, this, [this] { document_.endTypingSession(); });
    }
    connect(&document_, &LevelDocument::headerChanged, this, &ScorePanel::headerChanged);
}

// The header must be the current level's. Each setValue() can come back through storeBox(), which
// compares with the document's current header and would store the values of any other level there.
void ScorePanel::load(const levels::LevelHeader& header) {
    for (int i = 0; i < 15; ++i) {
        const Box& b = kBoxes[static_cast<std::size_t>(i)];
        box(i)->setValue(b.wide ? header.u16(b.offset) : header.u8(b.offset));
    }
}

void ScorePanel::storeBox(int i) {
    const Box& b = kBoxes[static_cast<std::size_t>(i)];
    const int v = box(i)->textValue();
    const levels::LevelHeader& h = document_.currentHeader();
    const std::uint16_t before = b.wide ? h.u16(b.offset) : h.u8(b.offset);
    // Values wrap instead of being clamped: 300 in an 8-bit field becomes 44, and -1 becomes 255,
    // or 65535 in a wide one.
    const auto after = static_cast<std::uint16_t>(b.wide ? v & 0xffff : v & 0xff);
    if (after == before) return;
    // The push may report headerChanged at once; without the flag the boxes would be reloaded in
    // the middle of typing and a typed 300 would turn into 44.
    const kit::FlagScope storing(storing_);
    pushHeaderField(document_, b.caption, b.offset, b.wide, before, after);
}

void ScorePanel::headerChanged(int level, const QList<int>& offsets) {
    if (storing_ || level != document_.currentLevel()) return;
    // One matching offset is enough, since load() refills all boxes; the return keeps a change of
    // several bytes from loading them again.
    for (int offset : offsets)
        if (offset == levels::field::diamondsToCollect ||
            (offset >= levels::field::levelTime && offset < levels::field::reservedTail))
            return load(document_.currentHeader());
}

namespace {

// A whole number the way a user types one: optional sign, digits, blanks around.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // Base 10 is fixed, so "0x10" fails and "010" is ten. Text such as "1.5", or a number too
    // large for an int, fails as well.
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

// Same wording as the caption of the box for this field in the score panel, so the step has one
// name wherever it was typed.
const QString kDiamondsCaption = "Diamonds to Collect";

}  // namespace

// The line edit is the parent, so this object is deleted together with it.
DiamondsField::DiamondsField(LevelDocument& document, kit::Prompts& prompts, QLineEdit* edit)
    : QObject(edit), document_(document), prompts_(prompts), edit_(edit) {
    connect(edit_, &QLineEdit::textChanged, this, [this] { store(); });
    connect(edit_, &QLineEdit::editingFinished, this, [this] { document_.endTypingSession(); });
    connect(&document_, &LevelDocument::headerChanged, this, [this](int level, const QList<int>& offsets) {
        if (!storing_ && level == document_.currentLevel() && offsets.contains(levels::field::diamondsToCollect))
            load();
    });
}

// Setting the text can run store(), which finds the value unchanged and records nothing.
void DiamondsField::load() { edit_->setText(QString::number(document_.currentHeader().diamondsToCollect())); }

void DiamondsField::store() {
    kit::runAction(prompts_, [this] {
        const QString text = edit_->text();
        // An empty field is let through without an error, because clearing it is a normal stage of
        // typing a new number.
        if (text.isEmpty()) return;
        const auto v = wholeNumber(text);
        if (!v) throw kit::Error("\"" + text.toStdString() + "\" is not a whole number");
        const std::uint8_t before = document_.currentHeader().u8(levels::field::diamondsToCollect);
        // Keeps the low 8 bits: 256 stores 0 and -1 stores 255.
        const auto after = static_cast<std::uint8_t>(*v);
        if (after == before) return;
        const kit::FlagScope storing(storing_);
        pushHeaderField(document_, kDiamondsCaption, levels::field::diamondsToCollect, false, before, after);
    });
}
