#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

class QAction;
class QDateEdit;
class QMimeData;
class QToolButton;
class TInvoices;

// A list of invoices, of every customer or of one, in the colours and icons of their states,
// with the state filter, the date window and the invoices of inactive customers. Drafts can be
// dragged onto customers and onto a customer's invoice list; efforts and templates dropped onto a
// draft join it.
class TFrameInvoices : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    // An empty customer lists the invoices of every customer.
    TFrameInvoices(QWidget* parent, const QString& customerId);

    TInvoices& Invoices() const { return *invoices_; }
    QString CustomerId() const;
    QDateEdit* DateBegin() const { return dateBegin_; }
    QDateEdit* DateEnd() const { return dateEnd_; }
    QToolButton* FilterButton() const { return filterButton_; }
    // The delete of the frame: asks once, then deletes every marked draft.
    QAction* ActionDeleteMarked() const { return actionDeleteMarked_; }

    // The marked invoices, from the last marked to the first (the current one when none is marked).
    QStringList MarkedInvoiceIds() const;
    // Asks "Wollen Sie die markierten Rechnungen wirklich löschen?" and deletes the marked drafts.
    void DeleteMarked();
    // Whether the current invoice takes efforts and templates (it has no number yet).
    bool CurrentTakesEfforts() const;

    // The dragged invoices: their identifiers and the list they were taken from.
    static QMimeData* MakeDragData(TInvoices& source, const QStringList& invoiceIds);
    static bool CarriesInvoices(const QMimeData& data);
    // Moves the dragged invoices to the customer through their list; false when none was carried.
    static bool MoveDropped(const QMimeData& data, const QString& customerId);

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;
    // The colour a row is painted in, invalid when its state has none.
    QColor RowColor(int row, bool marked) const;

protected:
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StyleCell(QStyleOptionViewItem* option, const QModelIndex& index) const;
    bool HandleDrag(QEvent* event);
    void Retranslate();

    TInvoices* invoices_;
    QDateEdit* dateBegin_;
    QDateEdit* dateEnd_;
    QToolButton* filterButton_;
    QMenu* filterMenu_;
    QAction* actionDeleteMarked_;
    int colorField_;
    int stateIconField_;
    int annulationIconField_;
};
