/*
 * Lets the user edit one mail and send it, with mail_ holding its state from the first text to the
 * outcome. Send copies the fields into mail_, opens a session and hands both to job_; when the job
 * reports Finished, Done unlocks the form, shows the result and closes the dialog on success. For
 * an invoice, ForInvoice adds attach_, which makes the attachment in the chosen format when the
 * user picks one and again in Send. Busy(true) and Busy(false) must come in pairs, because they
 * push and pop the application's cursor.
 */
#include "mail/views/TDialogMail.h"

#include "core/IPrompt.h"
#include "invoicing/TInvoice.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The labels and buttons get their texts from Retranslate at the end, which therefore needs all of
// them to exist.
TDialogMail::TDialogMail(const Mail::Outgoing& mail, QWidget* parent)
    : QDialog(parent)
    , mail_(mail)
    , job_(new Mail::TMailJob(this)) {
    setObjectName(QStringLiteral("DialogMail"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    to_ = new QLineEdit(mail.to, this);
    to_->setObjectName(QStringLiteral("EditRecipient"));
    toLabel_ = new QLabel(this);
    toLabel_->setBuddy(to_);
    form->addRow(toLabel_, to_);
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("ComboFormat"));
    formatLabel_ = new QLabel(this);
    formatLabel_->setBuddy(format_);
    form->addRow(formatLabel_, format_);
    subject_ = new QLineEdit(mail.subject, this);
    subject_->setObjectName(QStringLiteral("EditSubject"));
    subjectLabel_ = new QLabel(this);
    subjectLabel_->setBuddy(subject_);
    form->addRow(subjectLabel_, subject_);
    text_ = new QPlainTextEdit(mail.text, this);
    text_->setObjectName(QStringLiteral("EditText"));
    layout->addWidget(text_, 1);
    attachment_ = new QLabel(this);
    attachment_->setObjectName(QStringLiteral("LabelAttachment"));
    layout->addWidget(attachment_);
    busy_ = new QProgressBar(this);
    busy_->setObjectName(QStringLiteral("ProgressSending"));
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    busy_->hide();
    layout->addWidget(busy_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // With ActionRole the box emits neither accepted nor rejected for this button, so a click runs
    // Send and leaves the dialog open.
    send_ = buttons_->addButton(QString(), QDialogButtonBox::ActionRole);
    send_->setObjectName(QStringLiteral("ButtonSend"));
    send_->setDefault(true);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::rejected, this, &TDialogMail::reject);
    connect(send_, &QPushButton::clicked, this, &TDialogMail::Send);
    connect(job_, &Mail::TMailJob::Finished, this, &TDialogMail::Done);
    // A document with its attachment made has no choice of format.
    formatLabel_->hide();
    format_->hide();
    Retranslate();
}

TDialogMail::~TDialogMail() {
    // Done must not run on a dialog that is being destroyed. With it cut off, the cursor set by
    // Busy(true) has to be taken back here.
    disconnect(job_, nullptr, this, nullptr);
    if (IsSending())
        QApplication::restoreOverrideCursor();
    job_->Wait();
}

// Returns null, after showing the reason, when not even the PDF can be made.
TDialogMail* TDialogMail::ForInvoice(TInvoice& invoice, QWidget* parent) {
    const InvoiceMail::Preference preference = InvoiceMail::PreferenceOfInvoice(invoice.InvoiceId());
    Mail::Outgoing mail;
    QString error;
    InvoiceMail::Format used = preference.format;
    if (!InvoiceMail::Compose(invoice, used, &mail, &error)) {
        // The preferred e-invoice may lack a field: the PDF still goes, and the reason is shown.
        used = InvoiceMail::Format::Pdf;
        // A PDF that has just failed is not tried again. The second attempt passes no error
        // target, so error keeps the reason why the preferred format failed.
        if (preference.format == used || !InvoiceMail::Compose(invoice, used, &mail, nullptr)) {
            Prompt().Error(error);
            return nullptr;
        }
    }
    auto* dialog = new TDialogMail(mail, parent);
    const QString invoiceId = invoice.InvoiceId();
    // Captures the id, not the reference, because the dialog can outlive the caller's invoice.
    // Only the three attachment fields are copied from made, so an edited recipient, subject or
    // text stays, and a failure leaves *out as it was.
    dialog->attach_ = [invoiceId](InvoiceMail::Format format, Mail::Outgoing* out, QString* reason) {
        TInvoice current(nullptr, QString(), invoiceId);
        Mail::Outgoing made;
        if (!InvoiceMail::Compose(current, format, &made, reason))
            return false;
        out->attachment = made.attachment;
        out->fileName = made.fileName;
        out->mimeType = made.mimeType;
        return true;
    };
    for (const QString& name : InvoiceMail::FormatNames()) {
        InvoiceMail::Format format;
        InvoiceMail::ParseFormat(name, &format);
        // The data holds the format's name, which findData looks up and ParseFormat reads back;
        // the caption is only for display.
        dialog->format_->addItem(InvoiceMail::FormatCaption(format), name);
    }
    dialog->format_->setCurrentIndex(dialog->format_->findData(InvoiceMail::FormatName(used)));
    dialog->formatLabel_->show();
    dialog->format_->show();
    if (!error.isEmpty())
        dialog->status_->setText(error);
    // The signal activated comes only from a choice by the user. When the chosen format cannot be
    // made, mail_ keeps its former attachment and the label goes on naming that one.
    connect(dialog->format_, &QComboBox::activated, dialog, [dialog] {
        InvoiceMail::Format format;
        QString reason;
        if (InvoiceMail::ParseFormat(dialog->format_->currentData().toString(), &format) &&
            !dialog->attach_(format, &dialog->mail_, &reason))
            dialog->status_->setText(reason);
        else
            dialog->status_->clear();
        dialog->Retranslate();
    });
    return dialog;
}

bool TDialogMail::IsSending() const {
    return job_->IsRunning();
}

bool TDialogMail::Send() {
    if (IsSending())
        return false;
    QString error;
    InvoiceMail::Format format;
    // The attachment is made afresh, so it shows the invoice as it is at sending. A failure ends
    // the send here, even if an earlier attachment is still in mail_.
    if (attach_ && InvoiceMail::ParseFormat(format_->currentData().toString(), &format) &&
        !attach_(format, &mail_, &error)) {
        lastError_ = error;
        status_->setText(error);
        return false;
    }
    mail_.to = to_->text().trimmed();
    mail_.subject = subject_->text();
    mail_.text = text_->toPlainText();
    // The recipient was trimmed above, so blanks alone count as empty.
    if (mail_.to.isEmpty()) {
        lastError_ = tr("Bitte geben Sie einen Empfänger an.");
        status_->setText(lastError_);
        return false;
    }
    // The session is opened before Busy, so a failure leaves the form editable and the cursor
    // unchanged.
    Mail::Session session;
    if (!Mail::OpenSession(&session, &error)) {
        lastError_ = error;
        status_->setText(error);
        return false;
    }
    Busy(true);
    status_->setText(tr("Die E-Mail an %1 wird gesendet …").arg(mail_.to));
    return job_->Start(session, {mail_});
}

void TDialogMail::Done() {
    Busy(false);
    // Calling front() on an empty list is undefined, so a default Result stands in when the job
    // has none.
    const Smtp::Result result = job_->Results().empty() ? Smtp::Result() : job_->Results().front();
    lastError_ = result.message;
    if (result.Ok()) {
        // A successful send may carry a message of its own, which then replaces the standard text.
        status_->setText(result.message.isEmpty() ? tr("Die E-Mail an %1 wurde gesendet.").arg(mail_.to)
                                                  : result.message);
        emit SendFinished(true);
        accept();
        return;
    }
    status_->setText(result.message);
    emit SendFinished(false);
    Prompt().Error(result.message);
}

// Override cursors form a stack: a second Busy(true) without a Busy(false) between them would
// leave the busy cursor on after the send.
void TDialogMail::Busy(bool busy) {
    busy_->setVisible(busy);
    send_->setEnabled(!busy);
    for (QWidget* edit : std::initializer_list<QWidget*>{to_, format_, subject_, text_})
        edit->setEnabled(!busy);
    buttons_->button(QDialogButtonBox::Close)->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Escape, the Close button and the window's own close control all end up here. QDialog ignores the
// close event while the dialog is still visible, so skipping the base call keeps it open.
void TDialogMail::reject() {
    // The mail is on its way; the window stays until its outcome is known.
    if (!IsSending())
        QDialog::reject();
}

void TDialogMail::Retranslate() {
    setWindowTitle(tr("Per E-Mail senden"));
    toLabel_->setText(tr("Empfänger"));
    formatLabel_->setText(tr("Format"));
    subjectLabel_->setText(tr("Betreff"));
    send_->setText(tr("&Senden"));
    buttons_->button(QDialogButtonBox::Close)->setText(tr("Schließen"));
    // The size is rounded up to whole KB: 1 byte gives 1, 2048 bytes give 2 and 2049 give 3.
    attachment_->setText(
        mail_.fileName.isEmpty()
            ? tr("Ohne Anhang")
            : tr("Anhang: %1 (%2 KB)").arg(mail_.fileName).arg((mail_.attachment.size() + 1023) / 1024));
}

void TDialogMail::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void InstallMailPasswordDialog() {
    Mail::SetPasswordAsker([](const QString& reason, QString* password) {
        // ok tells a cancelled dialog from an empty password that was confirmed; on cancel
        // *password is left untouched.
        bool ok = false;
        const QString typed = QInputDialog::getText(
            QApplication::activeWindow(), QCoreApplication::translate("TDialogMail", "Kennwort des Mailservers"),
            reason + QStringLiteral("\n\n") + QCoreApplication::translate("TDialogMail", "Kennwort:"),
            QLineEdit::Password, QString(), &ok);
        if (!ok)
            return false;
        *password = typed;
        return true;
    });
}
