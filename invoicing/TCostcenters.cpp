#include "invoicing/TCostcenters.h"

#include "core/Keys.h"
#include "core/Registries.h"
#include "data/SQLiteDB.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/InvoiceNumberPattern.h"
#include "invoicing/Invoicecounter.h"

#include <QAction>
#include <sqlite3.h>

namespace {
const QString Id = USER_COSTCENTER::COSTCENTER_ID;
const QString Code = USER_COSTCENTER::COSTCENTER_CODE;
const QString Acronym = USER_COSTCENTER::COSTCENTER_ACRONYM;
const QString Pattern = USER_COSTCENTER::COSTCENTER_INVOICENUMBERPATTERN;
const QString OfferPattern = USER_COSTCENTER::COSTCENTER_OFFERNUMBERPATTERN;
const QString Interval = USER_COSTCENTER::COSTCENTER_RESETINTERVAL;
const QString IsDefault = USER_COSTCENTER::COSTCENTER_ISDEFAULT;
const QString Company = USER_COMPANY::COMPANY_ID;
const QString InvoiceCount = QStringLiteral("INVOICE_COUNT");

bool Has(const QString& pattern, const char* placeholder) {
    return pattern.contains(QLatin1String(placeholder));
}
} // namespace

TCostcenters::TCostcenters(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym) {
    setObjectName(QStringLiteral("Costcenters"));
    Provider().SelectSql = QStringLiteral("SELECT ( "
                                          "SELECT COUNT(DATA_INVOICE.INVOICE_ID)"
                                          "FROM DATA_INVOICE "
                                          "WHERE DATA_INVOICE.COSTCENTER_ID = USER_COSTCENTER.COSTCENTER_ID "
                                          ") \"INVOICE_COUNT::INT\", "
                                          "USER_COSTCENTER.COSTCENTER_ID, "
                                          "USER_COSTCENTER.COSTCENTER_CODE, "
                                          "USER_COSTCENTER.COSTCENTER_ACRONYM, "
                                          "USER_COSTCENTER.COSTCENTER_INVOICENUMBERPATTERN, "
                                          "USER_COSTCENTER.COSTCENTER_RESETINTERVAL, "
                                          "USER_COSTCENTER.COSTCENTER_ISDEFAULT, "
                                          "USER_COSTCENTER.COMPANY_ID, "
                                          "USER_COSTCENTER.COSTCENTER_OFFERNUMBERPATTERN "
                                          "FROM USER_COSTCENTER ");
    Provider().UpdateTable = QStringLiteral("USER_COSTCENTER");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(InvoiceCount, FieldType::Integer).AsLookup().WithLabel(tr("Rechnungen")));
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(Code, FieldType::String, 10).WithLabel(tr("Code")));
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).WithLabel(tr("Bezeichnung")));
    rows.AddField(FieldDef::Of(Pattern, FieldType::String, MaxPatternLength).WithLabel(tr("Muster")));
    rows.AddField(FieldDef::Of(Interval, FieldType::Integer).AsRequired().WithLabel(tr("Rückstellungsintervall")));
    rows.AddField(FieldDef::Of(IsDefault, FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(Company, FieldType::String, 36).AsRequired().WithLabel(tr("Firma")));
    rows.AddField(FieldDef::Of(OfferPattern, FieldType::String, MaxPatternLength).WithLabel(tr("Muster der Angebote")));
    connect(&rows, &RowSet::NewRecord, this, &TCostcenters::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TCostcenters::UpdateActions);
    connect(&rows, &RowSet::RowsReset, this, &TCostcenters::UpdateActions);
    connect(&rows, &RowSet::DataChanged, this, &TCostcenters::Announce);
    // Several defaults would leave it to the list order which one new invoices get.
    KeepOneDefault(IsDefault);
    CompleteConstruction();
    Ready = true;
}

TCostcenters& TCostcenters::GetInstance() {
    static TCostcenters* instance = new TCostcenters; // lives until the process ends
    return *instance;
}

void TCostcenters::SetDefaults() {
    RowSet& rows = ClientDataSet();
    const bool first = rows.RecordCount() == 0;
    rows.SetValue(Id, NewGuid());
    rows.SetValue(Code, QStringLiteral("0000"));
    rows.SetValue(Pattern, QStringLiteral("00{counter.8}"));
    rows.SetValue(OfferPattern, QString::fromLatin1(DefaultOfferPattern));
    rows.SetValue(Interval, 0);
    rows.SetValue(IsDefault, first ? 1 : 0);
    // The row cannot be saved without a company; the page may choose another.
    const QString company = DefaultCompanyId();
    if (!company.isEmpty())
        rows.SetValue(Company, company);
}

void TCostcenters::UpdateActions() {
    if (!HasActions())
        return;
    RowSet& rows = ClientDataSet();
    // Invoices keep their cost centre: one in use stays.
    ActionDelete()->setEnabled(!IsEmpty() && rows.HasCurrentRow() && rows.AsInteger(InvoiceCount) == 0);
    ActionSave()->setEnabled(HasChanges());
}

void TCostcenters::Announce() {
    if (Ready && ClientDataSet().IsActive())
        GetRegistry<CostcenterChangedObserver>().Notify(this);
}

std::optional<QString> TCostcenters::GetInvoiceNumber(const QDate& date) {
    RowSet& rows = ClientDataSet();
    if (!date.isValid() || !rows.IsActive() || !rows.HasCurrentRow() || IsEditing())
        return std::nullopt;
    // The counter's select follows the stored interval: an unsaved row would count elsewhere.
    if (const Row* row = rows.CurrentRow(); !row || row->status != Row::Unchanged)
        return std::nullopt;
    return NextInvoiceNumber(SQLiteDB::SLConnection::Shared().Handle(),
                             {rows.AsString(Id), static_cast<int>(rows.AsInteger(Interval)), rows.AsString(Pattern)},
                             date);
}

std::optional<TCostcenters::Numbering> TCostcenters::StoredNumbering(sqlite3* db, const QString& costcenterId,
                                                                     Invoicecounter::Range range) {
    if (!db)
        return std::nullopt;
    const bool offers = range == Invoicecounter::Range::Offers;
    static const QString invoiceSql =
        QStringLiteral("SELECT COSTCENTER_ID, COSTCENTER_RESETINTERVAL, COSTCENTER_INVOICENUMBERPATTERN FROM "
                       "USER_COSTCENTER WHERE COSTCENTER_ID = :ID");
    static const QString offerSql =
        QStringLiteral("SELECT COSTCENTER_ID, COSTCENTER_RESETINTERVAL, COSTCENTER_OFFERNUMBERPATTERN FROM "
                       "USER_COSTCENTER WHERE COSTCENTER_ID = :ID");
    std::optional<Numbering> numbering;
    ForEachRow(db, offers ? offerSql : invoiceSql, {{QStringLiteral("ID"), costcenterId.toUpper()}},
               [&](const QueryRow& row) {
                   if (!numbering)
                       numbering = Numbering{QString::fromUtf8(row.Text(0)), int(row.Integer(1)),
                                             QString::fromUtf8(row.Text(2)), range};
               });
    return numbering;
}

std::optional<QString> TCostcenters::NextInvoiceNumber(sqlite3* db, const Numbering& numbering, const QDate& date) {
    if (!db || !date.isValid())
        return std::nullopt;
    // Advance, read back and expand are one unit: no number, no count.
    TSavepoint savepoint(db, "costcenter_number");
    if (!savepoint.Begun())
        return std::nullopt;
    try {
        Invoicecounter counter(numbering.id, numbering.resetInterval, date, numbering.range);
        if (!counter.Advance())
            return std::nullopt;
        const QString number = ExpandInvoiceNumberPattern(numbering.pattern, counter.Advanced(), date);
        if (number.isEmpty() || !savepoint.Release())
            return std::nullopt;
        return number;
    } catch (const SQLiteDB::Error&) {
        return std::nullopt;
    }
}

QString TCostcenters::PreviewInvoiceNumber(const QDate& date) {
    const std::optional<int> reading = CounterReading(date);
    if (!reading)
        return {};
    return ExpandInvoiceNumberPattern(ClientDataSet().AsString(Pattern), *reading + 1, date);
}

std::optional<int> TCostcenters::CounterReading(const QDate& date) {
    RowSet& rows = ClientDataSet();
    if (!date.isValid() || !rows.IsActive() || !rows.HasCurrentRow() || !SQLiteDB::SLConnection::Shared().Handle())
        return std::nullopt;
    try {
        return Invoicecounter(rows.AsString(Id), static_cast<int>(rows.AsInteger(Interval)), date).Read(false);
    } catch (const SQLiteDB::Error&) {
        return std::nullopt;
    }
}

bool TCostcenters::SetCounterReading(int reading, const QDate& date) {
    RowSet& rows = ClientDataSet();
    if (reading < 0 || !date.isValid() || !rows.IsActive() || !rows.HasCurrentRow() ||
        !SQLiteDB::SLConnection::Shared().Handle())
        return false;
    return Invoicecounter(rows.AsString(Id), static_cast<int>(rows.AsInteger(Interval)), date).Store(reading);
}

bool TCostcenters::CheckPatternPlaceholders(const QString& pattern, int resetInterval, QString* message) {
    QString lines;
    if (!Has(pattern, "{counter"))
        lines += tr("In der Mustervorlage fehlt \"{counter}\" als Platzhalter für den Rechnungszähler.") + u'\n';
    if (resetInterval > 0 && !Has(pattern, "{year"))
        lines += tr("In der Mustervorlage fehlt \"{year}\" als Platzhalter für die Jahreszahl.") + u'\n';
    if (resetInterval > 1 && !Has(pattern, "{month"))
        lines += tr("In der Mustervorlage fehlt \"{month}\" als Platzhalter für den Monat.") + u'\n';
    if (resetInterval > 2 && !Has(pattern, "{day"))
        lines += tr("In der Mustervorlage fehlt \"{day}\" als Platzhalter für den Tag.") + u'\n';
    if (message)
        *message = lines;
    return lines.isEmpty();
}

bool TCostcenters::SuggestResetInterval(const QString& pattern, int resetInterval, QString* message) {
    QString lines;
    const bool year = Has(pattern, "{year");
    const bool month = Has(pattern, "{month");
    const bool day = Has(pattern, "{day");
    if (year && resetInterval <= 0)
        lines += tr("Die Mustervorlage enthält \"{year}\".") + u'\n' +
                 tr("Das Rückstellungsintervall könnte daher auf \"jährlich\" gesetzt werden.") + u'\n';
    if (year && month && resetInterval < 2)
        lines += tr("Die Mustervorlage enthält \"{year}\" und \"{month}\".") + u'\n' +
                 tr("Das Rückstellungsintervall könnte daher auf \"monatlich\" gesetzt werden.") + u'\n';
    if (year && month && day && resetInterval < 3)
        lines += tr("Die Mustervorlage enthält \"{year}\", \"{month}\" und \"{day}\".") + u'\n' +
                 tr("Das Rückstellungsintervall könnte daher auf \"täglich\" gesetzt werden.") + u'\n';
    if (message)
        *message = lines;
    return lines.isEmpty();
}

QString TCostcenters::GetDefaultCostcenterId() {
    OpenData();
    if (!ClientDataSet().IsActive())
        return {};
    return GetDefaultRowValue(Id, IsDefault);
}

bool TCostcenters::AddDefaultCostcenter(const QString& companyId) {
    OpenData();
    sqlite3* db = Provider().Connection();
    if (!db || !ClientDataSet().IsActive())
        return false;
    // Asked of the database: rows another instance saved count as well.
    if (!IsEmpty() || QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM USER_COSTCENTER")).toLongLong() > 0)
        return true;
    const QString company = companyId.isEmpty() ? DefaultCompanyId() : companyId;
    if (company.isEmpty())
        return false;
    AppendRecord();
    RowSet& rows = ClientDataSet();
    if (rows.GetState() != RowSet::State::Insert)
        return false;
    rows.SetValue(Acronym, QStringLiteral("Standard"));
    rows.SetValue(Company, company);
    if (ApplyChanges())
        return true;
    rows.Cancel();
    rows.CancelUpdates();
    return false;
}

bool TCostcenters::Locate(const QString& costcenterId) {
    OpenData();
    return ClientDataSet().IsActive() && ClientDataSet().Locate(Id, costcenterId.toUpper());
}

QString TCostcenters::DefaultCompanyId() {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db)
        return {};
    // In the order the companies were made, as the company list shows them: without the order the
    // engine may read the key's index instead.
    QVariant id = QueryValue(
        db, QStringLiteral("SELECT COMPANY_ID FROM USER_COMPANY WHERE COMPANY_ISDEFAULT = 1 ORDER BY rowid LIMIT 1"));
    if (!id.isValid() || id.isNull())
        id = QueryValue(db, QStringLiteral("SELECT COMPANY_ID FROM USER_COMPANY ORDER BY rowid LIMIT 1"));
    return id.isValid() ? id.toString() : QString();
}
