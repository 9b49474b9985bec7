/*
 * Carries out the menu actions that touch a level as a whole. The editing ones read the current
 * level, ask what they need, work out the difference between before and after, and push it on the
 * document as a single undo command. A refusal, a cancelled prompt or an empty difference returns
 * before the push, so it leaves no step. Copying and pasting meet only in the clipboard bytes
 * under kLevelMimeType.
 */
#include "animed/levels/ui/whole_level_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <memory>

#include "animed/levels/core/level_transfer.h"
#include "animed/levels/ui/level_document.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace levels {

void addWholeLevelItems(QMenu* menu, LevelDocument& document, kit::Prompts& prompts, QObject* owner) {
    using Action = void (*)(LevelDocument&, kit::Prompts&);
    const auto item = [&](const QString& text, const char* name, Action action) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        // The connection outlives this call, so it holds the action by value, as a plain function
        // pointer. The document and the prompts are held by reference and must live as long as the
        // item can be triggered.
        QObject::connect(a, &QAction::triggered, owner, [&document, &prompts, action] {
            kit::runAction(prompts, [&] { action(document, prompts); });
        });
    };
    item("New Level...", "NewLevel1", newLevel);
    item("Copy Level", "CopyLevel1", [](LevelDocument& d, kit::Prompts&) { copyLevel(d); });
    item("Paste Level", "PasteLevel1", pasteLevel);
    item("Exchange With Level...", "ExchangeWithLevel1", exchangeWithLevel);
}

QString pasteLevelQuestion(int level) {
    return QString("Level %1 is not empty. Replace it with the copied level?").arg(level);
}

QString exchangeQuestion(int level) { return QString("Exchange level %1 with level (1 to 100):").arg(level); }

void copyLevel(const LevelDocument& document) {
    const LevelSet& set = document.levelSet();
    const kit::Bytes bytes = encodeLevel(set.level(set.currentLevel()));
    auto* data = new QMimeData;
    data->setData(kLevelMimeType,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void pasteLevel(LevelDocument& document, kit::Prompts& prompts) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard without a copied level makes the item do nothing, without a message.
    if (!data || !data->hasFormat(kLevelMimeType)) return;
    const QByteArray bytes = data->data(kLevelMimeType);
    const Level pasted = decodeLevel(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        "The clipboard");
    LevelSet& set = document.levelSet();
    const int n = set.currentLevel();
    // The difference is taken before the question, so pasting a level onto an identical one
    // neither asks nor adds a step.
    LevelChange change = diffLevels(n, set.level(n), pasted);
    if (change.empty()) return;
    if (!levelIsEmpty(set.level(n)) && !prompts.askYesNo(pasteLevelQuestion(n))) return;
    change.wholeLevel = true;
    document.push(new WholeLevelsCommand(document, "Paste Level", {std::move(change)}));
}

void exchangeWithLevel(LevelDocument& document, kit::Prompts& prompts) {
    LevelSet& set = document.levelSet();
    const int n = set.currentLevel();
    // The current level's number is the suggested value; accepting it unchanged counts as no
    // exchange and returns below.
    const auto other = prompts.askNumber(exchangeQuestion(n), 1, kLevelCount, n);
    if (!other || *other < 1 || *other > kLevelCount || *other == n) return;
    // Both differences are taken while the set is still untouched: `mine` turns level n into the
    // other, `theirs` the other into level n. Writing one level first would lose the contents the
    // second difference needs.
    LevelChange mine = diffLevels(n, set.level(n), set.level(*other));
    LevelChange theirs = diffLevels(*other, set.level(*other), set.level(n));
    if (mine.empty()) return;  // the two are the same already
    mine.wholeLevel = true;
    // The current level's change must come last, because WholeLevelsCommand sends only its last
    // change through the document.
    document.push(new WholeLevelsCommand(document, QString("Exchange With Level %1").arg(*other),
                                         {std::move(theirs), std::move(mine)}));
}

QString newLevelQuestion(int level) {
    return QString("Level %1 is not empty. Replace it with an empty level?").arg(level);
}

void newLevel(LevelDocument& document, kit::Prompts& prompts) {
    const int n = document.currentLevel();
    const Level& level = document.level(n);
    // The suggestion is clamped because the header may hold a size outside the range; a width of 0
    // is offered as 1.
    const auto width = prompts.askNumber("Width of the new level (1 to 64):", 1, kMaxWidth,
                                         std::clamp(level.header.width(), 1, kMaxWidth));
    if (!width) return;
    const auto height = prompts.askNumber("Height of the new level (1 to 32):", 1, kMaxHeight,
                                          std::clamp(level.header.height(), 1, kMaxHeight));
    if (!height) return;
    if (!levelIsEmpty(level) && !prompts.askYesNo(newLevelQuestion(n))) return;
    // Starting from a copy keeps the other header fields, such as scores; only the cells, the
    // width and the height are replaced.
    const auto fresh = std::make_unique<Level>(level);  // on the heap: it is large
    fresh->grid = LevelGrid{};
    fresh->header.setWidth(std::clamp(*width, 1, kMaxWidth));
    fresh->header.setHeight(std::clamp(*height, 1, kMaxHeight));
    LevelChange change = diffLevels(n, level, *fresh);
    if (change.empty()) return;
    change.wholeLevel = true;
    change.refit = true;
    document.push(new LevelEditCommand(document, "New Level", std::move(change)));
}

void clearLevel(LevelDocument& document, kit::Prompts& prompts) {
    const int n = document.currentLevel();
    const QString question = QString("Clear level %1? Every cell of it becomes empty.").arg(n);
    if (!prompts.askYesNo(question)) return;
    // Goes over the full grid, not just the level's width and height, so cells outside the visible
    // size are cleared too. The header has no entries in this change and stays as it is. An
    // already empty level still gets the question, but no step.
    const LevelGrid& grid = document.level(n).grid;
    LevelChange change;
    change.level = n;
    change.wholeLevel = true;
    for (int c = 0; c < kGridColumns; ++c)
        for (int r = 0; r < kGridRows; ++r)
            if (grid.at(c, r) != kEmpty)
                change.cells.push_back(
                    {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(r), grid.at(c, r), kEmpty});
    if (!change.empty()) document.push(new ClearLevelCommand(document, std::move(change)));
}

WholeLevelsCommand::WholeLevelsCommand(LevelDocument& document, const QString& text, std::vector<LevelChange> changes)
    : QUndoCommand(text), document_(document), changes_(std::move(changes)) {
    // A level of another size gets the tiles that fit it, as when it is shown.
    if (!changes_.empty()) changes_.back().refit = true;
}

// Undo and redo walk the changes in the same order. That works because each entry stores complete
// before and after values and an exchange's two changes name different levels, so neither depends
// on the other having been written.
void WholeLevelsCommand::apply(bool after) {
    LevelSet& set = document_.levelSet();
    // Written as i + 1 < size() because size() - 1 would wrap around to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < changes_.size(); ++i) {
        const LevelChange& c = changes_[i];
        for (const CellChange& x : c.cells) set.cell(c.level, x.column, x.row) = after ? x.after : x.before;
        for (const HeaderByteChange& b : c.header) set.header(c.level).setU8(b.offset, after ? b.after : b.before);
    }
    if (changes_.empty()) return;
    if (!after) document_.endTypingSession();
    document_.apply(changes_.back(), after);
}

}  // namespace levels
