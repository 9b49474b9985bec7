/*
 * Copies, pastes and exchanges whole levels. Copying puts the encoded current level on the
 * clipboard under its own MIME type; pasting decodes it and takes the difference from the current
 * level, and an exchange takes one difference for each of the two levels. Neither writes to the
 * set itself: pushing a WholeLevelsCommand runs its redo() at once, and that does the writing.
 */
#include "animed/levels/ui/whole_level_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

#include "animed/levels/core/level_transfer.h"
#include "animed/levels/ui/level_page.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace levels {

void addWholeLevelItems(QMenu* menu, LevelPage& page) {
    const auto item = [&](const QString& text, const char* name, void (*action)(LevelPage&)) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        // The page is the connection's context, so the connection ends with it. action is captured
        // by value because item's parameters are gone by the time the menu is used.
        QObject::connect(a, &QAction::triggered, &page,
                         [&page, action] { kit::runAction(page.prompts(), [&] { action(page); }); });
    };
    // CopyLevel takes a const page, so its address does not fit the function pointer type and a
    // lambda stands between.
    item("Copy Level", "CopyLevel1", [](LevelPage& p) { CopyLevel(p); });
    item("Paste Level", "PasteLevel1", PasteLevel);
    item("Exchange With Level...", "ExchangeWithLevel1", ExchangeWithLevel);
}

QString pasteLevelQuestion(int level) {
    return QString("Level %1 is not empty. Replace it with the copied level?").arg(level);
}

QString exchangeQuestion(int level) { return QString("Exchange level %1 with level (1 to 100):").arg(level); }

void CopyLevel(const LevelPage& page) {
    const LevelSet& set = page.levelSet();
    const kit::Bytes bytes = encodeLevel(set.level(set.currentLevel()));
    auto* data = new QMimeData;
    data->setData(kLevelMimeType,
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}

void PasteLevel(LevelPage& page) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kLevelMimeType)) return;
    const QByteArray bytes = data->data(kLevelMimeType);
    // Decoding comes before any change, so an exception here leaves the level as it was.
    const Level pasted = decodeLevel(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        "The clipboard");
    LevelSet& set = page.levelSet();
    const int n = set.currentLevel();
    LevelChange change = diffLevels(n, set.level(n), pasted);
    // Tested before the question: pasting a level onto its equal neither asks nor adds a step.
    if (change.empty()) return;
    if (!levelIsEmpty(set.level(n)) && !page.prompts().askYesNo(pasteLevelQuestion(n))) return;
    change.wholeLevel = true;
    page.undoStack()->push(new WholeLevelsCommand(page, "Paste Level", {std::move(change)}));
}

void ExchangeWithLevel(LevelPage& page) {
    LevelSet& set = page.levelSet();
    const int n = set.currentLevel();
    const auto other = page.prompts().askNumber(exchangeQuestion(n), 1, kLevelCount, n);
    // The current level is the number suggested, so accepting it unchanged ends here.
    if (!other || *other < 1 || *other > kLevelCount || *other == n) return;
    // Both differences are taken while the two levels are still untouched. When one is empty so is
    // the other, which is why testing mine is enough.
    LevelChange mine = diffLevels(n, set.level(n), set.level(*other));
    LevelChange theirs = diffLevels(*other, set.level(*other), set.level(n));
    if (mine.empty()) return;  // the two are the same already
    mine.wholeLevel = true;
    // The current level's change goes last, because apply() passes the last one through the page.
    page.undoStack()->push(new WholeLevelsCommand(page, QString("Exchange With Level %1").arg(*other),
                                                  {std::move(theirs), std::move(mine)}));
}

WholeLevelsCommand::WholeLevelsCommand(LevelPage& page, const QString& text, std::vector<LevelChange> changes)
    : QUndoCommand(text), page_(page), changes_(std::move(changes)) {}

void WholeLevelsCommand::apply(bool after) {
    LevelSet& set = page_.levelSet();
    // Written as i + 1 because size() - 1 would wrap round to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < changes_.size(); ++i) {
        const LevelChange& c = changes_[i];
        for (const CellChange& x : c.cells) set.cell(c.level, x.column, x.row) = after ? x.after : x.before;
        for (const HeaderByteChange& b : c.header) set.header(c.level).setU8(b.offset, after ? b.after : b.before);
    }
    if (changes_.empty()) return;
    const LevelChange& shown = changes_.back();
    // Read before applyChange, so it tells whether this level was the current one when the step
    // began.
    const bool wasCurrent = shown.level == set.currentLevel();
    page_.applyChange(shown, after);
    // A level of another size gets the tiles that fit it, as when it is shown.
    if (wasCurrent && page_.viewReady()) {
        page_.computeTileSize();
        page_.Drawlevel();
    }
}

}  // namespace levels
