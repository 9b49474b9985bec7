#pragma once
#include <QCheckBox>
#include <QLineEdit>

#include "common/ui/number_field.h"
#include "spriteedit/core/sprite_settings.h"
#include "spriteedit/ui/floating_panel.h"

namespace spriteedit {

// The floating Options panel: the two folders the file dialogs start in, the sprite counts and
// the used flags of the library export. It holds the settings of Sprite.bdi while the program runs.
class OptionsPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent);

    void showPanel();
    // The fields from the settings, and the settings as the fields stand.
    void showSettings(const SpriteSettings& settings);
    SpriteSettings settings() const;

    // Where the sheet's and the library's dialogs start: the field's folder when it names one,
    // else the folder that was last given.
    QString bitmapStartFolder();
    QString libraryStartFolder();
    // The sprites the library export writes for a sheet of that cell size.
    int sprites(int cellSize) const;
    bool allColoursUsed() const { return allColoursUsed_->isChecked(); }

private:
    QLineEdit* bitmapDir_;
    QLineEdit* imlDir_;
    kit::NumberField* sprites16_;
    kit::NumberField* sprites32_;
    QCheckBox* allColoursUsed_;
    QString lastBitmapFolder_, lastImlFolder_;
};

// The floating About panel.
class AboutPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent);
    // Shown, or hidden when it shows.
    void toggle();
};

}  // namespace spriteedit
