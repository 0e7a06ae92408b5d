/*
 * Proposes the reminders due on a chosen day, one table row per proposal, and turns the ticked
 * ones into recorded reminders, one PDF of letters and, if wanted, mails. Reload fills proposals_
 * and the table together, so a row index means the same entry in both; Chosen relies on that to
 * map ticks back to proposals. Run copies the ticked proposals, records them, writes the letters,
 * notifies the observers and reloads, then mails from its copy. A change of date or language
 * proposes again and ticks the rows afresh.
 */
#include "invoicing/views/TFormDunning.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/Registries.h"
#include "database/TDatabase.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoice.h"
#include "mail/InvoiceMail.h"
#include "output/InvoicePrintout.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

TFormDunning::TFormDunning(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormDunning"));
    auto* top = new QHBoxLayout;
    dayLabel_ = new QLabel(this);
    top->addWidget(dayLabel_);
    day_ = new QDateEdit(Now().date(), this);
    day_->setObjectName(QStringLiteral("DateRun"));
    day_->setCalendarPopup(true);
    day_->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    top->addWidget(day_);
    top->addStretch(1);
    mail_ = new QCheckBox(this);
    mail_->setObjectName(QStringLiteral("CheckMail"));
    top->addWidget(mail_);
    run_ = new QPushButton(this);
    run_->setObjectName(QStringLiteral("ButtonRun"));
    top->addWidget(run_);
    ContentLayout()->addLayout(top);
    table_ = new QTableWidget(0, 9, this);
    table_->setObjectName(QStringLiteral("GridProposals"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    ContentLayout()->addWidget(table_, 1);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("LabelSummary"));
    summary_->setWordWrap(true);
    ContentLayout()->addWidget(summary_);
    connect(day_, &QDateEdit::dateChanged, this, &TFormDunning::Reload);
    connect(run_, &QPushButton::clicked, this, &TFormDunning::Run);
    // Follows the ticks of the user: clearing the last one disables the run, setting one enables
    // it again.
    connect(table_, &QTableWidget::itemChanged, this, [this] { run_->setEnabled(!Chosen().empty()); });
    // Comes before Reload, which sizes the columns to their contents and so needs the header texts
    // in place.
    Retranslate();
    Reload();
}

// Rebuilds the list from the database for the day shown. Ticks the user had removed are lost,
// since the rows start out ticked again.
void TFormDunning::Reload() {
    proposals_ = Dunning::Propose(TDatabase::GetInstance().Handle(), day_->date());
    // Placing an item fires itemChanged, which would run Chosen over a half-filled table; the
    // button is set once at the end instead.
    const QSignalBlocker block(table_);
    table_->setRowCount(int(proposals_.size()));
    const QString format = tr("dd.MM.yyyy");
    for (int row = 0; row < int(proposals_.size()); ++row) {
        const Dunning::Proposal& p = proposals_[std::size_t(row)];
        const QStringList cells{p.number,
                                p.customer,
                                tr("%1. Mahnstufe").arg(p.level),
                                p.dueDate.toString(format),
                                Payments::MoneyText(p.open),
                                Payments::MoneyText(p.fee),
                                Payments::MoneyText(p.interest),
                                Payments::MoneyText(p.flatFee),
                                Payments::MoneyText(p.total)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The tick sits in the first cell, where Chosen looks for it.
            if (column == 0) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Checked);
            }
            // Columns 4 to 8 hold the amounts and line up on the right.
            if (column >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item and deletes the one that stood there before, so a reload
            // needs no clearing.
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    // Fresh rows are ticked, so having proposals is the same as having something chosen.
    run_->setEnabled(!proposals_.empty());
    summary_->setText(
        proposals_.empty()
            ? tr("Am %1 ist keine Mahnung fällig.").arg(day_->date().toString(format))
            : tr("Vorgeschlagene Mahnungen: %1. Abgewählte Rechnungen werden nicht gemahnt.").arg(proposals_.size()));
}

// Collects the proposals whose row is ticked, in table order: of three rows with the second
// unticked, proposals 0 and 2 are returned. The double bound and the item check keep a row without
// a proposal or a cell from being read.
std::vector<Dunning::Proposal> TFormDunning::Chosen() const {
    std::vector<Dunning::Proposal> chosen;
    for (int row = 0; row < table_->rowCount() && row < int(proposals_.size()); ++row)
        if (table_->item(row, 0) && table_->item(row, 0)->checkState() == Qt::Checked)
            chosen.push_back(proposals_[std::size_t(row)]);
    return chosen;
}

// The result tells whether reminders were recorded, not whether the letters or mails succeeded.
bool TFormDunning::Run() {
    // A copy, because Reload replaces proposals_ below while the letters and mails still need the
    // chosen entries.
    const std::vector<Dunning::Proposal> chosen = Chosen();
    if (chosen.empty())
        return false;
    // The file is asked for before anything is recorded, so cancelling the dialog leaves the
    // database as it was.
    const QString file =
        Prompt().SaveFileName(tr("Mahnungen speichern"), tr("Mahnlauf_%1.pdf").arg(day_->date().toString(Qt::ISODate)),
                              tr("PDF-Dateien (*.pdf)"));
    if (file.isEmpty())
        return false;
    sqlite3* db = TDatabase::GetInstance().Handle();
    QStringList report;
    QString error;
    if (!Dunning::Record(db, chosen, day_->date(), &report, &error)) {
        Prompt().Error(error);
        Reload();
        return false;
    }
    std::vector<std::pair<QString, int>> letters;
    for (const Dunning::Proposal& p : chosen)
        letters.emplace_back(p.invoiceId, p.level);
    const bool written = InvoicePrintout::WriteReminders(letters, file, &error);
    // Runs whether or not the PDF was written, since the reminders are recorded by now. No sender
    // is named, so open invoice windows without unsaved changes read their invoice again.
    GetRegistry<InvoiceSavedObserver>().Notify(nullptr);
    Reload();
    if (!written) {
        Prompt().Error(tr("Die Mahnungen sind erfasst, aber die Datei wurde nicht geschrieben: %1").arg(error));
        // True in spite of the missing file: the reminders stay recorded. The mailing is skipped
        // in this case.
        return true;
    }
    // Put in front of the lines Record has left in the report.
    report.prepend(
        tr("Erfasste Mahnungen: %1, gespeichert in %2.").arg(chosen.size()).arg(QDir::toNativeSeparators(file)));
    if (mail_->isChecked())
        report << MailReminders(chosen);
    Prompt().Information(report.join(QLatin1Char('\n')));
    return true;
}

// Works in three passes: compose a mail per reminder, send the composed ones in one session on a
// worker, then sort the results into sent and unsent. Failures end up as lines for the user and do
// not stop the other reminders.
QStringList TFormDunning::MailReminders(const std::vector<Dunning::Proposal>& reminders) {
    std::vector<Mail::Outgoing> mails;
    QStringList unsent;
    for (const Dunning::Proposal& p : reminders) {
        TInvoice invoice(nullptr, QString(), p.invoiceId);
        Mail::Outgoing mail;
        QString error;
        // The reason for a failed composition is reported first; a missing address is checked only
        // for a mail that could be composed.
        if (!InvoiceMail::ComposeReminder(invoice, p.level, &mail, &error))
            unsent << QStringLiteral("%1: %2").arg(p.number, error);
        else if (mail.to.isEmpty())
            unsent << tr("%1: %2 hat keine E-Mail-Adresse.").arg(p.number, p.customer);
        else
            mails.push_back(std::move(mail));
    }
    QStringList lines;
    Mail::Session session;
    QString error;
    // With no mail to send no session is opened, and the reasons gathered above are still
    // reported.
    if (!mails.empty() && !Mail::OpenSession(&session, &error)) {
        lines << tr("Keine Mahnung wurde per E-Mail gesendet: %1").arg(error);
        return lines;
    }
    int sent = 0;
    if (!mails.empty()) {
        // The mails go out on a worker thread; the window shows how far they are.
        Mail::TMailJob job;
        // Holds this method until the job has finished while the window goes on painting and
        // showing progress. The job and the loop live on the stack, so leaving earlier would
        // destroy them in mid-work.
        QEventLoop wait;
        connect(&job, &Mail::TMailJob::Progress, this, [this](int done, int total) {
            summary_->setText(tr("Mahnungen per E-Mail: %1 von %2 gesendet …").arg(done).arg(total));
        });
        connect(&job, &Mail::TMailJob::Finished, &wait, &QEventLoop::quit);
        // The nested loop still delivers clicks, so the button is disabled while mails go out.
        run_->setEnabled(false);
        summary_->setText(tr("Mahnungen per E-Mail: 0 von %1 gesendet …").arg(mails.size()));
        job.Start(session, mails);
        // A quit that arrives before exec has no effect, so waiting for a job that is already done
        // would not end.
        if (job.IsRunning())
            wait.exec();
        for (std::size_t i = 0; i < mails.size(); ++i) {
            // Results are matched by position: result i belongs to mail i.
            const Smtp::Result& result = job.Results()[i];
            if (result.Ok())
                ++sent;
            else
                unsent << tr("An %1: %2").arg(mails[i].to, result.message);
        }
    }
    // The unsent count covers failed compositions, missing addresses and failed sendings: of five
    // reminders, one without address and one refused by the server give 3 sent and 2 not sent.
    lines << tr("Per E-Mail gesendet: %1, nicht gesendet: %2.").arg(sent).arg(unsent.size());
    return lines + unsent;
}

void TFormDunning::Retranslate() {
    setWindowTitle(tr("Mahnlauf"));
    dayLabel_->setText(tr("Stichtag"));
    run_->setText(tr("Mahnlauf ausführen"));
    mail_->setText(tr("Auch per E-Mail senden"));
    mail_->setToolTip(tr("Jede Mahnung zusätzlich als PDF per E-Mail an die Adresse des Kunden senden (Vorlage "
                         "unter Einstellungen → E-Mail); Kunden ohne Adresse werden genannt"));
    run_->setToolTip(tr("Die angehakten Mahnungen erfassen und alle in eine PDF-Datei schreiben"));
    day_->setDisplayFormat(tr("dd.MM.yyyy"));
    table_->setHorizontalHeaderLabels({tr("Rechnungsnummer"), tr("Kunde"), tr("Mahnstufe"), tr("Fällig am"),
                                       tr("Offen"), tr("Mahngebühr"), tr("Verzugszinsen"), tr("Pauschale"),
                                       tr("Neuer offener Betrag")});
}

void TFormDunning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Level names, dates and the summary are built in Reload, so new captions alone would
        // leave the table in the old language.
        Retranslate();
        Reload();
    }
    TChildFormBase::changeEvent(event);
}
