/*
 * Books payments against concluded invoices and works out what is still owed. BalanceOf is the
 * shared measure: Record reads it before inserting a payment, Remove after deleting one, and both
 * then bring INVOICE_DATEPAYMENT into line through Settles, so that date and the rows of
 * DATA_PAYMENT have to change within one savepoint. The list of open items takes another path, a
 * single query over the invoices as of a given day, which SumsOf then adds up. RecordSettled gives
 * payment rows to invoices that carry only a payment date; FinishUpgrade runs it after freezing
 * documents, because the amount comes from them.
 */
#include "invoicing/Payments.h"

#include "core/Clock.h"
#include "core/Keys.h"
#include "data/Field.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "invoicing/Dunning.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/InvoiceDocument.h"
#include "journal/TJournal.h"

#include <QCoreApplication>
#include <QLocale>

#include <sqlite3.h>
#include <tuple>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Payments)
};

// Recording and deleting are journalled under the same group and kind; only the text of the note
// tells them apart.
const QString JournalGroup = QStringLiteral("CHANGE_STATE");
const QString JournalKind = QStringLiteral("PAYMENT");

// Cuts off a time of day, so "2024-03-05 00:00:00" gives 5 March 2024. Empty or shorter text gives
// an invalid date, which callers read as "no date".
QDate DateOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// What came in, and the Skonto granted with it.
std::pair<Currency, Currency> PaidSum(sqlite3* db, const QString& invoiceId) {
    Currency sum, discounts;
    for (const QStringList& row : QueryRows(
             db,
             QStringLiteral("SELECT PAYMENT_AMOUNT, PAYMENT_DISCOUNT FROM DATA_PAYMENT WHERE INVOICE_ID = :INVOICE_ID"),
             {{DATA_INVOICE::INVOICE_ID, invoiceId}})) {
        // Where Plus yields no value the sum keeps its last value, so that row is left out instead
        // of resetting the total. The two sums stay apart because Record has to know whether a
        // discount was granted before.
        sum = sum.Plus(CurrencyOf(row.value(0))).value_or(sum);
        discounts = discounts.Plus(CurrencyOf(row.value(1))).value_or(discounts);
    }
    return {sum, discounts};
}

// Settled once the paid sum reaches the payable amount (for a credit note: goes below it).
bool Settles(Currency payable, Currency paid) {
    // For 100.00 payable, 100.00 or 120.00 settles and 99.99 does not; for a credit note of -50.00
    // it takes -50.00 or less. A payable amount of zero counts as settled with nothing paid, so
    // callers for whom that matters must test it themselves, as Remove does.
    return payable >= Currency() ? paid >= payable : paid <= payable;
}

// Returns false so that a refusal is one return statement; callers may pass no error string.
bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}
} // namespace

namespace Payments {

QString MoneyText(Currency amount) {
    // Rounds to cents while still exact; the double serves only for display. 1234.5 becomes
    // "1.234,50".
    return QLocale(QLocale::German).toString(double(amount.RoundedToCents().TenThousandths()) / Currency::Unit, 'f', 2);
}

QStringList MethodNames() {
    // Record accepts exactly these names and stores them as they are. A name added here needs its
    // caption in MethodCaption too, or the journal note shows empty brackets.
    return {QStringLiteral("transfer"), QStringLiteral("cash"), QStringLiteral("card"), QStringLiteral("offset")};
}

QString MethodCaption(const QString& name) {
    if (name == QLatin1String("transfer"))
        return Texts::tr("Überweisung");
    if (name == QLatin1String("cash"))
        return Texts::tr("Bar");
    if (name == QLatin1String("card"))
        return Texts::tr("Karte");
    if (name == QLatin1String("offset"))
        return Texts::tr("Verrechnung");
    return {};
}

// An unknown invoice, or one without a number, comes back before concluded is set, and Record
// refuses it on that ground.
Balance BalanceOf(sqlite3* db, const QString& invoiceId) {
    Balance b;
    const std::vector<QStringList> rows = QueryRows(
        db,
        QStringLiteral(
            "SELECT DATA_INVOICE.INVOICE_NUMBER, DATA_INVOICE.INVOICE_DATEPAYMENT, "
            "DATA_INVOICEDOCUMENT.DOCUMENT_PAYABLE, DATA_INVOICE.INVOICE_DATE, "
            "COALESCE(DATA_INVOICE.INVOICE_DISCOUNT_DAYS, 0), COALESCE(DATA_INVOICE.INVOICE_DISCOUNT_PERCENT, 0) "
            "FROM DATA_INVOICE LEFT JOIN DATA_INVOICEDOCUMENT "
            "ON DATA_INVOICEDOCUMENT.INVOICE_ID = DATA_INVOICE.INVOICE_ID "
            "WHERE DATA_INVOICE.INVOICE_ID = :INVOICE_ID"),
        {{DATA_INVOICE::INVOICE_ID, invoiceId}});
    if (rows.empty() || rows.front().value(0).isEmpty())
        return b;
    const QStringList& row = rows.front();
    b.concluded = true;
    // The left join leaves the payable column empty when the invoice has no document. This flag
    // tells that case from a document over 0.00.
    b.issued = !row.value(2).isEmpty();
    b.payable = CurrencyOf(row.value(2));
    b.charges = Dunning::ChargesOf(db, invoiceId).Sum();
    std::tie(b.paid, b.discounts) = PaidSum(db, invoiceId);
    // Reminder charges are owed on top of the document, and a granted discount counts like money
    // received: 100.00 payable, 5.00 charges, 60.00 paid and 2.00 discount leave 43.00 open. An
    // overpaid invoice gives a negative amount.
    const Currency owed = b.payable.Plus(b.charges).value_or(b.payable);
    b.open = owed.Minus(b.paid.Plus(b.discounts).value_or(b.paid)).value_or(Currency());
    b.settledOn = DateOf(row.value(1));
    const int days = row.value(4).toInt();
    const Currency percent = CurrencyOf(row.value(5)).RoundedToCents();
    // The term runs from the invoice date and includes its last day: 14 days from 1 March reach 15
    // March. Without days, percentage or document the date is not set, and Record grants nothing.
    // The discount is taken from the payable amount alone, without reminder charges.
    if (days > 0 && percent > Currency() && b.issued) {
        b.discountUntil = DateOf(row.value(3)).addDays(days);
        b.discountAmount = InvoiceDocument::DiscountOf(b.payable, percent);
    }
    return b;
}

std::vector<Payment> List(sqlite3* db, const QString& invoiceId) {
    std::vector<Payment> payments;
    // Payments of one day follow in the order they were created, with ROWID deciding between equal
    // times, so the list keeps a stable order. An empty invoice identifier lists the payments of
    // all invoices.
    const QString sql =
        QStringLiteral("SELECT P.PAYMENT_ID, P.INVOICE_ID, I.INVOICE_NUMBER, P.PAYMENT_DATE, P.PAYMENT_AMOUNT, "
                       "P.PAYMENT_METHOD, COALESCE(P.PAYMENT_REFERENCE, ''), COALESCE(P.PAYMENT_NOTE, ''), "
                       "COALESCE(P.PAYMENT_BANK_REFERENCE, ''), P.PAYMENT_DISCOUNT "
                       "FROM DATA_PAYMENT AS P JOIN DATA_INVOICE AS I ON I.INVOICE_ID = P.INVOICE_ID %1 "
                       "ORDER BY P.PAYMENT_DATE, P.PAYMENT_DATECREATED, P.ROWID")
            .arg(invoiceId.isEmpty() ? QString() : QStringLiteral("WHERE P.INVOICE_ID = :INVOICE_ID"));
    QMap<QString, QVariant> parameters;
    // Bound only when the statement contains the placeholder, so this condition must match the one
    // that adds the WHERE clause.
    if (!invoiceId.isEmpty())
        parameters.insert(DATA_INVOICE::INVOICE_ID, invoiceId);
    for (const QStringList& row : QueryRows(db, sql, parameters))
        payments.push_back({row.value(0), row.value(1), row.value(2), DateOf(row.value(3)), CurrencyOf(row.value(4)),
                            row.value(5), row.value(6), row.value(7), row.value(8), CurrencyOf(row.value(9))});
    return payments;
}

// Takes the payment by value because it fills in the date, discount and identifier itself; a
// discount set by the caller is overwritten. Insert, paid mark and journal entry share one
// savepoint, and *paymentId is written only after its release.
bool Record(sqlite3* db, Payment payment, QString* error, QString* paymentId) {
    if (!MethodNames().contains(payment.method))
        return Fail(error, Texts::tr("Unbekannte Zahlungsart „%1“. Möglich sind: %2.")
                               .arg(payment.method, MethodNames().join(QStringLiteral(", "))));
    if (!payment.date.isValid())
        payment.date = Now().date();
    TSavepoint savepoint(db, "record_payment");
    if (!savepoint.Begun())
        return Fail(error, savepoint.Error());
    // Asked under the write lock: what another process recorded meanwhile counts.
    const Balance before = BalanceOf(db, payment.invoiceId);
    if (!before.concluded)
        return Fail(error, Texts::tr("Zahlungen werden nur für abgeschlossene Rechnungen erfasst."));
    // One booking of a bank statement may become one payment only. Asked before the check for a
    // settled invoice, so that reading a statement again names the booking as the reason. Payments
    // without a reference skip this and are stored with NULL.
    if (!payment.bankReference.isEmpty() &&
        QueryValue(db, QStringLiteral("SELECT 1 FROM DATA_PAYMENT WHERE PAYMENT_BANK_REFERENCE = :REFERENCE"),
                   {{QStringLiteral("REFERENCE"), payment.bankReference}})
            .isValid())
        return Fail(
            error,
            Texts::tr("Die Buchung %1 des Kontoauszugs ist bereits als Zahlung erfasst.").arg(payment.bankReference));
    if (before.settledOn.isValid())
        return Fail(error, Texts::tr("Die Rechnung ist bereits bezahlt (Zahlungseingang %1).")
                               .arg(QLocale(QLocale::German).toString(before.settledOn, QStringLiteral("dd.MM.yyyy"))));
    // An invoice without its document (a damaged file) has no amount to measure against; its
    // payment only marks it paid, as "Zahlungseingang setzen" always did.
    if (payment.amount == Currency() && before.issued)
        return Fail(error, Texts::tr("Eine Zahlung über 0,00 wird nicht erfasst."));
    // Paid within the Skonto term, the discounted rest settles the invoice: the discount is
    // granted, not left open.
    payment.discount = Currency();
    // The amount must match to the last digit: with 100.00 open and a discount of 2.00, 98.00
    // books 2.00 as discount, while 97.99 stays a part payment. After 40.00 paid earlier, 58.00 is
    // the matching amount. The day of payment counts, not the day of entry, and an invoice gets a
    // discount once at most.
    if (before.discountUntil.isValid() && payment.date <= before.discountUntil && before.discounts == Currency() &&
        payment.amount == before.open.Minus(before.discountAmount).value_or(before.open))
        payment.discount = before.discountAmount;
    payment.id = NewGuid();
    QString failure;
    // The payment and, if it settles, the invoice get the same text, at the start of the day.
    const QString when = Effortbase::DateTimeText(payment.date.startOfDay());
    bool ok = ExecuteBatch(
        db,
        QStringLiteral("INSERT INTO DATA_PAYMENT (PAYMENT_ID, INVOICE_ID, PAYMENT_DATE, PAYMENT_AMOUNT, "
                       "PAYMENT_METHOD, PAYMENT_REFERENCE, PAYMENT_NOTE, PAYMENT_BANK_REFERENCE, PAYMENT_DISCOUNT, "
                       "PAYMENT_DATECREATED) VALUES (:ID, :INVOICE_ID, :DATE, :AMOUNT, :METHOD, "
                       ":REFERENCE, :NOTE, :BANK_REFERENCE, :DISCOUNT, :CREATED)"),
        {{QStringLiteral("ID"), payment.id},
         {DATA_INVOICE::INVOICE_ID, payment.invoiceId},
         {QStringLiteral("DATE"), when},
         {QStringLiteral("AMOUNT"), payment.amount.Text()},
         {QStringLiteral("METHOD"), payment.method},
         {QStringLiteral("REFERENCE"), payment.reference.isEmpty() ? QVariant() : payment.reference},
         {QStringLiteral("NOTE"), payment.note.isEmpty() ? QVariant() : payment.note},
         {QStringLiteral("BANK_REFERENCE"), payment.bankReference.isEmpty() ? QVariant() : payment.bankReference},
         {QStringLiteral("DISCOUNT"), payment.discount.Text()},
         {QStringLiteral("CREATED"), Effortbase::DateTimeText(Now())}},
        &failure);
    // Continues from the balance read before the insert: 40.00 paid earlier, 58.00 now and 2.00
    // discount make 100.00.
    Currency paid = before.paid;
    for (Currency part : {before.discounts, payment.amount, payment.discount})
        paid = paid.Plus(part).value_or(paid);
    // Reminder charges must be covered as well: 100.00 does not settle an invoice of 100.00 with
    // 5.00 charges. A part payment leaves the invoice's payment date untouched.
    if (ok && Settles(before.payable.Plus(before.charges).value_or(before.payable), paid))
        ok = ExecuteBatch(db,
                          QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_DATEPAYMENT = :DATE WHERE INVOICE_ID = :ID"),
                          {{QStringLiteral("DATE"), when}, {QStringLiteral("ID"), payment.invoiceId}}, &failure);
    QString note = Texts::tr("Zahlung über %1 am %2 (%3)")
                       .arg(MoneyText(payment.amount),
                            QLocale(QLocale::German).toString(payment.date, QStringLiteral("dd.MM.yyyy")),
                            MethodCaption(payment.method));
    if (payment.discount != Currency())
        note += Texts::tr(", Skonto %1").arg(MoneyText(payment.discount));
    ok = ok && TJournal::WriteEntry(db, payment.invoiceId, JournalGroup, JournalKind, note);
    // The journal call fills no failure text, so the general sentence stands in when only that
    // step failed.
    if (!ok || !savepoint.Release(&failure))
        return Fail(error, failure.isEmpty() ? Texts::tr("Die Zahlung konnte nicht gespeichert werden.") : failure);
    if (paymentId)
        *paymentId = payment.id;
    return true;
}

// Deletes a payment and works out anew whether the invoice is still paid. The row is read first,
// since its invoice, amount and date are needed after it is gone.
bool Remove(sqlite3* db, const QString& paymentId, QString* error) {
    TSavepoint savepoint(db, "remove_payment");
    if (!savepoint.Begun())
        return Fail(error, savepoint.Error());
    const std::vector<QStringList> rows = QueryRows(
        db, QStringLiteral("SELECT INVOICE_ID, PAYMENT_AMOUNT, PAYMENT_DATE FROM DATA_PAYMENT WHERE PAYMENT_ID = :ID"),
        {{QStringLiteral("ID"), paymentId}});
    if (rows.empty())
        return Fail(error, Texts::tr("Die Zahlung %1 gibt es nicht.").arg(paymentId));
    const QString invoiceId = rows.front().value(0);
    QString failure;
    bool ok = ExecuteBatch(db, QStringLiteral("DELETE FROM DATA_PAYMENT WHERE PAYMENT_ID = :ID"),
                           {{QStringLiteral("ID"), paymentId}}, &failure);
    // Settled no longer, or settled by an earlier payment's date.
    if (ok) {
        // Read after the deletion and inside the savepoint, so the sums no longer contain the
        // removed payment.
        const Balance after = BalanceOf(db, invoiceId);
        QVariant settled;
        // Without the test for a paid sum other than zero, an invoice over 0.00 would stay marked
        // as paid after its last payment was deleted.
        if (Settles(after.payable.Plus(after.charges).value_or(after.payable),
                    after.paid.Plus(after.discounts).value_or(after.paid)) &&
            after.paid != Currency())
            settled =
                QueryValue(db, QStringLiteral("SELECT MAX(PAYMENT_DATE) FROM DATA_PAYMENT WHERE INVOICE_ID = :ID"),
                           {{QStringLiteral("ID"), invoiceId}});
        // Runs in both cases: an unset value clears the payment date, which opens the invoice for
        // Record again.
        ok = ExecuteBatch(db,
                          QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_DATEPAYMENT = :DATE WHERE INVOICE_ID = :ID"),
                          {{QStringLiteral("DATE"), settled}, {QStringLiteral("ID"), invoiceId}}, &failure);
    }
    const QString note =
        Texts::tr("Zahlung über %1 vom %2 gelöscht")
            .arg(MoneyText(CurrencyOf(rows.front().value(1))),
                 QLocale(QLocale::German).toString(DateOf(rows.front().value(2)), QStringLiteral("dd.MM.yyyy")));
    ok = ok && TJournal::WriteEntry(db, invoiceId, JournalGroup, JournalKind, note);
    if (!ok || !savepoint.Release(&failure))
        return Fail(error, failure.isEmpty() ? Texts::tr("Die Zahlung konnte nicht gelöscht werden.") : failure);
    return true;
}

// Builds only the text; OpenItemsParameters supplies the values, and OpenItems reads the columns
// by position, so the three change together. Invoices without a document drop out through the
// inner join, as do those with either annulation link. TOTAL adds in floating point, hence the
// rounding to four places.
QString OpenItemsSql(bool oneCustomer, bool sorted) {
    // What came in and what the reminders charged are summed in one pass each, not per invoice.
    return QStringLiteral(
               "SELECT I.INVOICE_ID, I.INVOICE_NUMBER, I.INVOICE_DATE, I.INVOICE_DATEDESIREDRESPITE, I.CUSTOMER_ID, "
               "COALESCE(C.CUSTOMER_ACRONYM, '') AS CUSTOMER_ACRONYM, D.DOCUMENT_PAYABLE, "
               "COALESCE(P.PAID, 0) AS PAID, COALESCE(R.CHARGES, 0) AS CHARGES, COALESCE(R.LEVEL, 0) AS LEVEL "
               "FROM DATA_INVOICE AS I JOIN DATA_INVOICEDOCUMENT AS D ON D.INVOICE_ID = I.INVOICE_ID "
               "LEFT JOIN DATA_CUSTOMER AS C ON C.CUSTOMER_ID = I.CUSTOMER_ID "
               "LEFT JOIN ( SELECT INVOICE_ID, ROUND( TOTAL( PAYMENT_AMOUNT + PAYMENT_DISCOUNT ), 4 ) AS PAID "
               "FROM DATA_PAYMENT WHERE PAYMENT_DATE < :NEXT_DAY GROUP BY INVOICE_ID ) AS P ON P.INVOICE_ID = "
               "I.INVOICE_ID "
               "LEFT JOIN ( SELECT INVOICE_ID, ROUND( TOTAL( REMINDER_FEE + REMINDER_INTEREST + REMINDER_FLATFEE ), 4 "
               ") "
               "AS CHARGES, MAX( REMINDER_LEVEL ) AS LEVEL FROM DATA_REMINDER WHERE REMINDER_DATE < :NEXT_DAY GROUP BY "
               "INVOICE_ID ) AS R "
               "ON R.INVOICE_ID = I.INVOICE_ID "
               "WHERE I.INVOICE_NUMBER IS NOT NULL AND I.ANNULATION_INVOICE_ID IS NULL AND I.ANNULATED_INVOICE_ID IS "
               "NULL "
               "AND SUBSTR( I.INVOICE_DATE, 1, 10 ) <= :AS_OF %1 %2")
        .arg(oneCustomer ? QStringLiteral("AND I.CUSTOMER_ID = :CUSTOMER_ID") : QString(),
             sorted ? QStringLiteral("ORDER BY I.INVOICE_DATEDESIREDRESPITE, I.INVOICE_NUMBER") : QString());
}

// The dates are compared as text. A payment at "2024-03-31 14:00:00" sorts after "2024-03-31" but
// before "2024-04-01", so comparing with the next day keeps the whole of the last day in.
QMap<QString, QVariant> OpenItemsParameters(const QDate& asOf, const QString& customerId) {
    QMap<QString, QVariant> parameters{{QStringLiteral("AS_OF"), asOf.toString(Qt::ISODate)},
                                       {QStringLiteral("NEXT_DAY"), asOf.addDays(1).toString(Qt::ISODate)}};
    if (!customerId.isEmpty())
        parameters.insert(DATA_CUSTOMER::CUSTOMER_ID, customerId);
    return parameters;
}

// Lists what was open on the given day, counting only payments and reminders up to it. Filters run
// inside the row callback, before the texts are built, so skipped rows cost little.
std::vector<OpenItem> OpenItems(sqlite3* db, const QDate& asOf, const QString& customerId, bool overdueOnly,
                                bool sorted) {
    std::vector<OpenItem> items;
    // Read as stored: the dates as their first ten characters, the amounts as numbers.
    const auto day = [](const QueryRow& row, int column) {
        const QByteArrayView t = row.Text(column);
        // Covers an empty column too; the digits below are read by position and need all ten
        // characters.
        if (t.size() < 10)
            return QDate();
        const auto digit = [t](int i) {
            return t[i] - '0';
        };
        // Positions 4 and 7 hold the separators and are skipped: "2024-03-05" gives 2024, 3 and 5.
        // QDate turns an impossible day into an invalid date.
        return QDate(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3), digit(5) * 10 + digit(6),
                     digit(8) * 10 + digit(9));
    };
    const auto money = [](const QueryRow& row, int column) {
        // Rounds instead of truncating, because a stored 119.99 times the unit may land just below
        // the whole number.
        return Currency::FromTenThousandths(qRound64(row.Real(column) * Currency::Unit));
    };
    const auto text = [](const QueryRow& row, int column) {
        return QString::fromUtf8(row.Text(column));
    };
    ForEachRow(db, OpenItemsSql(!customerId.isEmpty(), sorted), OpenItemsParameters(asOf, customerId),
               [&](const QueryRow& row) {
                   OpenItem item;
                   item.gross = money(row, 6);
                   item.paid = money(row, 7);
                   item.charges = money(row, 8);
                   item.reminderLevel = int(row.Integer(9));
                   item.open = item.gross.Plus(item.charges).value_or(item.gross).Minus(item.paid).value_or(Currency());
                   // Leaves out paid and overpaid invoices and also credit notes, whose open
                   // amount is negative.
                   if (item.open <= Currency())
                       return;
                   item.dueDate = day(row, 3);
                   // An invoice due on the day itself is not overdue yet; due on 1 March and seen
                   // on 4 March, it is 3 days overdue. Without a due date it never counts as
                   // overdue.
                   item.daysOverdue =
                       item.dueDate.isValid() && item.dueDate < asOf ? int(item.dueDate.daysTo(asOf)) : 0;
                   if (overdueOnly && item.daysOverdue == 0)
                       return;
                   item.invoiceId = text(row, 0);
                   item.number = text(row, 1);
                   item.date = day(row, 2);
                   item.customerId = text(row, 4);
                   item.customer = text(row, 5);
                   items.push_back(std::move(item));
               });
    return items;
}

// The overdue sum is a part of the open sum, not an addition to it. The gross sum holds the
// document amounts, without charges and before payments.
OpenSums SumsOf(const std::vector<OpenItem>& items) {
    OpenSums sums;
    for (const OpenItem& item : items) {
        sums.gross = sums.gross.Plus(item.gross).value_or(sums.gross);
        sums.open = sums.open.Plus(item.open).value_or(sums.open);
        if (item.daysOverdue > 0) {
            sums.overdue = sums.overdue.Plus(item.open).value_or(sums.overdue);
            ++sums.overdueCount;
        }
    }
    return sums;
}

// Takes only invoices that have a payment date but no payment row, so a second run adds nothing
// for those already done. An empty identifier means every such invoice. A failure becomes a line
// of the report and the loop goes on.
QStringList RecordSettled(sqlite3* db, const QString& invoiceId) {
    QStringList report;
    QMap<QString, QVariant> parameters;
    if (!invoiceId.isEmpty())
        parameters.insert(DATA_INVOICE::INVOICE_ID, invoiceId);
    const std::vector<QStringList> rows = QueryRows(
        db,
        QStringLiteral("SELECT I.INVOICE_ID, I.INVOICE_NUMBER, I.INVOICE_DATEPAYMENT, D.DOCUMENT_PAYABLE "
                       "FROM DATA_INVOICE AS I LEFT JOIN DATA_INVOICEDOCUMENT AS D ON D.INVOICE_ID = I.INVOICE_ID "
                       "WHERE I.INVOICE_NUMBER IS NOT NULL AND I.INVOICE_DATEPAYMENT IS NOT NULL "
                       "AND NOT EXISTS (SELECT 1 FROM DATA_PAYMENT AS P WHERE P.INVOICE_ID = I.INVOICE_ID) %1 "
                       "ORDER BY I.INVOICE_NUMBER")
            .arg(invoiceId.isEmpty() ? QString() : QStringLiteral("AND I.INVOICE_ID = :INVOICE_ID")),
        parameters);
    for (const QStringList& row : rows) {
        // The payment is entered over the full payable amount, so without a document there is
        // nothing to enter; the invoice keeps its payment date.
        const std::optional<Currency> payable = Currency::FromText(row.value(3));
        if (!payable) {
            report << Texts::tr("Rechnung %1: Ohne Beleg ist der Betrag der Zahlung vom %2 unbekannt; sie wurde nicht "
                                "als Zahlung übernommen.")
                          .arg(row.value(1), row.value(2).left(10));
            continue;
        }
        QString error;
        if (!ExecuteBatch(
                db,
                QStringLiteral("INSERT INTO DATA_PAYMENT (PAYMENT_ID, INVOICE_ID, PAYMENT_DATE, PAYMENT_AMOUNT, "
                               "PAYMENT_METHOD, PAYMENT_DATECREATED) VALUES (:ID, :INVOICE_ID, :DATE, :AMOUNT, "
                               "'transfer', :CREATED)"),
                {{QStringLiteral("ID"), NewGuid()},
                 {DATA_INVOICE::INVOICE_ID, row.value(0)},
                 {QStringLiteral("DATE"), row.value(2)},
                 {QStringLiteral("AMOUNT"), payable->Text()},
                 {QStringLiteral("CREATED"), Effortbase::DateTimeText(Now())}},
                &error))
            report << Texts::tr("Rechnung %1: %2").arg(row.value(1), error);
    }
    return report;
}

// Freezing comes first because RecordSettled skips invoices without a document. The reports of all
// steps are joined, and a failed release adds its own line.
QStringList FinishUpgrade(sqlite3* db) {
    QStringList report = FrozenDocuments::FreezeMissing(db);
    TSavepoint savepoint(db, "record_settled");
    report << FrozenDocuments::FillTaxes(db);
    report << RecordSettled(db);
    QString error;
    if (!savepoint.Release(&error))
        report << error;
    return report;
}

} // namespace Payments
