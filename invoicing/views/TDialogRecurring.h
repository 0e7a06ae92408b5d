#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;

// "Wiederkehrende Rechnung": makes a plan from a saved invoice that makes one invoice like it
// per month, quarter, half year or year, from a start (the first of next month) to an optional
// end, left as drafts or concluded at once. OK writes the plan; a refused one keeps the dialog
// open with the reason shown.
class TDialogRecurring : public QDialog {
    Q_OBJECT

public:
    explicit TDialogRecurring(const QString& invoiceId, QWidget* parent = nullptr);

    QComboBox* IntervalBox() const { return interval_; }
    QDateEdit* StartEdit() const { return start_; }
    QCheckBox* EndBox() const { return withEnd_; }
    QDateEdit* EndEdit() const { return end_; }
    QCheckBox* ConcludeBox() const { return conclude_; }
    // The plan written by OK; empty before.
    const QString& PlanId() const { return planId_; }

    void accept() override;

    // Why no plan can be made from an invoice in this state; empty when one can.
    static QString Refusal(bool hasCustomer, int effortCount, bool annulation);
    // Asks for the plan of the saved invoice and says what was made; false when none was.
    static bool MakePlan(const QString& invoiceId, QWidget* parent = nullptr);

private:
    QString invoiceId_;
    QString planId_;
    QComboBox* interval_;
    QDateEdit* start_;
    QCheckBox* withEnd_;
    QDateEdit* end_;
    QCheckBox* conclude_;
};
