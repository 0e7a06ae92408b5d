#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: user name (or e-mail address) and password, and whether to log in
// automatically next time. Showing it logs the current user out; it closes with Accepted
// exactly when a user is logged in.
class TFormAuthentication : public QDialog {
    Q_OBJECT

public:
    explicit TFormAuthentication(QWidget* parent = nullptr);

    // Empties both edits (the main window does so when a user logs out).
    void ClearEdits();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ButtonLoginClick();
    void UpdateButtonLogin();
    void Retranslate();
    // Shows or hides the hint that no user can log in yet, and how to make the first one.
    void ShowNoUserHint(bool show);
    static QString NoUserText();

    QLabel* labelTitle_;
    QLabel* labelHint_;
    QLineEdit* editUserAcronym_;
    QLineEdit* editUserPassword_;
    QCheckBox* checkBoxAutologinEnabled_;
    QPushButton* buttonLogin_;
};
