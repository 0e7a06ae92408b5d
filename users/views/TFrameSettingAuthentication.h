#pragma once

#include "gui/TFrameTemplateSetting.h"

#include <memory>

class QLineEdit;
class TRoles;
class TUsers;

// The users page: the user list beside the edit controls of the current user. Only an
// administrator gets it (Create); a password typed here is saved as a hash, and a kept one is
// shown as an empty field that is left alone until something is typed into it.
class TFrameSettingAuthentication : public TFrameTemplateSettingAdvGrid {
    Q_OBJECT

public:
    // The page for an administrator, for everybody else a page that says why there is none.
    static TFrameTemplateSettingBase* Create(QWidget* parent);

    explicit TFrameSettingAuthentication(QWidget* parent = nullptr);
    ~TFrameSettingAuthentication() override;

private:
    TFrameSettingAuthentication(std::unique_ptr<TUsers> users, QWidget* parent);
    void ShowPassword();

    std::unique_ptr<TUsers> users_;
    std::unique_ptr<TRoles> roles_;
    QLineEdit* editPassword_ = nullptr;
    QString shownId_;  // the user whose password the edit shows
    QString keptHash_; // that user's stored hash, put back when the edit is emptied
};

// What a user who is not an administrator sees instead of the user list.
class TFrameSettingAdministratorsOnly : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingAdministratorsOnly(QWidget* parent = nullptr);
};
