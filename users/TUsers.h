#pragma once

#include "data/TDataModuleBase.h"

#include <QStringList>

class QAction;

// The user list without the built-in system user. New rows get a new id, are active and take
// the module's default role; passwords typed into a row are saved as hashes. A logged-in user
// who is not an administrator changes nothing, and no change leaves the program without an
// active administrator when it had one.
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
    // Saves and reads the list again, so that a changed role shows its name.
    bool ExecuteSave() override;

protected:
    bool BeforeApply() override;
    void AfterApply() override;
    bool BeforeDelete() override;
    bool event(QEvent* event) override;

private:
    void SetDefaults();
    void RetranslateActions();
    // Save needs the name, the e-mail address and a password; delete needs a row.
    void UpdateActions();
    // Nobody logged in (the command-line tool, the first start) or an administrator; says so when not.
    static bool MayChangeUsers();
    // False, with a message, when the pending changes (and the deletion of the user with that id)
    // would leave no active administrator where there is one now.
    bool KeepsAnAdministrator(const QString& deletedId = {});
    // Replaces every password typed into a logged row by its hash; false, with a message, when
    // one cannot be made.
    bool HashTypedPasswords();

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
