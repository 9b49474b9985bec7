#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kit {

// The answer to "Save changes to NAME before ...?".
enum class SaveChoice { Save, Discard, Cancel };
// The answer to "... Recover the unsaved changes to NAME ...?".
enum class RecoverChoice { Recover, Discard, Later };

// The one door to every modal thing a window shows. Filters are given in the
// "Text|*.ext|Other|*.*" form the programs use; the real prompts translate them.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual bool askYesNo(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // A Yes/No question in a box of the information kind, for the questions whose box is
    // not the usual question box; true is Yes.
    virtual bool askYesNoInformation(const QString& text) { return askYesNo(text); }
    // A box with no icon and an OK button.
    virtual void plain(const QString& text) { information(text); }

    struct FileRequest {
        QString title;                 // caption of the dialog; empty for the default
        QString startFolder;           // empty: the current folder
        QString filter;                // "Text|*.ext|..." ; empty: no filter
        int selectedFilter = 0;        // index of the filter shown first
        QString fileName;              // the file name the dialog offers first; empty: none
        QString defaultSuffix;         // without the dot; empty: none
        bool confirmOverwrite = true;  // save dialogs only
    };
    // Cancelled: nullopt / empty list.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual QStringList openFiles(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    // A whole number from minimum to maximum, offered first as `initial`; nullopt when
    // cancelled. Prompts that cannot ask cancel.
    virtual std::optional<int> askNumber(const QString& text, int minimum, int maximum, int initial) {
        (void)text, (void)minimum, (void)maximum, (void)initial;
        return std::nullopt;
    }
    // Save / Discard / Cancel before a modified document is closed or replaced. A Prompts
    // that cannot ask keeps the document: Cancel.
    virtual SaveChoice askSaveChanges(const QString& text);
    // Recover / Discard / Later for changes a program left behind; a Prompts that cannot
    // ask keeps them for later.
    virtual RecoverChoice askRecover(const QString& text);
    // Discard / Later for a recovery copy that cannot be read; a Prompts that cannot ask keeps
    // it for later.
    virtual RecoverChoice askDamagedCopy(const QString& text);
};

// Message boxes and file dialogs of Qt, parented to a window.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    bool askYesNo(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool askYesNoInformation(const QString& text) override;
    void plain(const QString& text) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    QStringList openFiles(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<int> askNumber(const QString& text, int minimum, int maximum, int initial) override;
    SaveChoice askSaveChanges(const QString& text) override;
    RecoverChoice askRecover(const QString& text) override;
    RecoverChoice askDamagedCopy(const QString& text) override;

    // "Image Library (.iml)|*.iml|All Files|*.*" -> "Image Library (.iml) (*.iml);;All Files (*.*)"
    static QString qtFilter(const QString& filter);

private:
    QWidget* parent_;
};

}  // namespace kit
