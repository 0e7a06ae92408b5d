/*
 * Holds the header and footer texts of one invoice per print master and offers actions that clear
 * them or set them back to the master's text. The constructor declares the fields, opens the rows
 * and has CreateMissingRows fill an invoice that has none. From then on edits run through SetText
 * into the row set, whose DataChanged signal refreshes the actions and tells the invoice window.
 * Ready and creating_ keep that notice back while the rows are being loaded or made.
 */
#include "invoicing/TPrintout.h"

#include "core/Keys.h"
#include "core/Registries.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/TMaster.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace {
// Supplies tr() in the context TPrintout to code outside the class.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TPrintout)
};

const QString Header = DATA_PRINTOUT::PRINTOUT_HEADER;
const QString Footer = DATA_PRINTOUT::PRINTOUT_FOOTER;
const QString MasterHeader = SYSTEM_MASTER::MASTER_HEADER;
const QString MasterFooter = SYSTEM_MASTER::MASTER_FOOTER;
} // namespace

TPrintout::TPrintout(QObject* owner, const QString& masterId, const QString& invoiceId)
    : TDataModuleBase(owner, true, QStringLiteral("PRINTOUT_ID"))
    , masterId_(masterId)
    , invoiceId_(invoiceId) {
    setObjectName(QStringLiteral("Printout"));
    // A null :MASTER_ID switches the last condition off, so the printouts of all masters are read.
    // The LEFT JOIN keeps a printout whose master row no longer exists; its master columns are
    // then null.
    Provider().SelectSql =
        QStringLiteral("SELECT *\n"
                       "FROM DATA_PRINTOUT\n"
                       "JOIN DATA_INVOICE ON DATA_INVOICE.INVOICE_ID = DATA_PRINTOUT.INVOICE_ID\n"
                       "LEFT JOIN SYSTEM_MASTER ON SYSTEM_MASTER.MASTER_ID = DATA_PRINTOUT.MASTER_ID\n"
                       "WHERE DATA_PRINTOUT.INVOICE_ID = :INVOICE_ID\n"
                       "AND ( :MASTER_ID IS NULL OR DATA_PRINTOUT.MASTER_ID = :MASTER_ID )");
    Provider().UpdateTable = QStringLiteral("DATA_PRINTOUT");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(QStringLiteral("PRINTOUT_ID"), FieldType::String, 36).AsKey());
    rows.AddStoredField(DATA_PRINTOUT::PRINTOUT_HEADER, FieldType::Memo, 4095, Texts::tr("Kopfzeile"));
    rows.AddStoredField(DATA_PRINTOUT::PRINTOUT_FOOTER, FieldType::Memo, 4095, Texts::tr("Fußzeile"));
    rows.AddStoredField("PRINTOUT_DATE_PRINTED", FieldType::DateTime, 0);
    rows.AddField(FieldDef::Of(DATA_INVOICE::INVOICE_ID, FieldType::String, 36).AsRequired());
    rows.AddField(FieldDef::Of(SYSTEM_MASTER::MASTER_ID, FieldType::String, 63).AsRequired());
    // These fields come from the joined tables. They are there to be shown and compared, while
    // UpdateTable names DATA_PRINTOUT alone.
    rows.AddJoinedField(DATA_INVOICE::INVOICE_NUMBER, FieldType::String, 100);
    rows.AddJoinedField(DATA_INVOICE::INVOICE_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_MASTER::MASTER_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_MASTER::MASTER_CAPTION, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_MASTER::MASTER_HEADER, FieldType::Memo, 4095);
    rows.AddJoinedField(SYSTEM_MASTER::MASTER_FOOTER, FieldType::Memo, 4095);
    for (const QString& flag : TMaster::PrintFlags)
        rows.AddField(FieldDef::Of(flag, FieldType::Integer, 0).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("INVOICE_CAPTION"), FieldType::String, 400).AsCalculated());
    // The indexes are looked up once, after the fields were added, and captured by value, so the
    // handler needs no search by name for each row.
    const int caption = rows.FieldIndex(SYSTEM_MASTER::MASTER_CAPTION);
    const int number = rows.FieldIndex(DATA_INVOICE::INVOICE_NUMBER);
    rows.SetCalcHandler([=](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("INVOICE_CAPTION"),
                       Caption(row.Value(caption).toString(), row.Value(number).toString()));
    });
    // A negative field number reports no edit of a single field, so it refreshes the actions
    // without a notice.
    connect(&rows, &RowSet::DataChanged, this, [this](int field) {
        UpdateActions();
        // The invoice window learns of unsaved printout edits.
        if (Ready && !creating_ && field >= 0)
            GetRegistry<InvoiceChangedObserver>().Notify(static_cast<TInvoice*>(nullptr));
    });
    CompleteConstruction();
    // The order matters: CreateMissingRows judges by the rows OpenData has read, and Ready turns
    // true last so that neither step is announced as a user's edit. UpdateActions then runs once
    // on the final state.
    OpenData();
    CreateMissingRows();
    Ready = true;
    UpdateActions();
}

QString TPrintout::Caption(const QString& masterCaption, const QString& invoiceNumber) {
    QString caption = masterCaption;
    // With the number 2024-17, "Rechnung %s" becomes "Rechnung 2024-17"; with an empty number the
    // untranslated result is "Rechnung Entwurf". A caption without %s stays as it is, and one with
    // several gets the number in each place.
    return caption.replace(QStringLiteral("%s"), invoiceNumber.isEmpty() ? Texts::tr("Entwurf") : invoiceNumber);
}

bool TPrintout::IsInvoiceMaster() const {
    return masterId_ == TMaster::Invoice;
}

// Reads the number from the current row, so it depends on the rows being open, and without a
// number it answers false.
bool TPrintout::IsConcludedInvoiceMaster() {
    return IsInvoiceMaster() && !ClientDataSet().AsString(DATA_INVOICE::INVOICE_NUMBER).isEmpty();
}

void TPrintout::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(DATA_INVOICE::INVOICE_ID, invoiceId_);
    // An empty identifier is passed as a null value because the query tests for NULL; an empty
    // string would be compared with MASTER_ID instead.
    provider.Params.insert(SYSTEM_MASTER::MASTER_ID, masterId_.isEmpty() ? QVariant() : QVariant(masterId_));
}

// Copies each master's texts into a new row for this invoice. Later changes of a master therefore
// leave the stored printout alone and show up only in the joined master fields.
void TPrintout::CreateMissingRows() {
    if (!IsEmpty() || invoiceId_.isEmpty() || !ClientDataSet().IsActive())
        return;
    // Opened for one master, the invoice may still have the printouts of the others: rows are made
    // only for an invoice that has none at all.
    if (!masterId_.isEmpty() &&
        QueryValue(TDatabase::GetInstance().Handle(),
                   QStringLiteral("SELECT COUNT(*) FROM DATA_PRINTOUT WHERE INVOICE_ID = :INVOICE_ID"),
                   {{DATA_INVOICE::INVOICE_ID, invoiceId_}})
                .toInt() > 0)
        return;
    TMaster& masters = TMaster::GetInstance();
    masters.OpenData();
    // The loop moves through a cloned RowSet of its own rather than through the one shared by the
    // whole program.
    RowSet master;
    master.CloneCursor(masters.ClientDataSet());
    RowSet& rows = ClientDataSet();
    creating_ = true;
    // Rows are made for every master, even if this object was opened for a single one; otherwise
    // the count above would find that one row next time and the others would never be made.
    for (bool more = master.First(); more; more = master.Next()) {
        rows.Append();
        rows.SetValue(QStringLiteral("PRINTOUT_ID"), NewGuid());
        rows.SetValue(DATA_INVOICE::INVOICE_ID, invoiceId_);
        rows.SetValue(SYSTEM_MASTER::MASTER_ID, master.AsString(SYSTEM_MASTER::MASTER_ID));
        rows.SetValue(Header, master.AsString(MasterHeader));
        rows.SetValue(Footer, master.AsString(MasterFooter));
        rows.Post();
    }
    ApplyChanges();
    creating_ = false;
    // The appended rows lack the joined fields and may belong to masters this object was not
    // opened for. Reading again follows ApplyChanges, since the query can find only what is
    // stored.
    RefreshData(false);
}

// Does nothing without a row. An edit already under way is continued, so other unsaved changes in
// the row are kept; the new text is not posted here.
void TPrintout::SetText(const QString& field, const QString& text) {
    if (IsEmpty())
        return;
    if (!IsEditing())
        EditCurrent();
    ClientDataSet().SetValue(field, text);
}

// Goes over all four actions and skips those not made yet, so it can run after each creation as
// well as on a change of language.
void TPrintout::NameActions() {
    for (QAction* clear : {headerClear_, footerClear_})
        if (clear)
            clear->setText(Texts::tr("Text &löschen"));
    for (QAction* standard : {headerStandard_, footerStandard_})
        if (standard)
            standard->setText(Texts::tr("Standard &übernehmen"));
}

bool TPrintout::event(QEvent* event) {
    // The texts of the actions made here follow a switch of the language.
    if (event->type() == QEvent::LanguageChange)
        NameActions();
    return TDataModuleBase::event(event);
}

// The action is made on the first call and kept for later ones. The member is set before
// NameActions and UpdateActions because both reach the action through it; the latter gives it the
// right enabled state at once, without waiting for the next data change. The other three actions
// follow the same pattern.
QAction* TPrintout::ActionHeaderClear() {
    if (!headerClear_) {
        headerClear_ = MakeAction("ActionHeaderClear", "edit-clear");
        NameActions();
        connect(headerClear_, &QAction::triggered, this, [this] { SetText(Header, QString()); });
        UpdateActions();
    }
    return headerClear_;
}

QAction* TPrintout::ActionFooterClear() {
    if (!footerClear_) {
        footerClear_ = MakeAction("ActionFooterClear", "edit-clear");
        NameActions();
        connect(footerClear_, &QAction::triggered, this, [this] { SetText(Footer, QString()); });
        UpdateActions();
    }
    return footerClear_;
}

QAction* TPrintout::ActionHeaderApplyStandard() {
    if (!headerStandard_) {
        headerStandard_ = MakeAction("ActionHeaderApplyStandard", "edit-undo");
        NameActions();
        // The master's text is read when the action is triggered, so it is the one of the row
        // current at that moment.
        connect(headerStandard_, &QAction::triggered, this,
                [this] { SetText(Header, ClientDataSet().AsString(MasterHeader)); });
        UpdateActions();
    }
    return headerStandard_;
}

QAction* TPrintout::ActionFooterApplyStandard() {
    if (!footerStandard_) {
        footerStandard_ = MakeAction("ActionFooterApplyStandard", "edit-undo");
        NameActions();
        connect(footerStandard_, &QAction::triggered, this,
                [this] { SetText(Footer, ClientDataSet().AsString(MasterFooter)); });
        UpdateActions();
    }
    return footerStandard_;
}

// Clearing needs a text to clear, and applying the standard needs a text that differs from the
// master's. If the header is empty and the master's is "Danke", clearing is off and the standard
// is on. Without a row everything is off, and the master fields are not read.
void TPrintout::UpdateActions() {
    RowSet& rows = ClientDataSet();
    const bool row = !IsEmpty();
    const QString header = row ? rows.AsString(Header) : QString();
    const QString footer = row ? rows.AsString(Footer) : QString();
    if (headerClear_)
        headerClear_->setEnabled(row && !header.isEmpty());
    if (footerClear_)
        footerClear_->setEnabled(row && !footer.isEmpty());
    if (headerStandard_)
        headerStandard_->setEnabled(row && header != rows.AsString(MasterHeader));
    if (footerStandard_)
        footerStandard_->setEnabled(row && footer != rows.AsString(MasterFooter));
}
