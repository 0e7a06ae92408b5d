#pragma once

#include "gui/TFrameTemplateSetting.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The application page: the automatic login. No password is kept: a password typed here is
// checked against the user, and only then a login token is issued for the next start.
class TFrameSettingApplication : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingApplication(QWidget* parent = nullptr);

    // Switching off voids the token; switching on (or changing the user) needs the right password.
    void ToolButtonSaveClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    // The settings as stored: ticked while a token is kept.
    void ShowSettings();

    QGroupBox* group_;
    QCheckBox* checkBoxAutologin_;
    QLabel* labelUsername_;
    QLineEdit* editAutologinUsername_;
    QLabel* labelPassword_;
    QLineEdit* editAutologinPassword_;
    QLabel* labelNote_;
};
