#pragma once

#include "data/TDataModuleBase.h"

#include <QStringList>

class QAction;

// The user list without the built-in system user. New rows get a new id, are active and take
// the module's default role; passwords typed into a row are saved as hashes.
class TUsersBase : public TDataModuleBase {
    Q_OBJECT

public:
    TUsersBase(QObject* owner, bool doNotOpen, QString defaultRole);

    const QString& DefaultRole() const { return defaultRole_; }

    // "Weiter" of the setup wizard: made on first request.
    QAction* ActionSaveAndContinue();
    // Saves, logs in with the saved name and the password typed into the row, and records the
    // user step of the setup as done. True when saved and logged in.
    bool SaveAndContinue();

protected:
    bool BeforeApply() override;
    void AfterApply() override;
    bool event(QEvent* event) override;

private:
    void SetDefaults();
    void RetranslateActions();

    QString defaultRole_;
    QAction* actionSaveAndContinue_ = nullptr;
    QStringList changedPasswords_; // ids whose automatic-login token the save voids
};

// Every user; the role of a new one is left to the user.
class TUsers : public TUsersBase {
    Q_OBJECT

public:
    explicit TUsers(QObject* owner = nullptr, bool doNotOpen = false);
};

// The administrators; a new row is one.
class TAdministrators : public TUsersBase {
    Q_OBJECT

public:
    explicit TAdministrators(QObject* owner = nullptr, bool doNotOpen = false);

    // The setup page's proposals for the empty fields of the current row: the name
    // "Administrator", a placeholder address and the built-in default password.
    void FillEmptyFields();
};

// The roles a user can be given (the system role is not one of them).
class TRoles : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TRoles(QObject* owner = nullptr, bool doNotOpen = false);
};
