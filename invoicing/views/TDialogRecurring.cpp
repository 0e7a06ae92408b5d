#include "invoicing/views/TDialogRecurring.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "invoicing/Recurring.h"
#include "invoicing/views/TFormRecurring.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QDateEdit* DateEdit(const QDate& day, const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(day, parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    edit->setDisplayFormat(TDialogRecurring::tr("dd.MM.yyyy"));
    return edit;
}
} // namespace

TDialogRecurring::TDialogRecurring(const QString& invoiceId, QWidget* parent)
    : QDialog(parent)
    , invoiceId_(invoiceId) {
    setObjectName(QStringLiteral("DialogRecurring"));
    setWindowTitle(tr("Wiederkehrende Rechnung"));
    setMinimumWidth(440);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Je Zeitraum wird eine Rechnung mit den Leistungen, Texten und dem Kunden dieser "
                               "Rechnung erstellt, mit dem Zeitraum als Leistungszeitraum und datiert auf den Tag, an "
                               "dem sie erstellt wird."),
                            this);
    hint->setObjectName(QStringLiteral("LabelHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* form = new QFormLayout;
    interval_ = new QComboBox(this);
    interval_->setObjectName(QStringLiteral("ComboInterval"));
    for (const Recurring::Interval interval : {Recurring::Interval::Month, Recurring::Interval::Quarter,
                                               Recurring::Interval::HalfYear, Recurring::Interval::Year})
        interval_->addItem(Recurring::IntervalCaption(interval), Recurring::IntervalName(interval));
    form->addRow(tr("Intervall"), interval_);
    // The first period that has not begun yet: the invoice itself bills the current one.
    const QDate today = Now().date();
    start_ = DateEdit(QDate(today.year(), today.month(), 1).addMonths(1), QStringLiteral("DateStart"), this);
    form->addRow(tr("Beginn"), start_);
    auto* endLine = new QHBoxLayout;
    withEnd_ = new QCheckBox(tr("mit Ende"), this);
    withEnd_->setObjectName(QStringLiteral("CheckEnd"));
    endLine->addWidget(withEnd_);
    end_ = DateEdit(start_->date().addYears(1).addDays(-1), QStringLiteral("DateEnd"), this);
    end_->setEnabled(false);
    endLine->addWidget(end_, 1);
    form->addRow(tr("Ende"), endLine);
    conclude_ = new QCheckBox(tr("Rechnungen sofort abschließen"), this);
    conclude_->setObjectName(QStringLiteral("CheckConclude"));
    conclude_->setToolTip(tr("Ohne Häkchen bleiben die erstellten Rechnungen Entwürfe, die Sie prüfen und selbst "
                             "abschließen."));
    form->addRow(QString(), conclude_);
    layout->addLayout(form);
    connect(withEnd_, &QCheckBox::toggled, end_, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Plan anlegen"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonCreate"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TDialogRecurring::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TDialogRecurring::accept() {
    Recurring::Interval interval = Recurring::Interval::Month;
    Recurring::IntervalFromName(interval_->currentData().toString(), &interval);
    QString error;
    if (!Recurring::Create(invoiceId_, interval, start_->date(), withEnd_->isChecked() ? end_->date() : QDate(),
                           conclude_->isChecked(), &planId_, &error)) {
        Prompt().Error(tr("Der Plan wurde nicht angelegt: %1").arg(error));
        return;
    }
    QDialog::accept();
}

QString TDialogRecurring::Refusal(bool hasCustomer, int effortCount, bool annulation) {
    if (!hasCustomer)
        return tr("Eine Rechnung ohne Kunden kann nicht wiederkehren.");
    if (effortCount == 0)
        return tr("Eine Rechnung ohne Leistungen kann nicht wiederkehren.");
    if (annulation)
        return tr("Eine Stornorechnung kann nicht wiederkehren.");
    return {};
}

bool TDialogRecurring::MakePlan(const QString& invoiceId, QWidget* parent) {
    TDialogRecurring dialog(invoiceId, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const Recurring::Plan plan = Recurring::Read(dialog.PlanId());
    TFormRecurring::ReloadOpen();
    Prompt().Information(tr("Der Plan „%1“ wurde angelegt. Die erste Rechnung ist am %2 fällig; Sie finden den Plan "
                            "unter Ansicht › Wiederkehrende Rechnungen.")
                             .arg(plan.name, plan.start.toString(tr("dd.MM.yyyy"))));
    return true;
}
