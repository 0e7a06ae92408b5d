#include "invoicing/TInvoice.h"

#include "core/BuyerReference.h"
#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/TCurrencies.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/Invoicebase.h"
#include "invoicing/TCostcenters.h"
#include "invoicing/TInvoices.h"
#include "invoicing/TInvoicetax.h"
#include "invoicing/TMaster.h"
#include "invoicing/TaxTreatment.h"
#include "journal/TJournal.h"
#include "settings/TSetting.h"

namespace {
const QString Id = DATA_INVOICE::INVOICE_ID;
const QString Acronym = DATA_INVOICE::INVOICE_ACRONYM;
const QString CustomerIdField = DATA_CUSTOMER::CUSTOMER_ID;
const QString NumberField = DATA_INVOICE::INVOICE_NUMBER;
const QString InvoiceDate = DATA_INVOICE::INVOICE_DATE;
// The service period is a text of the (German) document, read back as dates: its own format,
// whatever language the program shows.
const QString PeriodFormat = QStringLiteral("dd.MM.yyyy");
const QString Annulated = DATA_INVOICE::ANNULATED_INVOICE_ID;
const QString JournalGroup = QStringLiteral("CHANGE_STATE");
const QString ConcludeRequest = QStringLiteral("INVOICE_CONCLUDE");

QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A column of the invoice as the database holds it now, inside the caller's transaction.
QString StoredColumn(sqlite3* db, const QString& invoiceId, const QString& column) {
    return QueryValue(db, QStringLiteral("SELECT %1 FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID").arg(column),
                      {{DATA_INVOICE::INVOICE_ID, invoiceId}})
        .toString();
}

// An invalid QVariant stands for NULL, whereas an empty text would count as a value in an IsNull
// test.
QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

TInvoice::TInvoice(QObject* owner, const QString& customerId, const QString& invoiceId)
    : TDataModuleBase(owner, true, Id, Acronym)
    , customerId_(customerId)
    , invoiceId_(invoiceId) {
    setObjectName(QStringLiteral("Invoice"));
    Provider().SelectSql = Invoicebase::SelectOneSql();
    Provider().UpdateTable = QStringLiteral("DATA_INVOICE");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    Invoicebase::DeclareFields(rows);
    rows.AddField(FieldDef::Of(QStringLiteral("IS_ANNULATION"), FieldType::Integer).AsCalculated());
    rows.AddField(FieldDef::Of(QStringLiteral("INVOICE_NUMBER_PRINTABLE"), FieldType::String, 400).AsCalculated());
    const int number = rows.FieldIndex(NumberField);
    const int name = rows.FieldIndex(Acronym);
    const int id = rows.FieldIndex(Id);
    const int annulated = rows.FieldIndex(Annulated);
    rows.SetCalcHandler([=](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("IS_ANNULATION"), row.Value(annulated).toString().isEmpty() ? 0 : 1);
        const QString text = row.Value(number).toString();
        calculated.Set(QStringLiteral("INVOICE_NUMBER_PRINTABLE"),
                       !row.Value(number).isNull()
                           ? text
                           : QStringLiteral("%1 (%2)").arg(row.Value(name).toString(), row.Value(id).toString()));
    });
    connect(&rows, &RowSet::NewRecord, this, &TInvoice::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TInvoice::DataChange);
    CompleteConstruction();

    OpenData();
    if (!rows.IsActive())
        return;
    if (invoiceId_.isEmpty())
        AppendRecord();
    else if (IsEmpty())
        Prompt().Error(QStringLiteral("surprisingly no record found for '%1' with query:\r\n%2")
                           .arg(invoiceId_, Provider().SelectSql));
    Ready = true;
}

TInvoice::~TInvoice() = default;

void TInvoice::BeforeOpen(RowSet&, RowSetProvider& provider) {
    // Every list parameter stays null, so the list filter lets no row through.
    provider.Params.insert(Id, invoiceId_);
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    provider.Params.insert(QStringLiteral("TODAY"), DateText(Now().date()));
}

bool TInvoice::IsConcluded() {
    RowSet& rows = ClientDataSet();
    return rows.IsActive() && !IsEmpty() && !rows.IsNull(NumberField);
}

QString TInvoice::Number() {
    RowSet& rows = ClientDataSet();
    return rows.IsActive() && !IsEmpty() ? rows.AsString(NumberField) : QString();
}

// Tells whether this invoice cancels another one. An invoice that was itself cancelled carries
// ANNULATION_INVOICE_ID instead.
bool TInvoice::IsAnnulation() {
    RowSet& rows = ClientDataSet();
    return rows.IsActive() && !rows.AsString(Annulated).isEmpty();
}

QString TInvoice::MakeDefaultInvoiceName() {
    QString customer = tr("Unbekannt");
    if (!customerId_.isEmpty()) {
        const QVariant name =
            QueryValue(Provider().Connection(),
                       QStringLiteral("SELECT CUSTOMER_ACRONYM FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :CUSTOMER_ID"),
                       {{CustomerIdField, customerId_}});
        customer = name.isValid() ? name.toString() : QStringLiteral("unknown customer");
    }
    // The invoice's own date once it has one, else today.
    RowSet& rows = ClientDataSet();
    QDate date = rows.IsActive() ? QDate::fromString(rows.AsString(InvoiceDate).left(10), QStringLiteral("yyyy-MM-dd"))
                                 : QDate();
    if (!date.isValid())
        date = Now().date();
    return tr("%1 vom %2 an %3")
        .arg(IsAnnulation() ? tr("Storno/Korrektur") : tr("Rechnung"), date.toString(tr("dd.MM.yyyy")), customer);
}

void TInvoice::SetDefaults() {
    RowSet& rows = ClientDataSet();
    NewRecordPending = true;
    invoiceId_ = NewGuid();
    rows.SetValue(Id, invoiceId_);
    rows.SetValue(CustomerIdField, NullIfEmpty(customerId_));
    TSettingDB& settings = TSettingDB::GetInstance();
    rows.SetValue(DATA_INVOICE::INVOICE_PRINT_TAXFREE_DELIVERY, 0);
    rows.SetValue(DATA_INVOICE::INVOICE_PRINT_SMALL_BUSINESS,
                  TSettingDB::IsTrue(settings.InvoicePrintSmallBusinessRules) ? 1 : 0);
    rows.SetValue(DATA_INVOICE::INVOICE_ISSETTLED, 0);
    rows.SetValue(DATA_INVOICE::INVOICE_NUMBER_MANUAL, 0);
    const QDateTime now = Now();
    rows.SetValue(DATA_INVOICE::INVOICE_DATECREATED, Effortbase::DateTimeText(now));
    rows.SetValue(InvoiceDate, DateText(now.date()));
    defaultName_ = MakeDefaultInvoiceName();
    rows.SetValue(Acronym, defaultName_);
    rows.SetValue(
        DATA_INVOICE::INVOICE_DESIREDRESPITE,
        settings.GetSetting(QStringLiteral("INVOICE_DEFAULT_DESIRED_RESPITE"), QStringLiteral("14"))->Value().toInt());
    rows.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT, 0);
    rows.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD, now.date().toString(PeriodFormat));
    // The customer's cost centre; the default one for an invoice without (or a customer without one).
    QString costcenter;
    if (!customerId_.isEmpty())
        costcenter =
            QueryValue(Provider().Connection(),
                       QStringLiteral("SELECT COSTCENTER_ID FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :CUSTOMER_ID"),
                       {{CustomerIdField, customerId_}})
                .toString();
    if (costcenter.isEmpty())
        costcenter = Costcenters().GetDefaultCostcenterId();
    rows.SetValue(USER_COSTCENTER::COSTCENTER_ID, NullIfEmpty(costcenter));
    rows.SetValue(SYSTEM_CURRENCY::CURRENCY_ID, TCurrencies::GetInstance().GetDefaultCurrencyId());
}

void TInvoice::DataChange(int field) {
    if (!Ready || field < 0)
        return;
    RowSet& rows = ClientDataSet();
    const QString& name = rows.Fields()[field].name;
    // A name the program made follows the customer and the date; one the user wrote stays.
    const auto renameIfDefault = [this, &rows] {
        if (!rows.AsString(NumberField).isEmpty() || rows.AsString(Acronym) != defaultName_)
            return;
        defaultName_ = MakeDefaultInvoiceName();
        rows.SetValue(Acronym, defaultName_);
    };
    if (name == Id) {
        invoiceId_ = rows.AsString(Id);
    } else if (name == CustomerIdField && rows.AsString(CustomerIdField) != customerId_) {
        customerId_ = rows.AsString(CustomerIdField);
        renameIfDefault();
    } else if (name == InvoiceDate && rows.AsString(NumberField).isEmpty()) {
        // Unticked, the service date is the invoice date, also when the invoice date changes.
        const QString day =
            QDate::fromString(rows.AsString(InvoiceDate).left(10), QStringLiteral("yyyy-MM-dd")).toString(PeriodFormat);
        if (rows.AsInteger(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT) != 1 && !day.isEmpty() &&
            rows.AsString(DATA_INVOICE::INVOICE_EFFORTPERIOD) != day)
            rows.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD, day);
        renameIfDefault();
    }
    GetRegistry<InvoiceChangedObserver>().Notify(this);
}

// Returns false so that a caller can report the error and leave in one statement.
bool TInvoice::Fail(const QString& text) {
    Prompt().Error(text);
    return false;
}

bool TInvoice::Outrun(TSavepoint& savepoint, const QString& text) {
    // Undone before the user reads why, so that no lock is held meanwhile.
    savepoint.Cancel();
    RefreshData(false);
    return Fail(text);
}

// Without a kind the save adds no entry of its own; a new invoice still gets CREATED.
bool TInvoice::ExecuteSave() {
    return SaveWithJournal(QString(), QString());
}

bool TInvoice::SaveWithJournal(const QString& kind, const QString& note, bool readBack) {
    RowSet& rows = ClientDataSet();
    if (!rows.IsActive())
        return false;
    if (IsEditing())
        PostCurrent();
    // A Leitweg-ID with wrong check digits would be refused by the buyer's portal with the invoice.
    if (const QString problem = BuyerReference::Problem(rows.AsString(DATA_INVOICE::INVOICE_BUYER_REFERENCE));
        !problem.isEmpty())
        return Fail(problem);
    sqlite3* db = Provider().Connection();
    TSavepoint savepoint(db, "save_invoice");
    if (!savepoint.Begun())
        return Fail(savepoint.Error());
    const bool created = NewRecordPending;
    if (rows.ChangeCount() > 0 && !ApplyChanges())
        return false;
    invoiceId_ = rows.AsString(Id);
    // The entries go in as single rows; no journal list is read for them.
    if (created && !TJournal::WriteEntry(db, invoiceId_, JournalGroup, QStringLiteral("CREATED"), QString()))
        return false;
    if (!kind.isEmpty() && !TJournal::WriteEntry(db, invoiceId_, JournalGroup, kind, note))
        return false;
    QString error;
    if (!savepoint.Release(&error))
        return Fail(error);
    NewRecordPending = false;
    if (readBack)
        ReadBack();
    return true;
}

void TInvoice::ReadBack() {
    // The derived state and the totals follow what was written.
    RefreshData(false);
    if (journal_)
        journal_->RefreshData(false);
    GetRegistry<InvoiceSavedObserver>().Notify(this);
}

bool TInvoice::Conclude(bool ask) {
    RowSet& rows = ClientDataSet();
    if (!rows.IsActive() || IsEmpty() || IsConcluded())
        return false;
    sqlite3* db = Provider().Connection();
    // The cost centre's stored row makes the number; its list is only opened for the question.
    const QString costcenterId = rows.AsString(USER_COSTCENTER::COSTCENTER_ID);
    const std::optional<TCostcenters::Numbering> numbering = TCostcenters::StoredNumbering(db, costcenterId);
    if (!numbering)
        return Fail(tr("Die Rechnung hat keine gültige Kostenstelle; sie kann nicht abgeschlossen werden."));
    // An invoice without date is dated today: the number shown is the one it will get.
    QDate date = QDate::fromString(rows.AsString(InvoiceDate).left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = Now().date();
    if (ask && TSettingRequest::GetInstance().IsRequestEnabled(ConcludeRequest)) {
        TCostcenters& costcenters = Costcenters();
        costcenters.Locate(costcenterId);
        const QString question =
            tr("Wenn Sie einmal eine Rechnungsnummer generiert haben, dann können Sie keine weiteren Leistungen mehr "
               "hinzufügen und auch sonst keine Änderungen mehr vornehmen. Möchten Sie wirklich jetzt schon eine "
               "Rechnungsnummer (%1) generieren?")
                .arg(costcenters.PreviewInvoiceNumber(date));
        if (Prompt().AskRequest(ConcludeRequest, question) != IPrompt::Answer::Yes)
            return false;
    }
    // Counter, invoice and journal entry: all of them or none. Another process may have concluded
    // the invoice since it was read: asked again under the write lock, only one of them numbers it.
    TSavepoint savepoint(db, "conclude_invoice");
    if (!savepoint.Begun())
        return Fail(savepoint.Error());
    if (const QString stored = StoredColumn(db, invoiceId_, DATA_INVOICE::INVOICE_NUMBER); !stored.isEmpty()) {
        return Outrun(savepoint, tr("Die Rechnung ist bereits abgeschlossen: %1").arg(stored));
    }
    if (!IsEditing())
        EditCurrent();
    if (rows.IsNull(InvoiceDate))
        rows.SetValue(InvoiceDate, DateText(date));
    // The due date follows from the invoice date and the payment term, fixed with the number: the
    // issued document, every format and the overdue state name the same day, printed or not.
    rows.SetValue(
        DATA_INVOICE::INVOICE_DATEDESIREDRESPITE,
        Effortbase::DateTimeText(date.addDays(rows.AsInteger(DATA_INVOICE::INVOICE_DESIREDRESPITE)).startOfDay()));
    const std::optional<QString> number = TCostcenters::NextInvoiceNumber(db, *numbering, date);
    if (!number) {
        rows.CancelUpdates();
        return Fail(tr("Die Rechnungsnummer konnte nicht vergeben werden, weil der Zähler der Kostenstelle '%1' "
                       "nicht gespeichert werden konnte. Die Rechnung bleibt ein Entwurf.")
                        .arg(rows.AsString(USER_COSTCENTER::COSTCENTER_ACRONYM)));
    }
    rows.SetValue(NumberField, *number);
    QString error;
    // The issued document is frozen in the same transaction: a number never exists without it.
    // The document is made first: what it may not be issued with is refused before anything is
    // written, and the invoice keeps the tax treatment it was issued with.
    InvoiceDocument document;
    bool built = DocumentBuilder::Build(*this, QString(), &document, &error);
    if (built) {
        error = DocumentBuilder::IssueProblem(document);
        built = error.isEmpty();
    }
    if (built) {
        SetTaxTreatment(TaxTreatment::Name(document.taxation));
        // The Skonto it was issued with, which a payment within the term is measured by.
        rows.SetValue(DATA_INVOICE::INVOICE_DISCOUNT_DAYS, document.discountDays);
        rows.SetValue(DATA_INVOICE::INVOICE_DISCOUNT_PERCENT,
                      double(document.discountPercent.TenThousandths()) / Currency::Unit);
    }
    // Read back once the document is stored: the totals, the open amount and the state come from it.
    if (!built ||
        !SaveWithJournal(QStringLiteral("CONCLUDED"),
                         tr("Die Rechnung wurde mit der Rechnungsnummer '%1' ausgestattet.").arg(*number), false) ||
        !FrozenDocuments::Freeze(db, document, &error) ||
        !(error = Payments::RecordSettled(db, invoiceId_).join(QLatin1Char('\n'))).isEmpty() ||
        !savepoint.Release(&error)) {
        // The draft as it was: the number is rolled back before the record is read again, so
        // that it does not linger there; the message comes when no lock is held any more.
        savepoint.Cancel();
        rows.CancelUpdates();
        RefreshData(false);
        if (!error.isEmpty())
            Prompt().Error(error);
        return false;
    }
    ReadBack();
    return true;
}

bool TInvoice::RecordPayment(const Payments::Payment& given) {
    if (!IsConcluded())
        return false;
    sqlite3* db = Provider().Connection();
    Payments::Payment payment = given;
    payment.invoiceId = invoiceId_;
    if (payment.amount == Currency()) {
        const Payments::Balance balance = Payments::BalanceOf(db, invoiceId_);
        // Without its document (a file damaged or made by hand) the list's total stands in.
        payment.amount =
            balance.issued
                ? balance.open
                : Currency::FromTenThousandths(ClientDataSet().AsDecimal(QStringLiteral("EFFORTS_TOTAL_GROSS")));
    }
    QString error;
    const bool recorded = Payments::Record(db, payment, &error);
    // The invoice as stored now: its payment date and state follow from the payments.
    RefreshData(false);
    if (!recorded) {
        Prompt().Error(error);
        return false;
    }
    GetRegistry<InvoiceSavedObserver>().Notify(this);
    return true;
}

void TInvoice::RecordPrinted(const QString& masterId) {
    RowSet& rows = ClientDataSet();
    if (masterId != TMaster::Invoice || rows.AsString(NumberField).isEmpty())
        return;
    const QDateTime printed = Now();
    if (!IsEditing())
        EditCurrent();
    rows.SetValue(DATA_INVOICE::INVOICE_DATEPRINTED, Effortbase::DateTimeText(printed));
    // The due date was fixed at the conclusion; only an invoice concluded before that gets it now.
    if (rows.IsNull(DATA_INVOICE::INVOICE_DATEDESIREDRESPITE))
        rows.SetValue(DATA_INVOICE::INVOICE_DATEDESIREDRESPITE,
                      Effortbase::DateTimeText(printed.addDays(rows.AsInteger(DATA_INVOICE::INVOICE_DESIREDRESPITE))));
    // A failed save is shown; the printed paper exists all the same.
    ExecuteSave();
    TJournal::WriteEntry(Provider().Connection(), invoiceId_, QStringLiteral("PRINT_INVOICE"), TMaster::Invoice,
                         QString());
}

void TInvoice::ResetDatePrinted() {
    if (!IsEditing())
        EditCurrent();
    ClientDataSet().SetValue(DATA_INVOICE::INVOICE_DATEPRINTED, QVariant());
}

void TInvoice::ResetDatePayment() {
    if (!IsEditing())
        EditCurrent();
    ClientDataSet().SetValue(DATA_INVOICE::INVOICE_DATEPAYMENT, QVariant());
}

void TInvoice::SetTaxTreatment(const QString& name) {
    if (!IsEditing())
        EditCurrent();
    RowSet& rows = ClientDataSet();
    rows.SetValue(DATA_INVOICE::INVOICE_TAX_TREATMENT, name.isEmpty() ? QVariant() : QVariant(name));
    rows.SetValue(DATA_INVOICE::INVOICE_PRINT_TAXFREE_DELIVERY, name == QLatin1String("ic-supply") ? 1 : 0);
    const bool smallBusiness = name.isEmpty()
                                   ? TSettingDB::IsTrue(TSettingDB::GetInstance().InvoicePrintSmallBusinessRules)
                                   : name == QLatin1String("small-business");
    rows.SetValue(DATA_INVOICE::INVOICE_PRINT_SMALL_BUSINESS, smallBusiness ? 1 : 0);
}

void TInvoice::SetEffortPeriodFromDate() {
    if (!IsEditing())
        EditCurrent();
    RowSet& rows = ClientDataSet();
    const QDate date = QDate::fromString(rows.AsString(InvoiceDate).left(10), QStringLiteral("yyyy-MM-dd"));
    rows.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD, date.toString(PeriodFormat));
}

bool TInvoice::MoveToCustomer(const QString& customerId, bool& moveWithoutAsking) {
    RowSet& rows = ClientDataSet();
    if (customerId == customerId_ || !rows.IsActive() || IsEmpty())
        return false;
    sqlite3* db = Provider().Connection();
    if (!moveWithoutAsking && !rows.AsString(CustomerIdField).isEmpty()) {
        QString target = QueryValue(db,
                                    QStringLiteral("SELECT CUSTOMER_ACRONYM FROM DATA_CUSTOMER WHERE CUSTOMER_ID = "
                                                   ":CUSTOMER_ID"),
                                    {{CustomerIdField, customerId}})
                             .toString();
        if (target.isEmpty())
            target = tr("-- k.A. --");
        if (Prompt().Ask(tr("Soll die Rechnung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: "
                            "%3%4Künftiger Kunde: %5")
                             .arg(rows.AsString(Acronym), QStringLiteral("\n"),
                                  rows.AsString(DATA_CUSTOMER::CUSTOMER_ACRONYM), QStringLiteral("\n"), target)) !=
            IPrompt::Answer::Yes)
            return false;
    }
    QString error;
    if (!ExecuteBatch(db,
                      QStringLiteral("UPDATE DATA_INVOICE\nSET CUSTOMER_ID = :CUSTOMER_ID\nWHERE INVOICE_ID = "
                                     ":INVOICE_ID;\n\nUPDATE DATA_EFFORT\nSET CUSTOMER_ID = :CUSTOMER_ID\nWHERE "
                                     "INVOICE_ID = :INVOICE_ID;"),
                      {{CustomerIdField, customerId}, {Id, invoiceId_}}, &error))
        return Fail(error);
    customerId_ = customerId;
    moveWithoutAsking = true;
    RefreshData(false);
    GetRegistry<InvoiceSavedObserver>().Notify(this);
    GetRegistry<EffortsSavedObserver>().Notify(&Efforts());
    return true;
}

QString TInvoice::Annulate(bool ask) {
    RowSet& rows = ClientDataSet();
    if (!IsConcluded() || IsAnnulation() || !rows.AsString(DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty())
        return {};
    if (ask && Prompt().Ask(tr("Wollen Sie die Rechnung %1 wirklich stornieren? Dadurch wird eine Stornorechnung "
                               "mit einem Negativbetrag erzeugt")
                                .arg(rows.AsString(NumberField))) != IPrompt::Answer::Yes)
        return {};
    // The annulation, the link to it, its efforts and the journal entry: all of them or none. Asked
    // again under the write lock: of several processes annulling at once only one makes the annulation.
    sqlite3* db = Provider().Connection();
    TSavepoint savepoint(db, "annulate_invoice");
    if (!savepoint.Begun()) {
        Fail(savepoint.Error());
        return {};
    }
    if (!StoredColumn(db, invoiceId_, DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty()) {
        Outrun(savepoint, tr("Die Rechnung %1 ist bereits storniert.").arg(rows.AsString(NumberField)));
        return {};
    }
    TInvoice annulation(nullptr, rows.AsString(CustomerIdField), QString());
    RowSet& target = annulation.ClientDataSet();
    target.SetValue(Annulated, invoiceId_);
    target.SetValue(USER_COSTCENTER::COSTCENTER_ID, rows.Value(USER_COSTCENTER::COSTCENTER_ID));
    target.SetValue(Acronym, annulation.MakeDefaultInvoiceName());
    if (!annulation.ExecuteSave())
        return {};
    const QString annulationId = annulation.InvoiceId();
    if (!IsEditing())
        EditCurrent();
    rows.SetValue(DATA_INVOICE::ANNULATION_INVOICE_ID, annulationId);
    // Each effort again with every stored amount negated and its calculation type kept, so that
    // every total of the annulation is the exact negative of the invoice's. Read first: the
    // inserts would make the invoice's effort list read itself again.
    std::vector<QString> sources;
    RowSet source;
    source.CloneCursor(Efforts().ClientDataSet());
    for (bool more = source.First(); more; more = source.Next())
        sources.push_back(source.AsString(DATA_EFFORT::EFFORT_ID));
    const QString copy = QStringLiteral(
        "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY,\n"
        "EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX, EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS,\n"
        "EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_QUANTITY,\n"
        "EFFORT_DATECREATED, EFFORT_ORDERPOSITION, TAXRATE_VALUE, INVOICE_ID, CUSTOMER_ID, ARTICLE_ID, UNIT_ID)\n"
        "SELECT :NEW_ID, EFFORT_ACRONYM, EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY,\n"
        "-EFFORT_PRICE_NET, -EFFORT_PRICE_GROSS, -EFFORT_PRICE_TAX, -EFFORT_TOTAL_NET, -EFFORT_TOTAL_GROSS_AS,\n"
        "-EFFORT_TOTAL_TAX_AS, -EFFORT_TOTAL_GROSS_PS, -EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_QUANTITY,\n"
        ":NOW, EFFORT_ORDERPOSITION, TAXRATE_VALUE, :INVOICE_ID, :CUSTOMER_ID, ARTICLE_ID, UNIT_ID\n"
        "FROM DATA_EFFORT WHERE EFFORT_ID = :EFFORT_ID");
    const QString created = Effortbase::DateTimeText(Now());
    for (const QString& effortId : sources) {
        QString error;
        if (!ExecuteBatch(db, copy,
                          {{QStringLiteral("NEW_ID"), NewGuid()},
                           {QStringLiteral("NOW"), created},
                           {Id, annulationId},
                           {CustomerIdField, NullIfEmpty(annulation.CustomerId())},
                           {DATA_EFFORT::EFFORT_ID, effortId}},
                          &error)) {
            Fail(error);
            return {};
        }
    }
    if (!SaveWithJournal(QStringLiteral("ANNULATED"), QString()))
        return {};
    QString error;
    if (!savepoint.Release(&error)) {
        Fail(error);
        return {};
    }
    GetRegistry<InvoicesSavedObserver>().Notify(nullptr);
    GetRegistry<EffortSavedObserver>().Notify(static_cast<TEffort*>(nullptr));
    return annulationId;
}

// Made on first use with the ids held at that moment; later calls return the same list.
TEfforts& TInvoice::Efforts() {
    if (!efforts_) {
        // Opened without customer, the list holds every effort on the invoice.
        efforts_ = new TEfforts(this, customerId_, invoiceId_, true, false);
        // An invoice's lines are all of its efforts, whatever became of the customer.
        efforts_->SetShowInactive(true);
    }
    return *efforts_;
}

TJournal& TInvoice::Journal() {
    if (!journal_)
        journal_ = new TJournal(this, invoiceId_, customerId_);
    return *journal_;
}

TInvoicetax& TInvoice::Tax() {
    if (!tax_)
        tax_ = new TInvoicetax(this, invoiceId_, customerId_);
    return *tax_;
}

// A separate instance, since Conclude moves its current row and the program's shared list has to
// keep its position.
TCostcenters& TInvoice::Costcenters() {
    if (!costcenters_)
        costcenters_ = new TCostcenters(this);
    return *costcenters_;
}
