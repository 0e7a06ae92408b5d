/*
 * Asks the user for one incoming payment and hands it back as a Payments::Payment without storing
 * it. Ask reads the balance and the invoice number, runs the dialog and collects the input through
 * Entered. While the user types, each change of the amount is compared with the open balance taken
 * at the start, and the remark tells whether the invoice would be partly paid, paid or overpaid.
 */
#include "invoicing/views/TDialogPayment.h"

#include "database/ScriptRunner.h"

#include "core/Clock.h"
#include "database/TDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Rounds to cents first, because the spin box holds two decimals: 12.3456 becomes 12.35, that is
// 123500 ten-thousandths, and so 12.35 as a double. The cast before the division keeps the cents.
double Amount(Currency value) {
    return double(value.RoundedToCents().TenThousandths()) / Currency::Unit;
}

QString Shown(Currency value) {
    return Payments::MoneyText(value);
}
} // namespace

TDialogPayment::TDialogPayment(const QString& invoiceNumber, const Payments::Balance& balance, QWidget* parent)
    : QDialog(parent)
    , balance_(balance) {
    setObjectName(QStringLiteral("DialogPayment"));
    setWindowTitle(tr("Zahlung erfassen"));
    setMinimumWidth(460);
    auto* layout = new QVBoxLayout(this);
    auto* summary =
        new QLabel(tr("Rechnung %1: Rechnungsbetrag %2, bereits eingegangen %3, offen %4")
                       .arg(invoiceNumber, Shown(balance.payable), Shown(balance.paid), Shown(balance.open)),
                   this);
    summary->setObjectName(QStringLiteral("LabelBalance"));
    summary->setWordWrap(true);
    layout->addWidget(summary);

    auto* form = new QFormLayout;
    date_ = new QDateEdit(Now().date(), this);
    date_->setObjectName(QStringLiteral("DatePayment"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(tr("dd.MM.yyyy"));
    form->addRow(tr("Datum"), date_);
    amount_ = new QDoubleSpinBox(this);
    amount_->setObjectName(QStringLiteral("EditAmount"));
    // Decimals and range are set before the value, since a QDoubleSpinBox starts with a maximum of
    // 99.99 and would cut an open amount of 250.00 down to that. Negative amounts are accepted.
    amount_->setDecimals(2);
    amount_->setRange(-99999999.99, 99999999.99);
    amount_->setValue(Amount(balance.open));
    amount_->setGroupSeparatorShown(true);
    form->addRow(tr("Betrag"), amount_);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("ComboMethod"));
    // The translated caption is shown and the name travels as item data, which Entered reads, so
    // the payment does not depend on the interface language.
    for (const QString& name : Payments::MethodNames())
        method_->addItem(Payments::MethodCaption(name), name);
    form->addRow(tr("Zahlungsart"), method_);
    reference_ = new QLineEdit(this);
    reference_->setObjectName(QStringLiteral("EditReference"));
    reference_->setToolTip(tr("Zum Beispiel der Verwendungszweck oder die Referenz der Bank"));
    form->addRow(tr("Referenz"), reference_);
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("EditNote"));
    form->addRow(tr("Notiz"), note_);
    layout->addLayout(form);
    remark_ = new QLabel(this);
    remark_->setObjectName(QStringLiteral("LabelRemark"));
    remark_->setWordWrap(true);
    layout->addWidget(remark_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Zahlung erfassen"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ButtonRecord"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // An amount of zero cannot be recorded, so typing it turns the button off. The connection is
    // made after the first setValue, which is why the constructor calls UpdateRemark itself.
    connect(amount_, &QDoubleSpinBox::valueChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(amount_->value() != 0.0);
        UpdateRemark();
    });
    UpdateRemark();
    amount_->setFocus();
    // With the proposed amount selected, the first digit typed replaces it.
    amount_->selectAll();
}

void TDialogPayment::UpdateRemark() {
    // The double may lie slightly beside the cents shown, so it is rounded to whole cents and then
    // scaled: 19.99 gives 1999 and then 199900 ten-thousandths.
    const Currency entered = Currency::FromTenThousandths(qRound64(amount_->value() * 100) * 100);
    const Currency rest = balance_.open.Minus(entered).value_or(Currency());
    // With 100.00 open, entering 40.00 leaves 60.00 and a partly paid invoice. Entering 120.00
    // gives a rest of -20.00, whose sign is turned so that the remark names 20.00 as overpaid.
    // Exactly 100.00 pays the invoice.
    if (rest > Currency())
        remark_->setText(tr("Danach bleiben %1 offen; die Rechnung ist teilweise bezahlt.").arg(Shown(rest)));
    else if (rest < Currency())
        remark_->setText(
            tr("Das sind %1 mehr als offen: eine Überzahlung.").arg(Shown(Currency().Minus(rest).value_or(rest))));
    else
        remark_->setText(tr("Damit ist die Rechnung bezahlt."));
}

Payments::Payment TDialogPayment::Entered() const {
    Payments::Payment payment;
    payment.date = date_->date();
    // The same conversion as in UpdateRemark, so the amount handed back is the one the remark was
    // based on.
    payment.amount = Currency::FromTenThousandths(qRound64(amount_->value() * 100) * 100);
    payment.method = method_->currentData().toString();
    payment.reference = reference_->text().trimmed();
    payment.note = note_->text().trimmed();
    return payment;
}

// Blocks until the dialog is closed. The caller's payment is written only after acceptance and
// stays untouched on cancel; the pointer must not be null. Saving the payment is left to the
// caller.
bool TDialogPayment::Ask(const QString& invoiceId, Payments::Payment* payment, QWidget* parent) {
    sqlite3* db = TDatabase::GetInstance().Handle();
    const Payments::Balance balance = Payments::BalanceOf(db, invoiceId);
    const QString number =
        QueryValue(db, QStringLiteral("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = :ID"),
                   {{QStringLiteral("ID"), invoiceId}})
            .toString();
    TDialogPayment dialog(number, balance, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *payment = dialog.Entered();
    return true;
}
