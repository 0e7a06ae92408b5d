#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"
#include "invoicing/Recurring.h"

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// "Wiederkehrende Rechnungen": every plan with its interval, dates, next period and the number of
// invoices it made; a paused plan is grey, one with a period due today stands out. Makes the due
// invoices, pauses or resumes a plan, deletes one (its invoices stay); a double click opens the
// plan's last invoice, or the one it was made from.
class TFormRecurring : public TChildFormBase, public IObservationReceiverSaved<TInvoice> {
    Q_OBJECT

public:
    explicit TFormRecurring(QWidget* parent = nullptr);
    ~TFormRecurring() override;

    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1100, 420}; }

    void Reload();
    const std::vector<Recurring::Plan>& Plans() const { return plans_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* ActiveButton() const { return active_; }
    QPushButton* DeleteButton() const { return delete_; }

    void Saved(TInvoice*) override;

    // Makes the invoices due today, showing the progress when there are several, and says what
    // was made, concluded and refused; the number made.
    static int MakeDue(QWidget* owner);
    // The start-up step: unless switched off, offers to make the due invoices (or makes them
    // without asking, as set).
    static void CheckAtStart(QWidget* owner);
    // Every open list reads its plans again.
    static void ReloadOpen();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void UpdateButtons();
    const Recurring::Plan* Current() const;
    void ToggleActive();
    void DeleteCurrent();
    void OpenInvoice(int row);

    QTableWidget* table_;
    QLabel* due_;
    QPushButton* run_;
    QPushButton* active_;
    QPushButton* delete_;
    std::vector<Recurring::Plan> plans_;
};
