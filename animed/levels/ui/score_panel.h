#pragma once
#include <QList>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "animed/levels/core/level_set.h"

class LevelDocument;
namespace kit {
class Prompts;
}
class QLineEdit;
namespace kit {
class NumberField;
}

// A header field of the current level typed or stepped in its box becomes a step named
// "Set CAPTION"; the changes of one field in one typing session merge.
void pushHeaderField(LevelDocument& document, const QString& caption, int offset, bool wide, std::uint16_t before,
                     std::uint16_t after);

// The score panel: 15 number fields without range, in three columns of five,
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

    explicit ScorePanel(LevelDocument& document, QWidget* parent = nullptr);

    // Every box from its field; setting a box stores the same value back.
    void load(const levels::LevelHeader& header);
    kit::NumberField* box(int i) const { return fields_[static_cast<std::size_t>(i)]; }

    // A box's value into its field, as a step: 8-bit fields take the low 8 bits, 16-bit
    // fields the low 16; text that is not a whole number counts as 0.
    void storeBox(int i);

private:
    void headerChanged(int level, const QList<int>& offsets);

    LevelDocument& document_;
    std::array<kit::NumberField*, 15> fields_{};
    bool storing_ = false;  // a box's own value is being stored: the boxes are not loaded again
};

// The "Diamonds to collect" field of the current level: typing a whole number stores
// its low 8 bits as a step; anything else is an error.
class DiamondsField : public QObject {
    Q_OBJECT
public:
    DiamondsField(LevelDocument& document, kit::Prompts& prompts, QLineEdit* edit);
    // The field shows the current level's value.
    void load();
    // The typed text into the header.
    void store();

private:
    LevelDocument& document_;
    kit::Prompts& prompts_;
    QLineEdit* edit_;
    bool storing_ = false;
};
