#pragma once

#include "core/Registries.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The user's view of the database: which file, connect and disconnect, backups, the schema
// version and the reset of business data. Hosted by the settings dialog and the setup wizard.
class TFramePanelDatabase : public QWidget, public IConnectionObserver, public IAuthenticationObserver {
    Q_OBJECT

public:
    explicit TFramePanelDatabase(QWidget* parent = nullptr);
    ~TFramePanelDatabase() override;

    // Connects or disconnects; "Verbinden" while disconnected, "Trennen" while connected.
    QAction* ActionToggleConnection() const { return toggle_; }
    // "&Sichern": a copy of the database file as a new numbered backup, with progress.
    QAction* ActionBackup() const { return backup_; }
    // "&Speichern": stores the file name of the edit as the database file.
    QAction* ActionSave() const { return save_; }
    // "Löschvorgang ausführen": deletes the data checked in the reset chain.
    QAction* ActionReset() const { return reset_; }

    QLineEdit* EditDatabaseFilename() const { return filename_; }
    QGroupBox* GroupBoxReset() const { return groupReset_; }
    // The boxes of the reset chain, in chain order.
    const QList<QCheckBox*>& ResetChain() const { return chain_; }

    // Closes every editing window before data are reset; false when the user keeps one open.
    // The main window sets it; without it there are no such windows.
    static void SetCloseEditingWindows(std::function<bool()> hook);

    bool Backup();
    // Deletes what the chain says, for administrators only and after the question; false when
    // refused, declined or failed.
    bool ResetData();

    void AfterConnect() override;
    void AfterDisconnect() override;
    void AuthenticationChanged() override;

signals:
    void ConnectionChanged(bool connected);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ChooseFile();
    // The file named in the edit becomes the database file (the connection to another one closes).
    void ApplyFilename();
    void OpenFolder();
    void UpdateConnection();
    void UpdateReset();
    void UpdateVersion();
    void UpdateLastBackup();
    void ChainClicked(int index);
    int ResetDepth() const;
    void Retranslate();

    QLineEdit* filename_;
    QPushButton* select_;
    QPushButton* openPath_;
    QPushButton* connection_;
    QPushButton* backupButton_;
    QLabel* lastBackup_;
    QGroupBox* groupFile_;
    QGroupBox* groupVersion_;
    QLabel* version_;
    QLabel* versionDate_;
    QGroupBox* groupReset_;
    QList<QCheckBox*> chain_;
    QLabel* resetHint_;
    QPushButton* resetButton_;
    QGroupBox* groupCreation_;
    QPushButton* create_;
    QAction* toggle_;
    QAction* backup_;
    QAction* save_;
    QAction* reset_;
    bool created_ = false;
    std::unique_ptr<TObserverRegistration<TAuthentication, IAuthenticationObserver>> authentication_;
};
