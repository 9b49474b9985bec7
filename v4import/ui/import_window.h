#pragma once
#include <QImage>
#include <QWidget>

#include <memory>

#include "common/ui/open_prompts.h"
#include "common/ui/prompts.h"
#include "common/ui/recent_files.h"
#include "v4import/core/object_file.h"
#include "v4import/core/sheet.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kit {
class NumberField;
}

namespace v4 {

class PictureView;

// "Tarvik V4 Graphics import V 0.2 beta": load an object file, browse its objects with their
// raw bytes, build the 320 x 640 sprite sheet and save it as a bitmap.
class V4ImportWindow : public QWidget {
    Q_OBJECT
public:
    explicit V4ImportWindow(kit::Prompts& prompts, QWidget* parent = nullptr);

    // Loads an object file as `v4import FILE` does: through "Load obj", as if chosen in its
    // dialog. A dropped file and one chosen under File > "Open Recent" go the same way.
    void openFile(const QString& file);
    // The object files opened last, kept in V4import.bdi in the folder the program started in.
    kit::RecentFiles& recentFiles() { return *recent_; }
    static constexpr const char* kSettingsFileName = "V4import.bdi";

    // Reads the object file and decodes its objects; the window is not refreshed.
    void loadObjectFile(const QString& name);
    // Shows object n: label, dump, working picture, enlargement.
    void showObject(int n);
    // Builds the sheet of all objects with the interface picture at the bottom.
    void constructSheet();

    int shownObject() const { return shownObject_; }
    const ObjectStore& objects() const { return objects_; }
    const Sheet& sheet() const { return sheet_; }
    // The hidden 16 x 16 picture that receives each object shown.
    const QImage& workingPicture() const { return working_; }

private:
    void loadClicked();
    void prevClicked();
    void nextClicked();
    void goClicked();
    void saveClicked();
    void sheetPressed(QPoint at);
    void showSheet();

    std::unique_ptr<kit::OpenPrompts> openPrompts_;  // the window asks through these
    std::unique_ptr<kit::RecentFiles> recent_;
    kit::Prompts& prompts_;
    ObjectStore objects_;
    Sheet sheet_;
    int shownObject_ = 0;
    bool constructing_ = false;
    QImage working_;

    QPushButton* loadButton_ = nullptr;
    QPushButton* prevButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* constructButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    kit::NumberField* objectNumber_ = nullptr;
    QListWidget* names_ = nullptr;
    QLabel* label_ = nullptr;
    QPlainTextEdit* dump_ = nullptr;
    PictureView* workingView_ = nullptr;
    PictureView* enlarged_ = nullptr;
    PictureView* sheetView_ = nullptr;
    PictureView* interfaceView_ = nullptr;
};

}  // namespace v4
