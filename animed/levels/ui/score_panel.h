#pragma once
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "animed/levels/core/level_set.h"

namespace kit {
class NumberField;
}

// The score panel (Panel4): 15 number fields without range, in three columns of five,
// each showing and editing one header field of the current level.
class ScorePanel : public QWidget {
    Q_OBJECT
public:
    struct Box {
        const char* name;  // the field's control name
        const char* caption;
        int offset;  // header byte
        bool wide;   // 16-bit field
    };
    static const std::array<Box, 15> kBoxes;

    // current: the header the boxes edit (the current level's, looked up at each change).
    ScorePanel(std::function<levels::LevelHeader&()> current, QWidget* parent = nullptr);

    // Every box from its field; setting a box stores the same value back.
    void load(const levels::LevelHeader& header);
    kit::NumberField* box(int i) const { return fields_[static_cast<std::size_t>(i)]; }

    // A box's value into its field: 8-bit fields take the low 8 bits, 16-bit fields the
    // low 16; text that is not a whole number counts as 0.
    void EditChange(int i);

    // Told after EditChange changed a field: the box and the field's value before and after.
    std::function<void(int box, std::uint16_t before, std::uint16_t after)> onChanged;

private:
    std::function<levels::LevelHeader&()> current_;
    std::array<kit::NumberField*, 15> fields_{};
};
