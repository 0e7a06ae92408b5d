#pragma once

#include "mail/InvoiceMail.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TInvoice;

// "Per E-Mail senden": recipient, subject and text of one document's mail, editable, and for an
// invoice the format of its attachment. Sending runs on a worker thread; the dialog shows that it
// is busy and then the outcome, and closes after a mail went out.
class TDialogMail : public QDialog {
    Q_OBJECT

public:
    // Any document whose attachment is ready (an offer's PDF, a reminder).
    explicit TDialogMail(const Mail::Outgoing& mail, QWidget* parent = nullptr);
    // Waits for a mail on its way (its window went away meanwhile); one sent is still noted.
    ~TDialogMail() override;
    // A concluded invoice: recipient and format from the customer, subject and text from the
    // template; the attachment is made in the chosen format when sending.
    static TDialogMail* ForInvoice(TInvoice& invoice, QWidget* parent = nullptr);

    QLineEdit* EditRecipient() const { return to_; }
    QComboBox* ComboFormat() const { return format_; }
    QLineEdit* EditSubject() const { return subject_; }
    QPlainTextEdit* EditText() const { return text_; }
    QPushButton* ButtonSend() const { return send_; }
    QLabel* LabelStatus() const { return status_; }
    bool IsSending() const;
    // The outcome of the last send: empty after success.
    const QString& LastError() const { return lastError_; }

    // Starts the send; false when it could not start (the reason is shown).
    bool Send();

signals:
    // After each send, sent or not.
    void SendFinished(bool sent);

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void Retranslate();
    void Busy(bool busy);
    void Done();

    Mail::Outgoing mail_;
    // Makes the attachment of the chosen format (an invoice); empty for a document that has it.
    std::function<bool(InvoiceMail::Format, Mail::Outgoing*, QString*)> attach_;
    QLabel *toLabel_, *formatLabel_, *subjectLabel_, *status_;
    QLineEdit* to_;
    QComboBox* format_;
    QLineEdit* subject_;
    QPlainTextEdit* text_;
    QLabel* attachment_;
    QProgressBar* busy_;
    QDialogButtonBox* buttons_;
    QPushButton* send_;
    Mail::TMailJob* job_;
    QString lastError_;
};

// The password dialog the mail module asks with in the GUI (when the secret store has none).
void InstallMailPasswordDialog();
