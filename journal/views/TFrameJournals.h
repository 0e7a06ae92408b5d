#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

class TJournal;

// The journal entries of an invoice, of a customer's invoices, or of all (empty ids), newest
// first, read-only; the only tool refreshes the list.
class TFrameJournals : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    TFrameJournals(QWidget* parent, const QString& invoiceId, const QString& customerId);

    TJournal& Journal() const { return *journal_; }

    int FirstActionButtonIndex() const override { return 3; }
    QList<QAction*> ModuleActions() override;

protected:
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    TJournal* journal_;
    int groupIconField_;
    int kindIconField_;
    int colorField_;
};
