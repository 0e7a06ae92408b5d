#include "efforts/TEffortOrphans.h"

#include "core/IPrompt.h"
#include "database/Columns.h"

#include <QAction>
#include <QEvent>
#include <QIcon>

namespace {
const QString InvoiceIdField = DATA_INVOICE::INVOICE_ID;
constexpr int NewState = 2; // EFFORTSTATE_VALUE of "Neu"
} // namespace

TEffortOrphans::TEffortOrphans(QObject* owner, const QString& customerId, const QString& targetInvoiceId)
    : TEfforts(owner, customerId, QString(), false, false, NewState)
    , targetInvoiceId_(targetInvoiceId) {
    setObjectName(QStringLiteral("EffortOrphans"));
    connect(&ClientDataSet(), &RowSet::DataChanged, this, &TEffortOrphans::UpdateOrphanActions);
    connect(&ClientDataSet(), &RowSet::RowsReset, this, &TEffortOrphans::UpdateOrphanActions);
}

bool TEffortOrphans::AddCurrent() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return false;
    rows.SetValue(InvoiceIdField, targetInvoiceId_);
    if (ApplyChanges())
        return true;
    rows.CancelUpdates();
    return false;
}

bool TEffortOrphans::AddAll() {
    RowSet& rows = ClientDataSet();
    if (IsEmpty())
        return false;
    if (Prompt().Ask(tr("Möchten Sie wirklich alle unzugeordneten Leistungen (%1) des Kunden der aktuellen Rechnung "
                        "zuweisen?")
                         .arg(RecordCount())) != IPrompt::Answer::Yes)
        return false;
    for (bool more = rows.First(); more; more = rows.Next())
        rows.SetValue(InvoiceIdField, targetInvoiceId_);
    if (ApplyChanges())
        return true;
    rows.CancelUpdates();
    return false;
}

void TEffortOrphans::AfterApply() {
    RefreshData(false);
    GetRegistry<EffortOrphansSavedObserver>().Notify(this);
}

void TEffortOrphans::CreateOrphanActions() {
    if (actionAddCurrent_)
        return;
    actionAddCurrent_ = new QAction(QIcon::fromTheme(QStringLiteral("list-add")), QString(), this);
    actionAddCurrent_->setObjectName(QStringLiteral("ActionAddOrphan"));
    actionAddAll_ = new QAction(QIcon::fromTheme(QStringLiteral("list-add")), QString(), this);
    actionAddAll_->setObjectName(QStringLiteral("ActionAddAllOrphans"));
    connect(actionAddCurrent_, &QAction::triggered, this, &TEffortOrphans::AddCurrent);
    connect(actionAddAll_, &QAction::triggered, this, &TEffortOrphans::AddAll);
    Retranslate();
}

void TEffortOrphans::Retranslate() {
    actionAddCurrent_->setText(tr("Leistung hinzufügen"));
    actionAddCurrent_->setToolTip(tr("Die selektierte Leistung der Rechnung hinzufügen"));
    actionAddAll_->setText(tr("Alle Leistungen hinzufügen"));
    actionAddAll_->setToolTip(tr("Alle Leistungen aus der Liste hinzufügen"));
    UpdateOrphanActions();
}

void TEffortOrphans::UpdateOrphanActions() {
    if (!actionAddCurrent_)
        return;
    actionAddCurrent_->setEnabled(!IsEmpty());
    actionAddAll_->setEnabled(!IsEmpty());
}

bool TEffortOrphans::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && actionAddCurrent_)
        Retranslate();
    return TEfforts::event(event);
}

QAction* TEffortOrphans::ActionAddCurrent() {
    CreateOrphanActions();
    return actionAddCurrent_;
}

QAction* TEffortOrphans::ActionAddAll() {
    CreateOrphanActions();
    return actionAddAll_;
}
