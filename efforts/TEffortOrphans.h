#pragma once

#include "efforts/TEfforts.h"

// The efforts of a customer that lie on no invoice ("Neu"), offered to one invoice.
class TEffortOrphans : public TEfforts {
    Q_OBJECT

public:
    TEffortOrphans(QObject* owner, const QString& customerId, const QString& targetInvoiceId);

    QString TargetInvoiceId() const { return targetInvoiceId_; }
    // "Leistung hinzufügen": the current effort onto the invoice.
    bool AddCurrent();
    // "Alle Leistungen hinzufügen": asks, then every listed effort onto the invoice.
    bool AddAll();

    QAction* ActionAddCurrent();
    QAction* ActionAddAll();

protected:
    void AfterApply() override;

private:
    void CreateOrphanActions();
    void UpdateOrphanActions();
    void Retranslate();
    bool event(QEvent* event) override;

    QString targetInvoiceId_;
    QAction* actionAddCurrent_ = nullptr;
    QAction* actionAddAll_ = nullptr;
};
