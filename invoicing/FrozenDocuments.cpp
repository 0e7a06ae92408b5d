#include "invoicing/FrozenDocuments.h"

#include "core/Clock.h"
#include "database/Columns.h"
#include "database/PreparedStatement.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/Effortbase.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/Dunning.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TaxTreatment.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(FrozenDocuments)
};

// The hash the first document of the chain links to.
const QString Origin = QString(64, QLatin1Char('0'));

using Statement = PreparedStatement;

QString EngineError(sqlite3* db) {
    return LastEngineError(db);
}

// The last link of the chain: its sequence and hash (0 and the origin for an empty chain).
bool ChainEnd(sqlite3* db, qint64* sequence, QString* sha256) {
    Statement s(db, "SELECT DOCUMENT_SEQUENCE, DOCUMENT_SHA256 FROM DATA_INVOICEDOCUMENT "
                    "ORDER BY DOCUMENT_SEQUENCE DESC LIMIT 1");
    if (!s.Ok())
        return false;
    *sequence = 0;
    *sha256 = Origin;
    const Statement::Step step = s.Next();
    if (step == Statement::Step::Row) {
        *sequence = s.Integer(0);
        *sha256 = s.Text(1);
    }
    return step == Statement::Step::Row || step == Statement::Step::Done;
}

// The tax breakdown of a document, one row per category and rate, with what it says of itself.
bool WriteTaxes(sqlite3* db, const InvoiceDocument& document, QString* error) {
    for (const InvoiceDocument::VatGroup& group : document.vat) {
        Statement s(db, "INSERT INTO DATA_DOCUMENTTAX (INVOICE_ID, TAX_CATEGORY, TAX_RATE, TAX_BASE, TAX_AMOUNT, "
                        "DOCUMENT_KIND, DOCUMENT_TAXATION, DOCUMENT_DATE, DOCUMENT_NUMBER, BUYER_NAME, "
                        "BUYER_COUNTRY, BUYER_VATID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!s.Ok()) {
            if (error)
                *error = EngineError(db);
            return false;
        }
        s.Bind(1, document.invoiceId);
        s.Bind(2, InvoiceDocuments::CategoryCode(group.category));
        s.Bind(3, InvoiceDocuments::Decimal(group.rate, 2));
        s.Bind(4, group.base.Text());
        s.Bind(5, group.tax.Text());
        s.Bind(6, InvoiceDocuments::KindName(document.kind).toUpper());
        s.Bind(7, TaxTreatment::Name(document.taxation));
        s.Bind(8, document.issueDate.toString(Qt::ISODate));
        s.Bind(9, document.number);
        s.Bind(10, document.buyer.name);
        s.Bind(11, document.buyer.country);
        s.Bind(12, document.buyer.vatId);
        if (s.Next() != Statement::Step::Done) {
            if (error)
                *error = Texts::tr("Die Steueraufstellung des Rechnungsbelegs konnte nicht gespeichert werden: %1")
                             .arg(EngineError(db));
            return false;
        }
    }
    return true;
}

bool Insert(sqlite3* db, const QString& invoiceId, const QByteArray& text, const QString& note,
            const InvoiceDocument* totals, QString* error) {
    qint64 sequence = 0;
    QString previous;
    if (!ChainEnd(db, &sequence, &previous)) {
        if (error)
            *error = EngineError(db);
        return false;
    }
    Statement s(db, "INSERT INTO DATA_INVOICEDOCUMENT (INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, "
                    "DOCUMENT_NOTE, DOCUMENT_SHA256, DOCUMENT_PREVIOUS_SHA256, DOCUMENT_TOTAL_NET, "
                    "DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!s.Ok()) {
        if (error)
            *error = EngineError(db);
        return false;
    }
    const int format = InvoiceDocument::FormatVersion;
    s.Bind(1, invoiceId);
    s.Bind(2, sequence + 1);
    s.Bind(3, qint64(format));
    if (!text.isEmpty())
        s.Bind(4, text);
    if (!note.isEmpty())
        s.Bind(5, note);
    s.Bind(6, FrozenDocuments::HashOf(previous, format, text));
    s.Bind(7, previous);
    if (totals) {
        s.Bind(8, totals->totalNet.Text());
        s.Bind(9, totals->totalGross.Text());
        s.Bind(10, totals->payable.Text());
    }
    s.Bind(11, Effortbase::DateTimeText(Now()));
    if (s.Next() != Statement::Step::Done) {
        if (error)
            *error = Texts::tr("Der Rechnungsbeleg konnte nicht gespeichert werden: %1").arg(EngineError(db));
        return false;
    }
    return !totals || WriteTaxes(db, *totals, error);
}

// What verifying finds wrong with one link of the chain.
QString Gap(const QString& invoiceId, qint64 sequence) {
    return Texts::tr("Vor dem Beleg der Rechnung %1 (Nr. %2 der Kette) fehlt ein Beleg.").arg(invoiceId).arg(sequence);
}
QString Unlinked(const QString& invoiceId, qint64 sequence) {
    return Texts::tr("Der Beleg der Rechnung %1 (Nr. %2 der Kette) passt nicht zu dem Beleg vor ihm.")
        .arg(invoiceId)
        .arg(sequence);
}
QString Changed(const QString& invoiceId, qint64 sequence) {
    return Texts::tr("Der Beleg der Rechnung %1 (Nr. %2 der Kette) wurde verändert: sein SHA-256 stimmt nicht.")
        .arg(invoiceId)
        .arg(sequence);
}

bool IsConcluded(sqlite3* db, const QString& invoiceId) {
    Statement s(db, "SELECT 1 FROM DATA_INVOICE WHERE INVOICE_ID = ? AND INVOICE_NUMBER IS NOT NULL");
    s.Bind(1, invoiceId);
    return s.Ok() && s.Next() == Statement::Step::Row;
}
} // namespace

namespace FrozenDocuments {

QString HashOf(const QString& previousSha256, int format, const QByteArray& text) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previousSha256.toLatin1());
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::number(format));
    hash.addData(QByteArrayView("\n"));
    hash.addData(text);
    return QString::fromLatin1(hash.result().toHex());
}

bool Freeze(sqlite3* db, const InvoiceDocument& document, QString* error) {
    return Insert(db, document.invoiceId, document.Serialize(), QString(), &document, error);
}

bool MarkUnbuildable(sqlite3* db, const QString& invoiceId, const QString& reason, QString* error) {
    return Insert(db, invoiceId, QByteArray(), reason.isEmpty() ? QStringLiteral("-") : reason, nullptr, error);
}

bool Load(sqlite3* db, const QString& invoiceId, Stored* stored) {
    Statement s(db, "SELECT DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, DOCUMENT_NOTE, DOCUMENT_SHA256, "
                    "DOCUMENT_PREVIOUS_SHA256 FROM DATA_INVOICEDOCUMENT WHERE INVOICE_ID = ?");
    if (!s.Ok())
        return false;
    s.Bind(1, invoiceId);
    if (s.Next() != Statement::Step::Row)
        return false;
    stored->invoiceId = invoiceId;
    stored->sequence = s.Integer(0);
    stored->format = int(s.Integer(1));
    stored->text = s.Bytes(2);
    stored->note = s.Text(3);
    stored->sha256 = s.Text(4);
    stored->previousSha256 = s.Text(5);
    return true;
}

JsonResult FrozenJson(sqlite3* db, const QString& invoiceId, QByteArray* json, QString* error) {
    Stored stored;
    if (!Load(db, invoiceId, &stored) || stored.text.isEmpty())
        return JsonResult::None;
    if (HashOf(stored.previousSha256, stored.format, stored.text) != stored.sha256) {
        if (error)
            *error = Verify(db, invoiceId);
        return JsonResult::Damaged;
    }
    // The stored text stays as it is; the two fields go in front of its first member.
    *json = stored.text;
    json->insert(1, QByteArray("\"frozen\":true,\"sha256\":\"") + stored.sha256.toLatin1() + "\",");
    return JsonResult::Found;
}

bool Of(TInvoice& invoice, const QString& masterId, InvoiceDocument* document, QString* error, TPrintout* printout,
        bool* frozen) {
    if (frozen)
        *frozen = false;
    const QString own = DocumentBuilder::OwnMaster(invoice);
    const QString master = masterId.isEmpty() ? own : masterId;
    if (!invoice.IsConcluded())
        return DocumentBuilder::Build(invoice, master, document, error, printout);
    sqlite3* db = TDatabase::GetInstance().Handle();
    Stored stored;
    if (!Load(db, invoice.InvoiceId(), &stored)) {
        // Concluded before documents were frozen and not caught by the upgrade: frozen now.
        InvoiceDocument built;
        if (!DocumentBuilder::Build(invoice, own, &built, error))
            return false;
        TSavepoint savepoint(db, "freeze_document");
        if (!Freeze(db, built, error) || !savepoint.Release(error))
            return false;
        Load(db, invoice.InvoiceId(), &stored);
    }
    if (stored.text.isEmpty())
        // Marked at the upgrade as one that could not be built then: shown as it stands now.
        return DocumentBuilder::Build(invoice, master, document, error, printout);
    if (HashOf(stored.previousSha256, stored.format, stored.text) != stored.sha256) {
        if (error)
            *error = Texts::tr("Der gespeicherte Beleg der Rechnung %1 wurde verändert oder ist beschädigt; er wird "
                               "nicht ausgegeben. Prüfen Sie die Belege mit „brivano-cli invoice verify --all“.")
                         .arg(invoice.ClientDataSet().AsString(DATA_INVOICE::INVOICE_NUMBER));
        return false;
    }
    InvoiceDocument d;
    if (!InvoiceDocument::Parse(stored.text, &d, error))
        return false;
    if (master != d.master.id) {
        // A reminder or an offer: the issued invoice with the texts of its own master.
        InvoiceDocument::Master texts;
        if (!DocumentBuilder::ReadMaster(invoice, master, &texts, error, printout))
            return false;
        d.master = texts;
        DocumentBuilder::SetKind(&d, master, invoice.IsAnnulation());
    }
    if (frozen)
        *frozen = true;
    if (d.kind == InvoiceDocument::Kind::Reminder) {
        // The reminder of a recorded run carries its day and what it charged; one printed
        // before the run shows what is owed today.
        const Dunning::Charges charges = Dunning::ChargesOf(db, invoice.InvoiceId(), d.reminderLevel);
        if (charges.level == d.reminderLevel && charges.lastReminded.isValid())
            d.reminderDate = charges.lastReminded;
        d.dunned.paid = Payments::BalanceOf(db, invoice.InvoiceId()).paid;
        d.dunned.fees = charges.fees;
        d.dunned.interest = charges.interest;
        d.dunned.flatFees = charges.flatFees;
        if (charges.interest > Currency() || charges.flatFees > Currency())
            d.dunned.law = Dunning::RuleOf(db, invoice.InvoiceId()).law;
    }
    *document = std::move(d);
    return true;
}

QString Verify(sqlite3* db, const QString& invoiceId) {
    Stored stored;
    if (!Load(db, invoiceId, &stored))
        return IsConcluded(db, invoiceId)
                   ? Texts::tr("Die abgeschlossene Rechnung %1 hat keinen Beleg.").arg(invoiceId)
                   : Texts::tr("Die Rechnung %1 ist nicht abgeschlossen; sie hat keinen Beleg.").arg(invoiceId);
    if (HashOf(stored.previousSha256, stored.format, stored.text) != stored.sha256)
        return Changed(invoiceId, stored.sequence);
    Statement s(db, "SELECT DOCUMENT_SHA256 FROM DATA_INVOICEDOCUMENT WHERE DOCUMENT_SEQUENCE = ?");
    s.Bind(1, stored.sequence - 1);
    const Statement::Step step = s.Ok() ? s.Next() : Statement::Step::Failed;
    const QString previous = step == Statement::Step::Row ? s.Text(0) : (stored.sequence == 1 ? Origin : QString());
    if (previous.isEmpty())
        return Gap(invoiceId, stored.sequence);
    if (previous != stored.previousSha256)
        return Unlinked(invoiceId, stored.sequence);
    if (stored.text.isEmpty())
        return {};
    InvoiceDocument document;
    QString error;
    if (!InvoiceDocument::Parse(stored.text, &document, &error))
        return error;
    return {};
}

QStringList VerifyAll(sqlite3* db) {
    QStringList faults;
    Statement s(db, "SELECT INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, DOCUMENT_SHA256, "
                    "DOCUMENT_PREVIOUS_SHA256 FROM DATA_INVOICEDOCUMENT "
                    "ORDER BY DOCUMENT_SEQUENCE");
    if (!s.Ok())
        return {EngineError(db)};
    QString previous = Origin;
    qint64 expected = 1;
    while (s.Next() == Statement::Step::Row) {
        const QString id = s.Text(0);
        const qint64 sequence = s.Integer(1);
        const QByteArray text = s.Bytes(3);
        const QString sha = s.Text(4);
        if (sequence != expected)
            faults << Gap(id, sequence);
        else if (s.Text(5) != previous)
            faults << Unlinked(id, sequence);
        if (HashOf(s.Text(5), int(s.Integer(2)), text) != sha)
            faults << Changed(id, sequence);
        previous = sha;
        expected = sequence + 1;
    }
    for (const QStringList& row :
         QueryRows(db, QStringLiteral("SELECT INVOICE_ID, INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_NUMBER IS "
                                      "NOT NULL AND INVOICE_ID NOT IN (SELECT INVOICE_ID FROM DATA_INVOICEDOCUMENT) "
                                      "ORDER BY INVOICE_NUMBER")))
        faults << Texts::tr("Die abgeschlossene Rechnung %1 (%2) hat keinen Beleg.").arg(row.value(1), row.value(0));
    return faults;
}

QStringList FreezeMissing(sqlite3* db) {
    QStringList report;
    const std::vector<QStringList> missing = QueryRows(
        db, QStringLiteral("SELECT INVOICE_ID, INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL AND "
                           "INVOICE_ID NOT IN (SELECT INVOICE_ID FROM DATA_INVOICEDOCUMENT) "
                           "ORDER BY INVOICE_DATE, INVOICE_NUMBER"));
    for (const QStringList& row : missing) {
        const QString id = row.value(0);
        QString reason;
        InvoiceDocument document;
        TInvoice invoice(nullptr, QString(), id);
        const bool built = !invoice.IsEmpty() && DocumentBuilder::Build(invoice, QString(), &document, &reason);
        TSavepoint savepoint(db, "freeze_missing");
        QString error;
        const bool stored = built ? Freeze(db, document, &error) : MarkUnbuildable(db, id, reason, &error);
        if (!stored || !savepoint.Release(&error)) {
            report << Texts::tr("Rechnung %1: %2").arg(row.value(1), error);
            continue;
        }
        if (!built)
            report << Texts::tr("Der Beleg der Rechnung %1 konnte nicht erstellt werden: %2").arg(row.value(1), reason);
    }
    return report;
}

QStringList FillTaxes(sqlite3* db) {
    QStringList report;
    for (const QStringList& row :
         QueryRows(db, QStringLiteral("SELECT D.INVOICE_ID FROM DATA_INVOICEDOCUMENT AS D WHERE D.DOCUMENT_TEXT IS NOT "
                                      "NULL AND D.DOCUMENT_TEXT <> '' AND NOT EXISTS (SELECT 1 FROM DATA_DOCUMENTTAX "
                                      "AS T WHERE T.INVOICE_ID = D.INVOICE_ID) ORDER BY D.DOCUMENT_SEQUENCE"))) {
        Stored stored;
        InvoiceDocument document;
        QString error;
        if (!Load(db, row.value(0), &stored) || !InvoiceDocument::Parse(stored.text, &document, &error) ||
            !WriteTaxes(db, document, &error))
            report << Texts::tr("Die Steueraufstellung der Rechnung %1 fehlt: %2").arg(row.value(0), error);
    }
    return report;
}

} // namespace FrozenDocuments
