/*
 * Runs the level check over a whole set and shows the findings as rows, with a line of facts on
 * the selected row's level and a summary. refresh() refills reports_, flattens their findings into
 * findings_ and builds one row per finding in the same order, so a row's index is also its index
 * in findings_, which activation relies on. The set is held by reference and must outlive the
 * dialog.
 */
#include "animed/levels/ui/level_check_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

LevelCheckDialog::LevelCheckDialog(const levels::LevelSet& set, QWidget* parent) : QDialog(parent), set_(set) {
    setObjectName("LevelCheckDialog");
    setWindowTitle("Check Levels");
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName("FindingList");
    list_->setColumnCount(3);
    list_->setHeaderLabels({"Level", "Finding", "Cells"});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, 50);
    list_->setColumnWidth(1, 210);
    layout->addWidget(list_, 1);
    facts_ = new QLabel(this);
    facts_->setObjectName("LevelFacts");
    layout->addWidget(facts_);
    summary_ = new QLabel(this);
    summary_->setObjectName("CheckSummary");
    layout->addWidget(summary_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName("CloseButton");
    // Close has the reject role, so rejected fires here; hiding leaves the dialog and its rows
    // alive to be shown again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(buttons);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int row = list_->indexOfTopLevelItem(item);
        if (row >= 0 && onGoTo) onGoTo(findings_[static_cast<std::size_t>(row)]);
    });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showFacts(); });
    resize(640, 360);
    refresh();
}

QString LevelCheckDialog::cellsText(const levels::Finding& f) {
    QStringList parts;
    for (const levels::CellPlace& c : f.cells) parts << QString("%1,%2").arg(c.column).arg(c.row);
    if (f.yamCells.empty()) return parts.join(' ');
    // Once there are yam places the plain cells are left out. The map sorts the patterns by
    // number, while the places within one keep the order the finding gave them.
    std::map<int, QStringList> byPattern;
    for (const levels::YamPlace& y : f.yamCells) byPattern[y.pattern] << QString("%1,%2").arg(y.column).arg(y.row);
    QStringList patterns;
    for (const auto& [p, cells] : byPattern) patterns << QString("pattern %1: %2").arg(p).arg(cells.join(' '));
    return patterns.join("; ");
}

void LevelCheckDialog::refresh() {
    // Taken before clear(), which drops the current item; -1 when there is none.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    reports_ = levels::checkLevels(set_);
    findings_.clear();
    for (const levels::LevelReport& r : reports_)
        findings_.insert(findings_.end(), r.findings.begin(), r.findings.end());
    list_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(findings_.size()));
    for (const levels::Finding& f : findings_) {
        auto* item = new QTreeWidgetItem(
            QStringList{QString::number(f.level), QString::fromUtf8(levels::findingKindName(f.kind)), cellsText(f)});
        item->setToolTip(2, QString::fromStdString(levels::findingLine(f)));
        items << item;
    }
    list_->addTopLevelItems(items);
    // With row 4 selected and three findings left, the clamp picks row 2; with no earlier
    // selection, -1 becomes row 0.
    if (!items.isEmpty())
        list_->setCurrentItem(items[static_cast<qsizetype>(std::clamp(row, 0, int(items.size()) - 1))]);
    summary_->setText(QString::fromStdString(levels::summaryLine(levels::checkTotals(reports_))));
    // Called outright as well, because a list that was empty and stays empty has no current item
    // to change and so sends no signal.
    showFacts();
}

void LevelCheckDialog::showFacts() {
    // What the selected finding's level holds, beside what it asks for: information only.
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item) {
        facts_->clear();
        return;
    }
    // Column 0 holds the level number, and reports_ is taken to hold level n at index n - 1: a row
    // for level 7 reads reports_[6].
    const levels::LevelReport& r = reports_[static_cast<std::size_t>(item->text(0).toInt() - 1)];
    const auto count = [](int n, const char* one, const char* many) {
        return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
    };
    facts_->setText(QString("Level %1: %2 to collect; it holds %3 and %4")
                        .arg(r.level)
                        .arg(count(r.diamondsToCollect, "diamond", "diamonds"),
                             count(r.diamonds(), "diamond", "diamonds"), count(r.emeralds(), "emerald", "emeralds")));
}
