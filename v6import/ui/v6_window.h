#pragma once
#include <QWidget>

#include <memory>

#include "common/ui/open_prompts.h"
#include "common/ui/prompts.h"
#include "common/ui/recent_files.h"
#include "v6import/core/v6_importer.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace kit {
class NumberField;
}

namespace v6import {

class PictureBox;

// "Tarvik V6 Graphics import v 0.2 beta": open a graphics file, browse its sprites,
// construct the sprite sheet and save it to the fixed sheet path.
class V6ImportWindow : public QWidget {
    Q_OBJECT
public:
    explicit V6ImportWindow(kit::Prompts& prompts, QString savePath = {}, QWidget* parent = nullptr);

    // Reads a graphics file as one chosen under "Open AGA" when its name holds "AGA" in any
    // letter case, else as under "Open ECS". `v6import FILE`, a dropped file and one chosen
    // under File > "Open Recent" go this way.
    void openFile(const QString& file);
    static bool isAgaFile(const QString& file);
    // The graphics files opened last, kept in V6import.bdi in the folder the program started in.
    kit::RecentFiles& recentFiles() { return *recent_; }
    static constexpr const char* kSettingsFileName = "V6import.bdi";

    const V6Importer& importer() const { return importer_; }
    const QString& savePath() const { return savePath_; }

    // Asks for the file of the chosen kind, reads it and shows the current sprite.
    void readGraphics();
    // Decodes the spin box's sprite and shows its dump and enlargement.
    void drawSprite();

private:
    void openGraphics(bool aga);
    void constructBitmap();
    void saveBitmap();
    void chooseLayout(DecodeMode mode);
    void showSheet();
    void syncLayoutOptions();

    std::unique_ptr<kit::OpenPrompts> openPrompts_;  // the window asks through these
    std::unique_ptr<kit::RecentFiles> recent_;
    kit::Prompts& prompts_;
    QString savePath_;
    V6Importer importer_;

    QPushButton* openEcs_ = nullptr;
    QPushButton* openAga_ = nullptr;
    QPushButton* construct_ = nullptr;
    QPushButton* save_ = nullptr;
    kit::NumberField* spin_ = nullptr;
    PictureBox* working_ = nullptr;
    PictureBox* enlarged_ = nullptr;
    QLabel* readout_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    PictureBox* sheet_ = nullptr;
    QRadioButton* ecsOption_ = nullptr;
    QRadioButton* agaOption_ = nullptr;
};

}  // namespace v6import
