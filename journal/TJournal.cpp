#include "journal/TJournal.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/Keys.h"
#include "core/Registries.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "journal/TJournaltype.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <sqlite3.h>

namespace {
QString Lines(std::initializer_list<const char*> lines) {
    QStringList text;
    for (const char* line : lines)
        text << QString::fromUtf8(line);
    return text.join(QLatin1Char('\n'));
}

QVariant NullIfEmpty(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}
} // namespace

TJournal::TJournal(QObject* owner, QString invoiceId, QString customerId)
    : TDataModuleBase(owner, false, QStringLiteral("JOURNAL_ID"), DATA_JOURNAL::JOURNAL_NOTE)
    , invoiceId_(std::move(invoiceId))
    , customerId_(std::move(customerId)) {
    setObjectName(QStringLiteral("Journal"));
    Provider().SelectSql = Lines({
        "SELECT *",
        "FROM DATA_JOURNAL",
        "JOIN SYSTEM_JOURNALTYPE ",
        "\tON SYSTEM_JOURNALTYPE.JOURNALTYPE_ID = DATA_JOURNAL.JOURNALTYPE_ID",
        "JOIN SYSTEM_JOURNALTYPENAME ",
        "\tON SYSTEM_JOURNALTYPENAME.JOURNALTYPE_ID = SYSTEM_JOURNALTYPE.JOURNALTYPE_ID ",
        "\tAND SYSTEM_JOURNALTYPENAME.LANGUAGE_CODE = :LANGUAGE_CODE",
        "JOIN SYSTEM_JOURNALGROUP",
        "\tON SYSTEM_JOURNALGROUP.JOURNALGROUP_ID = SYSTEM_JOURNALTYPE.JOURNALGROUP_ID",
        "LEFT JOIN USER_AUTHENTICATION",
        "\tON USER_AUTHENTICATION.AUTHENTICATION_ID = DATA_JOURNAL.AUTHENTICATION_ID",
        "JOIN DATA_INVOICE ",
        "\tON DATA_INVOICE.INVOICE_ID = DATA_JOURNAL.INVOICE_ID",
        "LEFT JOIN DATA_CUSTOMER",
        "\tON DATA_CUSTOMER.CUSTOMER_ID = DATA_INVOICE.CUSTOMER_ID",
        "WHERE (:INVOICE_ID IS NULL OR DATA_JOURNAL.INVOICE_ID = :INVOICE_ID)",
        "AND (:CUSTOMER_ID IS NULL OR DATA_CUSTOMER.CUSTOMER_ID = :CUSTOMER_ID)",
        "ORDER BY DATA_JOURNAL.JOURNAL_DATE DESC",
    });
    Provider().UpdateTable = QStringLiteral("DATA_JOURNAL");
    RowSet& rows = ClientDataSet();
    auto lookup = [&rows](const char* name, FieldType type, int size, const QString& label = {}) {
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), type, size).AsLookup().WithLabel(label));
    };
    rows.AddField(FieldDef::Of(QStringLiteral("JOURNAL_ID"), FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(DATA_JOURNAL::JOURNAL_DATE, FieldType::DateTime).WithLabel(tr("Datum")));
    rows.AddField(FieldDef::Of(DATA_JOURNAL::JOURNAL_NOTE, FieldType::Memo, 4095).WithLabel(tr("Notiz")));
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALTYPE::JOURNALTYPE_ID, FieldType::String, 36).AsRequired());
    rows.AddField(FieldDef::Of(USER_AUTHENTICATION::AUTHENTICATION_ID, FieldType::String, 36));
    rows.AddField(FieldDef::Of(DATA_INVOICE::INVOICE_ID, FieldType::String, 36));
    lookup("JOURNALTYPE_CODE", FieldType::String, 255);
    lookup("JOURNALTYPE_ICON", FieldType::Integer, 0);
    lookup("JOURNALTYPE_COLOR", FieldType::Integer, 0);
    lookup("JOURNALTYPENAME_TEXT", FieldType::String, 4095, tr("Ereignis"));
    lookup("JOURNALGROUP_CODE", FieldType::String, 255);
    lookup("JOURNALGROUP_ICON", FieldType::Integer, 0);
    lookup("AUTHENTICATION_ACRONYM", FieldType::String, 250, tr("Benutzer"));
    lookup("INVOICE_NUMBER", FieldType::String, 250);
    lookup("INVOICE_ACRONYM", FieldType::String, 250);
    lookup("CUSTOMER_ID", FieldType::String, 36);
    lookup("CUSTOMER_ACRONYM", FieldType::String, 250);
    lookup("CUSTOMER_CITY", FieldType::String, 250);
    rows.AddField(FieldDef::Of(QStringLiteral("CUSTOMER_OUTLINE"), FieldType::String, 1023)
                      .AsCalculated()
                      .WithLabel(tr("Kunde")));
    rows.AddField(FieldDef::Of(QStringLiteral("INVOICE_OUTLINE"), FieldType::String, 1023)
                      .AsCalculated()
                      .WithLabel(tr("Rechnung")));
    rows.SetCalcHandler([this](const RowRef& row, CalcValues& calculated) { Calculate(row, calculated); });
    connect(&rows, &RowSet::NewRecord, this, &TJournal::SetDefaults);
    auto announce = [this] {
        if (constructed_)
            GetRegistry<JournalChangedObserver>().Notify(this);
    };
    connect(&rows, &RowSet::RowsReset, this, announce);
    connect(&rows, &RowSet::DataChanged, this, announce);
    CompleteConstruction();
    constructed_ = true;
}

void TJournal::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(DATA_CUSTOMER::CUSTOMER_ID, NullIfEmpty(customerId_));
    provider.Params.insert(DATA_INVOICE::INVOICE_ID, NullIfEmpty(invoiceId_));
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

void TJournal::Calculate(const RowRef& row, CalcValues& calculated) const {
    const QVariant city = row.Value(DATA_CUSTOMER::CUSTOMER_CITY);
    const bool hasCity = city.isValid() && !city.isNull();
    calculated.Set(QStringLiteral("CUSTOMER_OUTLINE"),
                   row.AsString(DATA_CUSTOMER::CUSTOMER_ACRONYM) +
                       (hasCity ? QStringLiteral(", \r\n") + city.toString() : QString()));
    const QVariant number = row.Value(DATA_INVOICE::INVOICE_NUMBER);
    calculated.Set(QStringLiteral("INVOICE_OUTLINE"),
                   number.isValid() && !number.isNull()
                       ? number.toString()
                       : QStringLiteral("%1 (%2)").arg(row.AsString(DATA_INVOICE::INVOICE_ACRONYM),
                                                       row.AsString(DATA_INVOICE::INVOICE_ID)));
}

void TJournal::SetDefaults() {
    RowSet& rows = ClientDataSet();
    rows.SetValue(QStringLiteral("JOURNAL_ID"), NewGuid());
    // Milliseconds keep entries of the same second in their order.
    rows.SetValue(DATA_JOURNAL::JOURNAL_DATE, Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    rows.SetValue(DATA_INVOICE::INVOICE_ID, NullIfEmpty(invoiceId_));
    rows.SetValue(USER_AUTHENTICATION::AUTHENTICATION_ID, NullIfEmpty(TAuthentication::GetInstance().CurrentUserId()));
}

TJournaltype& TJournal::Journaltypes() {
    if (!journaltypes_)
        journaltypes_ = new TJournaltype(this);
    return *journaltypes_;
}

bool TJournal::AddEntry(const QString& groupCode, const QString& kindCode, const QString& note) {
    QString entry;
    if (!WriteEntry(Provider().Connection(), invoiceId_, groupCode, kindCode, note, &entry))
        return false;
    // The new entry is the current one, as after appending it to the list.
    RefreshData(false);
    ClientDataSet().Locate(QStringLiteral("JOURNAL_ID"), entry);
    return true;
}

bool TJournal::WriteEntry(sqlite3* db, const QString& invoiceId, const QString& groupCode, const QString& kindCode,
                          const QString& note, QString* entryId) {
    const QString kind =
        QueryValue(db,
                   QStringLiteral("SELECT SYSTEM_JOURNALTYPE.JOURNALTYPE_ID FROM SYSTEM_JOURNALTYPE "
                                  "JOIN SYSTEM_JOURNALGROUP ON SYSTEM_JOURNALGROUP.JOURNALGROUP_ID = "
                                  "SYSTEM_JOURNALTYPE.JOURNALGROUP_ID "
                                  "WHERE SYSTEM_JOURNALGROUP.JOURNALGROUP_CODE = :GROUP_CODE "
                                  "AND SYSTEM_JOURNALTYPE.JOURNALTYPE_CODE = :KIND_CODE"),
                   {{QStringLiteral("GROUP_CODE"), groupCode}, {QStringLiteral("KIND_CODE"), kindCode}})
            .toString();
    if (kind.isEmpty()) {
        Prompt().Error(tr("Die Journalart '%1/%2' ist nicht bekannt; der Eintrag wurde nicht geschrieben.")
                           .arg(groupCode, kindCode));
        return false;
    }
    const QString id = NewGuid();
    QString error;
    // Milliseconds keep entries of the same second in their order.
    const bool written = ExecuteBatch(
        db,
        QStringLiteral("INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, "
                       "AUTHENTICATION_ID, INVOICE_ID) VALUES (:ID, :DATE, :NOTE, :KIND, :USER, :INVOICE)"),
        {{QStringLiteral("ID"), id},
         {QStringLiteral("DATE"), Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
         {QStringLiteral("NOTE"), NullIfEmpty(note)},
         {QStringLiteral("KIND"), kind},
         {QStringLiteral("USER"), NullIfEmpty(TAuthentication::GetInstance().CurrentUserId())},
         {QStringLiteral("INVOICE"), NullIfEmpty(invoiceId)}},
        &error);
    if (!written)
        Prompt().Error(error);
    else if (entryId)
        *entryId = id;
    return written;
}
