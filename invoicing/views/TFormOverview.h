#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"
#include "invoicing/Reports.h"

#include <vector>

class TBarChart;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Übersicht": how the business is doing in a year: the net revenue per month beside the year
// before, the invoices issued per month, the ten customers with the most revenue, and the open
// and overdue sums. A click on a bar lists the invoices behind it, a double click on one opens it;
// the sums open the open items.
class TFormOverview : public TChildFormBase, public IObservationReceiverSaved<TInvoice> {
    Q_OBJECT

public:
    explicit TFormOverview(QWidget* parent = nullptr);
    ~TFormOverview() override;

    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1200, 760}; }

    void Saved(TInvoice*) override { Reload(); }

    void SetYear(int year);
    void Reload();
    // Lists the documents of a month (1 to 12, 0: the year) of a year and, when given, a customer.
    void ShowDocuments(int year, int month, const QString& customerId, const QString& caption);

    const std::vector<Reports::Revenue>& Revenue() const { return revenue_; }
    const std::vector<Reports::CustomerRevenue>& Customers() const { return customers_; }
    const std::vector<Reports::DocumentRow>& Documents() const { return documents_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* OverdueButton() const { return overdue_; }

signals:
    void OpenItemsRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QSpinBox* year_;
    QLabel* yearLabel_;
    QPushButton* open_;
    QPushButton* overdue_;
    TBarChart* revenueChart_;
    TBarChart* countChart_;
    TBarChart* customerChart_;
    QLabel* documentsCaption_;
    QTableWidget* documentsTable_;
    std::vector<Reports::Revenue> revenue_, previous_;
    std::vector<Reports::CustomerRevenue> customers_;
    std::vector<Reports::DocumentRow> documents_;
};
