#pragma once

#include "gui/TFrameTemplateSetting.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
namespace Mail {
class TMailJob;
}

// "E-Mail": the SMTP server (host, port, encryption, user, sender, an extra CA file), each
// written as soon as it changes; the password, written to the desktop's secret store (or a note
// that there is none, and it is asked each time); a test mail to the sender; and the subject and
// text of the mail per kind of document.
class TFrameSettingMail : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingMail(QWidget* parent = nullptr);
    ~TFrameSettingMail() override;

    QLineEdit* EditHost() const { return host_; }
    QSpinBox* EditPort() const { return port_; }
    QComboBox* ComboSecurity() const { return security_; }
    QLineEdit* EditUser() const { return user_; }
    QLineEdit* EditPassword() const { return password_; }
    QPushButton* ButtonStorePassword() const { return storePassword_; }
    QLabel* LabelStore() const { return store_; }
    QLineEdit* EditFrom() const { return from_; }
    QLineEdit* EditCaFile() const { return caFile_; }
    QPushButton* ButtonTestMail() const { return test_; }
    QLabel* LabelTest() const { return testStatus_; }
    QComboBox* ComboKind() const { return kind_; }
    QLineEdit* EditSubject() const { return subject_; }
    QPlainTextEdit* EditTemplate() const { return text_; }
    Mail::TMailJob& TestJob() const { return *job_; }

    // Writes the typed password to the secret store; false when there is none (the note says so).
    bool StorePassword();
    // Sends a mail without attachment to the sender address; false when it could not start.
    bool SendTestMail();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    // Whether the secret store can be reached, with the note under the password.
    void ShowStore();
    void ShowTemplate();
    void ChooseCaFile();

    QLineEdit *host_, *user_, *password_, *from_, *caFile_, *subject_;
    QSpinBox* port_;
    QComboBox *security_, *kind_;
    QPushButton *storePassword_, *test_;
    QToolButton* chooseCa_;
    QLabel *store_, *testStatus_, *templatesHeading_, *placeholders_;
    QPlainTextEdit* text_;
    QProgressBar* busy_;
    QList<QLabel*> captions_;
    Mail::TMailJob* job_;
    bool storeAvailable_ = true;
    bool showing_ = false;
};
