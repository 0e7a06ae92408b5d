#pragma once

#include "gui/TFrameTemplateSetting.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TUpdate;

// "Updates": the address of the update information file and whether the program looks for
// updates at start-up, both written as soon as they change, and a check on demand with its
// progress. The page owns its own checker.
class TFrameSettingUpdate : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingUpdate(QWidget* parent = nullptr);

    TUpdate& Update() const { return *update_; }
    QAction* ActionCheckForUpdate() const { return check_; }
    QLineEdit* EditUpdateURL() const { return url_; }
    QCheckBox* CheckBoxUpdateOnStartup() const { return onStartup_; }
    QProgressBar* ProgressBar() const { return progress_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    // Looks for a newer version; when there is one, offers it at once (no backup: the program
    // is not changed by saving a package).
    void CheckNow();

    TUpdate* update_;
    QAction* check_;
    QLineEdit* url_;
    QCheckBox* onStartup_;
    QPushButton* button_;
    QProgressBar* progress_;
    QLabel* urlLabel_;
};
