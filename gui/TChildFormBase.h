#pragma once

#include <QWidget>

class QAction;
class QIcon;
class QKeySequence;
class QStatusBar;
class QVBoxLayout;
class RowSet;
class TDataModuleBase;

// Base of every child window of the main window: saving, adding, the caption with its modified
// mark, the question to save before closing, and Esc to close.
class TChildFormBase : public QWidget {
    Q_OBJECT

public:
    explicit TChildFormBase(QWidget* parent = nullptr);

    // Writes the window's pending changes.
    virtual void Save() = 0;
    // Starts a new record of the kind the window shows.
    virtual void AddNew() = 0;
    // The window's modified state may have changed.
    virtual void ModifiedChanged(bool modified) = 0;
    // Asks an invoice window to refresh its printout preview; other windows ignore it.
    virtual void RefreshPrintout() {}

    // "%s: [%s]%s": title, name (or "neu"), and "*" while the dataset has changes.
    void SetCaption(const QString& title, const QString& name, const RowSet* dataset);
    static QString Caption(const QString& title, const QString& name, bool modified);

    // The save question for a row set being edited, or for a module with changes: Cancel keeps
    // the window open, Yes saves first.
    void QueryCloseDataset(RowSet& dataset, bool& canClose);
    void QueryCloseModule(TDataModuleBase& module, bool& canClose);

    QStatusBar* StatusBar() const { return statusBar_; }
    // Where concrete windows put their content, above the status bar.
    QVBoxLayout* ContentLayout() const { return content_; }

    bool Shown = false;
    bool Destroying = false;

signals:
    // Whether the window has something it can save; the main window's save action follows it.
    void SaveEnabled(bool enabled);

protected:
    // An action of this window; while the focus is inside the window its shortcut wins over the
    // main window's (Ctrl+S saves this window, not whatever the main window would save).
    QAction* MakeAction(const char* name, const QIcon& icon, const QKeySequence& keys);
    bool event(QEvent* event) override;
    // Concrete windows decide here whether they may close (typically with the Query... helpers).
    virtual void QueryClose(bool& canClose) { Q_UNUSED(canClose); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AskToSave(bool& canClose);
    // The window's enabled action with these keys, or null.
    QAction* OwnAction(const QKeySequence& keys) const;

    QStatusBar* statusBar_;
    QVBoxLayout* content_;
};
