#include "animed/levels/ui/level_file_commands.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "animed/importers/hollin_reader.h"
#include "animed/levels/ui/boulderoid_import_action.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/unknown_code_question.h"
#include "common/core/flag_scope.h"
#include "common/ui/document_state.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"

namespace {

const QString kOpenFilter =
    "Boulderdash levels (.map  .caves)|*.map , *.caves|ABD level file (.caves)|*.caves|Mirk Boulderdash (.map)|*.map|"
    "Supaplex (.dat)|*.dat|BoulderDash 4 (.lev ; .BD4)|*.lev;*.BD4|Hollin Rivirav|*.bdpc";
const QString kSaveFilter = "Mirk Boulderdash|*.map";

}  // namespace

bool replacesOtherFile(const QString& chosen, const QString& ownFile) {
    const QFileInfo target(chosen);
    if (!target.exists()) return false;
    if (ownFile.isEmpty()) return true;
    const QFileInfo own(ownFile);
    const QString a = target.canonicalFilePath(), b = own.canonicalFilePath();
    return b.isEmpty() || a != b;
}

QString replaceQuestion(const QString& chosen) {
    return QString("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(chosen).fileName());
}

LevelFileCommands::LevelFileCommands(LevelDocument& document, kit::Prompts& prompts, LevelViewArea& viewArea,
                                     std::function<void(bool sizeInStatus)> showOpened, QWidget* page)
    : QObject(page),
      document_(document),
      prompts_(prompts),
      viewArea_(viewArea),
      showOpened_(std::move(showOpened)),
      page_(page) {
    progress_ = new QFrame(viewArea.view());
    progress_->setObjectName("ConvertPanel");
    progress_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    progress_->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(progress_);
    l->addWidget(new QLabel("Converting Amiga Rivirav Dash levels", progress_), 0, Qt::AlignHCenter);
    l->addWidget(new QLabel("Please Wait", progress_), 0, Qt::AlignHCenter);
    gauge_ = new QProgressBar(progress_);
    gauge_->setObjectName("Gauge1");
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    l->addWidget(gauge_);
    progress_->setGeometry(40, 40, 300, 100);
    progress_->hide();
}

bool LevelFileCommands::confirmDiscard() {
    return kit::confirmDiscard(prompts_, document_.state(), kit::Discarding::Opening, [this] { return saveLevels(); });
}

void LevelFileCommands::openLevels() {
    kit::runAction(prompts_, [this] {
        viewArea_.fillScrollBox();
        if (viewArea_.ready()) {
            if (!confirmDiscard()) return;
            kit::Prompts::FileRequest request;
            request.filter = kOpenFilter;
            request.selectedFilter = 2;  // "Mirk Boulderdash (.map)"
            if (const auto chosen = prompts_.openFile(request)) {
                // A failed read has thrown: the set, the level shown and the steps stay as they were.
                if (!readChosenFile(*chosen)) return;
            }
        }
        showOpened_(true);
    });
}

void LevelFileCommands::loadHollin() {
    kit::runAction(prompts_, [this] {
        viewArea_.fillScrollBox();
        if (viewArea_.ready()) {
            if (!confirmDiscard()) return;
            if (!readChosenFile(QString::fromUtf8(importers::kHollinFixedPath))) return;
        }
        showOpened_(false);
    });
}

bool LevelFileCommands::readChosenFile(const QString& chosen) {
    importers::ImportHooks hooks;
    hooks.askUnknown = [this](const std::string& shown) { return askUnknownCode(prompts_, shown); };
    hooks.showProgress = [this](bool resetGauge) {
        if (resetGauge) gauge_->setValue(0);
        progress_->show();
        progress_->raise();
        progress_->repaint();
    };
    hooks.advance = [this](int step) {
        gauge_->setValue(std::min(gauge_->value() + step, gauge_->maximum()));
        progress_->repaint();
    };
    hooks.hideProgress = [this] { progress_->hide(); };
    importers::ImportResult result;
    levels::LevelFileReader reader = levels::LevelFileReader::None;
    {
        const struct HideProgress {
            QFrame* panel;
            ~HideProgress() { panel->hide(); }
        } hide{progress_};
        const kit::FlagScope opening(opening_);
        reader = document_.open(chosen, hooks, &result);
    }
    if (reader == levels::LevelFileReader::Caves && result.stopped) {
        // Exit at an unknown caves character: the import is abandoned and the window closes,
        // after asking about the set as it was before the open.
        closeAfterOpen_ = true;
        page_->window()->close();
        closeAfterOpen_ = false;
        return false;
    }
    if (!result.clippedLevels.empty())
        prompts_.information(
            QString::fromStdString(importers::clippedLevelsText(chosen.toStdString(), result.clippedLevels)));
    return true;
}

bool LevelFileCommands::saveLevels() {
    bool saved = false;
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = kSaveFilter;
        // Saving over the set's own file asks nothing; any other file that exists is replaced
        // only after a Yes.
        request.confirmOverwrite = false;
        const auto chosen = prompts_.saveFile(request);
        if (!chosen) return;
        if (replacesOtherFile(*chosen, document_.fileName()) && !prompts_.askYesNo(replaceQuestion(*chosen))) return;
        document_.save(*chosen);
        saved = true;
    });
    return saved;
}

void LevelFileCommands::importBoulderoid() {
    // The files replace levels from the current one on, and the steps before go.
    if (!confirmDiscard()) return;
    const auto goBack = [this] {
        if (document_.currentLevel() > 1) document_.setCurrentLevel(document_.currentLevel() - 1);
    };
    // Into a copy of the set, which replaces the set only when every file was read.
    const auto read = std::make_unique<levels::LevelSet>(document_.levelSet());  // on the heap: it is large
    bool imported = false;
    levels::importBoulderoidFiles(
        *read, prompts_,
        [&] {
            if (!imported) return goBack();
            document_.replaceSet(*read);
            // The step back to the level before the current one, as the import ends.
            document_.setCurrentLevel(document_.currentLevel());
            goBack();
        },
        // A failed import changed nothing: the level shown stays.
        [this](int) { document_.setCurrentLevel(document_.currentLevel()); }, [&] { imported = true; });
}
