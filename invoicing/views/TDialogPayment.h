#pragma once

#include "invoicing/Payments.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

// "Zahlung erfassen": the date (today), the amount (what is still open), the method, a reference
// and a note of one payment for an invoice.
class TDialogPayment : public QDialog {
    Q_OBJECT

public:
    TDialogPayment(const QString& invoiceNumber, const Payments::Balance& balance, QWidget* parent = nullptr);

    // The payment as entered; its invoice is left for the caller.
    Payments::Payment Entered() const;

    // Asks for a payment of the invoice; false when the user cancels or nothing is open.
    static bool Ask(const QString& invoiceId, Payments::Payment* payment, QWidget* parent = nullptr);

private:
    QDateEdit* date_;
    QDoubleSpinBox* amount_;
    QComboBox* method_;
    QLineEdit* reference_;
    QLineEdit* note_;
    QLabel* remark_;
    Payments::Balance balance_;
    void UpdateRemark();
};
