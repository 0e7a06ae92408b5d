/*
 * Carries an offer from draft to decision: it is created, given lines, numbered, and then declined
 * or turned into an invoice. The number, not the stored state, separates a draft from an issued
 * offer, and DraftOnly refuses changes once there is one. Issue numbers the offer and freezes its
 * document; Accept marks it, creates the invoice and has DocumentLines copy the lines into
 * efforts. Steps that change an existing offer check it and write within one savepoint, so an
 * early return leaves before the release. Refusals come back as false with a text in the optional
 * error.
 */
#include "invoicing/Offers.h"

#include "core/Clock.h"
#include "core/Keys.h"
#include "core/NamedValues.h"
#include "data/Field.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/EffortAmounts.h"
#include "efforts/Effortbase.h"
#include "efforts/TArticles.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/TCostcenters.h"
#include "invoicing/TInvoice.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
// Gives the free functions below a tr() whose context is "Offers", the same one the state captions
// are marked with.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Offers)
};

using Offers::State;

// The second value is the fixed name that StateName and StateFromName exchange; the third is only
// marked for translation here and translated when StateCaption asks for it.
const NamedValue<State> StateNames[] = {{State::Draft, "draft", QT_TRANSLATE_NOOP("Offers", "Entwurf")},
                                        {State::Open, "open", QT_TRANSLATE_NOOP("Offers", "Offen")},
                                        {State::Accepted, "accepted", QT_TRANSLATE_NOOP("Offers", "Angenommen")},
                                        {State::Declined, "declined", QT_TRANSLATE_NOOP("Offers", "Abgelehnt")},
                                        {State::Expired, "expired", QT_TRANSLATE_NOOP("Offers", "Abgelaufen")}};

sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

// Returns false so that a check can report its reason and leave in a single statement. A caller
// that does not want the text passes null.
bool Refuse(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

using Effortbase::DayOf;
using Effortbase::DayText;

QString NowText() {
    return Effortbase::DateTimeText(Now());
}

// Runs one statement with parameters; false with the engine's message.
bool Run(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters, QString* error) {
    return ExecuteBatch(db, sql, parameters, error);
}

// Four decimals are the ten-thousandths Currency counts in, so the text carries the amount in
// full.
QString Amount4(Currency amount) {
    return InvoiceDocuments::Decimal(amount, 4);
}

// The offer's stored state and number, read under the caller's lock.
struct Stored {
    // Needed because empty texts do not tell a missing offer from a draft: the query turns a NULL
    // number and a NULL invoice into empty texts as well.
    bool found = false;
    QString state, number, invoiceId;
};

Stored StoredOffer(sqlite3* db, const QString& offerId) {
    Stored stored;
    const std::vector<QStringList> rows = QueryRows(
        db,
        QStringLiteral("SELECT OFFER_STATE, COALESCE(OFFER_NUMBER, ''), COALESCE(INVOICE_ID, '') FROM DATA_OFFER "
                       "WHERE OFFER_ID = :OFFER_ID"),
        {{DATA_OFFER::OFFER_ID, offerId}});
    if (rows.empty())
        return stored;
    stored.found = true;
    stored.state = rows.front().value(0);
    stored.number = rows.front().value(1);
    stored.invoiceId = rows.front().value(2);
    return stored;
}

// Refused unless the offer exists and is a draft.
bool DraftOnly(sqlite3* db, const QString& offerId, QString* error) {
    const Stored stored = StoredOffer(db, offerId);
    if (!stored.found)
        return Refuse(error, Texts::tr("Das Angebot wurde nicht gefunden: %1").arg(offerId));
    // The number decides, since a draft is stored as 'OPEN' just like an issued offer that awaits
    // its decision.
    if (!stored.number.isEmpty())
        return Refuse(
            error,
            Texts::tr("Das Angebot %1 ist ausgestellt; es bleibt, wie es ausgestellt wurde.").arg(stored.number));
    return true;
}

// OfferOf reads these columns by position, 0 to 15, so the order here and there must change
// together. The totals are subselects rather than a join, which keeps an offer with three lines a
// single row, and they give 0 without lines. The gross total takes the AS or the PS amount of a
// line by its calculation type. The outer joins keep offers without customer or invoice. The text
// ends before any WHERE, so that Read and List can add their own.
const char* const ListSql =
    "SELECT O.OFFER_ID, COALESCE(O.OFFER_NUMBER, ''), COALESCE(O.OFFER_ACRONYM, ''), COALESCE(O.CUSTOMER_ID, ''),\n"
    "COALESCE(C.CUSTOMER_ACRONYM, ''), O.COSTCENTER_ID, COALESCE(O.INVOICE_ID, ''), COALESCE(I.INVOICE_NUMBER, ''),\n"
    "COALESCE(O.OFFER_DATE, ''), COALESCE(O.OFFER_VALIDUNTIL, ''), O.OFFER_STATE,\n"
    "COALESCE((SELECT SUM(L.LINE_TOTAL_NET) FROM DATA_LINE AS L WHERE L.OFFER_ID = O.OFFER_ID), 0),\n"
    "COALESCE((SELECT SUM(CASE WHEN L.LINE_TOTAL_CALC_TYPE = 0 THEN L.LINE_TOTAL_GROSS_AS ELSE "
    "L.LINE_TOTAL_GROSS_PS END) FROM DATA_LINE AS L WHERE L.OFFER_ID = O.OFFER_ID), 0),\n"
    "(SELECT COUNT(*) FROM DATA_LINE AS L WHERE L.OFFER_ID = O.OFFER_ID),\n"
    "COALESCE(O.OFFER_HEADER, ''), COALESCE(O.OFFER_FOOTER, '')\n"
    "FROM DATA_OFFER AS O\n"
    "LEFT JOIN DATA_CUSTOMER AS C ON C.CUSTOMER_ID = O.CUSTOMER_ID\n"
    "LEFT JOIN DATA_INVOICE AS I ON I.INVOICE_ID = O.INVOICE_ID\n";

Offers::Offer OfferOf(const QStringList& r, const QDate& today) {
    Offers::Offer o;
    o.id = r.value(0);
    o.number = r.value(1);
    o.name = r.value(2);
    o.customerId = r.value(3);
    o.customerName = r.value(4);
    o.costcenterId = r.value(5);
    o.invoiceId = r.value(6);
    o.invoiceNumber = r.value(7);
    o.date = DayOf(r.value(8));
    o.validUntil = DayOf(r.value(9));
    // Comes after number and validUntil, because the state is derived from both.
    o.state = Offers::StateOf(r.value(10), o.number, o.validUntil, today);
    // Rounded after adding up: three lines of 0.3333 make 0.9999 and so 1.00, while rounding each
    // line first would give 0.99.
    o.net = CurrencyOf(r.value(11)).RoundedToCents();
    o.gross = CurrencyOf(r.value(12)).RoundedToCents();
    o.lines = r.value(13).toInt();
    o.header = r.value(14);
    o.footer = r.value(15);
    return o;
}
} // namespace

namespace Offers {

QString StateName(State state) {
    return NameOf(StateNames, state);
}

bool StateFromName(const QString& name, State* state) {
    return ValueOf(StateNames, name, state);
}

// The context must be the one in the table's QT_TRANSLATE_NOOP marks, otherwise the translation is
// not found.
QString StateCaption(State state) {
    return CaptionOf(StateNames, state, "Offers");
}

// The order of the checks is the rule. A decision comes first, so an accepted offer does not turn
// into an expired one later. A missing number comes next, so a draft stays a draft even after its
// last day.
State StateOf(const QString& storedState, const QString& number, const QDate& validUntil, const QDate& today) {
    if (storedState == QLatin1String("ACCEPTED"))
        return State::Accepted;
    if (storedState == QLatin1String("DECLINED"))
        return State::Declined;
    if (number.isEmpty())
        return State::Draft;
    // The last day still counts: an offer valid until 31 March is open on that day and expired on
    // 1 April. Without a valid end date it does not expire.
    return validUntil.isValid() && validUntil < today ? State::Expired : State::Open;
}

// The quantity is not taken from the article and keeps the default of Line. The price is net or
// gross as priceIsNet says; AddLine works out the other one.
Line LineOf(const ArticleValues& article) {
    Line line;
    line.name = article.name;
    line.description = article.description;
    line.price = article.price;
    line.priceIsNet = article.priceIsNet;
    line.taxRate = CurrencyOf(article.taxRate);
    line.unitId = article.unitId.toString();
    line.articleId = article.articleId;
    return line;
}

// The cost centre is the one given, else the customer's, else the default one. The offer starts
// without a number, which is what makes it a draft.
bool Create(const QString& customerId, const QDate& date, const QDate& validUntil, const QString& costcenterId,
            QString* offerId, QString* error) {
    sqlite3* db = Db();
    // Answers two questions at once: no row means an unknown customer, while an empty text means a
    // known customer without a cost centre.
    const std::vector<QStringList> customers =
        QueryRows(db, QStringLiteral("SELECT COALESCE(COSTCENTER_ID, '') FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :ID"),
                  {{QStringLiteral("ID"), customerId}});
    if (customers.empty())
        return Refuse(error, Texts::tr("Kunde nicht gefunden: %1").arg(customerId));
    QString costcenter = costcenterId;
    if (costcenter.isEmpty())
        costcenter = customers.front().value(0);
    // The row marked as default sorts first; if none is marked, the lowest ROWID wins.
    if (costcenter.isEmpty())
        costcenter = QueryValue(db, QStringLiteral("SELECT COSTCENTER_ID FROM USER_COSTCENTER ORDER BY "
                                                   "COSTCENTER_ISDEFAULT DESC, ROWID LIMIT 1"))
                         .toString();
    // Also covers an id that came from the caller or the customer record, which may name a cost
    // centre that does not exist.
    if (costcenter.isEmpty() ||
        !QueryValue(db, QStringLiteral("SELECT 1 FROM USER_COSTCENTER WHERE COSTCENTER_ID = :ID"),
                    {{QStringLiteral("ID"), costcenter}})
             .isValid())
        return Refuse(error, Texts::tr("Es gibt keine Kostenstelle für das Angebot; legen Sie zuerst eine an."));
    // Both dates are settled before they are compared, and the default validity counts from the
    // offer's day rather than from today. An offer may end on the day it is dated.
    const QDate day = date.isValid() ? date : Now().date();
    const QDate until = validUntil.isValid() ? validUntil : day.addDays(DefaultValidityDays);
    if (until < day)
        return Refuse(error, Texts::tr("Das Angebot kann nicht vor seinem Datum ablaufen."));
    const QString id = NewGuid();
    const QString name = Texts::tr("Angebot vom %1").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
    if (!Run(db,
             QStringLiteral("INSERT INTO DATA_OFFER (OFFER_ID, OFFER_ACRONYM, OFFER_DATE, OFFER_VALIDUNTIL, "
                            "OFFER_STATE, OFFER_DATECREATED, CUSTOMER_ID, COSTCENTER_ID, AUTHENTICATION_ID) VALUES "
                            "(:ID, :NAME, :DATE, :UNTIL, 'OPEN', :NOW, :CUSTOMER, :COSTCENTER, :USER)"),
             {{QStringLiteral("ID"), id},
              {QStringLiteral("NAME"), name},
              {QStringLiteral("DATE"), DayText(day)},
              {QStringLiteral("UNTIL"), DayText(until)},
              {QStringLiteral("NOW"), NowText()},
              {QStringLiteral("CUSTOMER"), customerId},
              {QStringLiteral("COSTCENTER"), costcenter},
              {QStringLiteral("USER"), TAuthentication::GetInstance().CurrentUserId()}},
             error))
        return false;
    if (offerId)
        *offerId = id;
    return true;
}

// Writes the name, both dates, the header, the footer and the customer. Other members of the offer
// passed in, such as its cost centre, state or number, are ignored.
bool Update(const Offer& offer, QString* error) {
    sqlite3* db = Db();
    TSavepoint savepoint(db, "offer_update");
    if (!DraftOnly(db, offer.id, error))
        return false;
    // Compared only when both dates are there. Issue later puts today for a missing date and the
    // default validity for a missing end.
    if (offer.validUntil.isValid() && offer.date.isValid() && offer.validUntil < offer.date)
        return Refuse(error, Texts::tr("Das Angebot kann nicht vor seinem Datum ablaufen."));
    // An empty header or footer is stored as NULL, which ListSql reads back as an empty text.
    if (!Run(db,
             QStringLiteral("UPDATE DATA_OFFER SET OFFER_ACRONYM = :NAME, OFFER_DATE = :DATE, OFFER_VALIDUNTIL = "
                            ":UNTIL, OFFER_HEADER = :HEADER, OFFER_FOOTER = :FOOTER, CUSTOMER_ID = :CUSTOMER WHERE "
                            "OFFER_ID = :ID"),
             {{QStringLiteral("ID"), offer.id},
              {QStringLiteral("NAME"), offer.name},
              {QStringLiteral("DATE"), DayText(offer.date)},
              {QStringLiteral("UNTIL"), DayText(offer.validUntil)},
              {QStringLiteral("HEADER"), offer.header.isEmpty() ? QVariant() : QVariant(offer.header)},
              {QStringLiteral("FOOTER"), offer.footer.isEmpty() ? QVariant() : QVariant(offer.footer)},
              {QStringLiteral("CUSTOMER"), offer.customerId}},
             error))
        return false;
    return savepoint.Release(error);
}

// Name, tax rate and amounts are checked before the savepoint is opened, as they do not depend on
// the offer. Whether it is still a draft is asked inside, together with the insert.
bool AddLine(const QString& offerId, const Line& line, QString* error, QString* lineId) {
    sqlite3* db = Db();
    if (line.name.trimmed().isEmpty())
        return Refuse(error, Texts::tr("Die Position braucht eine Bezeichnung."));
    // The rate must be one of the stored ones. Converting to double before dividing keeps the
    // fraction: 7.5 is 75000 ten-thousandths and is compared as 7.5, where whole-number division
    // would give 7.
    if (!QueryValue(db, QStringLiteral("SELECT 1 FROM USER_TAXRATE WHERE TAXRATE_VALUE = :RATE"),
                    {{QStringLiteral("RATE"), double(line.taxRate.TenThousandths()) / Currency::Unit}})
             .isValid())
        return Refuse(error, Texts::tr("Unbekannter Steuersatz: %1").arg(InvoiceDocuments::Decimal(line.taxRate, 2)));
    // Only the price the user entered is filled in; CalculateAmounts is told which one it is and
    // returns the full set of prices and totals, or a reason for refusing.
    EffortAmounts entered;
    entered.quantity = line.quantity;
    entered.taxRate = line.taxRate;
    (line.priceIsNet ? entered.priceNet : entered.priceGross) = line.price;
    QString refusal;
    const std::optional<EffortAmounts> a = CalculateAmounts(entered, line.priceIsNet, &refusal);
    if (!a)
        return Refuse(error, refusal);
    TSavepoint savepoint(db, "offer_line");
    if (!DraftOnly(db, offerId, error))
        return false;
    const QString id = NewGuid();
    // The position is found in the same statement: 1 for the first line, and 6 after positions 1,
    // 2 and 5, so gaps left by removed lines are not filled. The calculation type is fixed at 1,
    // which makes ListSql add up the PS gross amounts of these lines. The description is marked
    // visible only when it holds more than blanks.
    if (!Run(db,
             QStringLiteral(
                 "INSERT INTO DATA_LINE (LINE_ID, LINE_POSITION, LINE_ACRONYM, LINE_DESCRIPTION, "
                 "LINE_DESCRIPTION_VISIBILITY, LINE_QUANTITY, LINE_PRICE_NET, LINE_PRICE_GROSS, LINE_PRICE_TAX, "
                 "LINE_TOTAL_NET, LINE_TOTAL_GROSS_AS, LINE_TOTAL_TAX_AS, LINE_TOTAL_GROSS_PS, LINE_TOTAL_TAX_PS, "
                 "LINE_TOTAL_CALC_TYPE, TAXRATE_VALUE, UNIT_ID, ARTICLE_ID, OFFER_ID) VALUES (:ID, "
                 "(SELECT COALESCE(MAX(LINE_POSITION), 0) + 1 FROM DATA_LINE WHERE OFFER_ID = :OFFER), :NAME, "
                 ":DESCRIPTION, :VISIBLE, :QUANTITY, :NET, :GROSS, :TAX, :TOTAL_NET, :GROSS_AS, :TAX_AS, :GROSS_PS, "
                 ":TAX_PS, 1, :RATE, :UNIT, :ARTICLE, :OFFER)"),
             {{QStringLiteral("ID"), id},
              {QStringLiteral("OFFER"), offerId},
              {QStringLiteral("NAME"), line.name.trimmed()},
              {QStringLiteral("DESCRIPTION"), line.description},
              {QStringLiteral("VISIBLE"), line.description.trimmed().isEmpty() ? 0 : 1},
              {QStringLiteral("QUANTITY"), Amount4(a->quantity)},
              {QStringLiteral("NET"), Amount4(a->priceNet)},
              {QStringLiteral("GROSS"), Amount4(a->priceGross)},
              {QStringLiteral("TAX"), Amount4(a->priceTax)},
              {QStringLiteral("TOTAL_NET"), Amount4(a->totalNet)},
              {QStringLiteral("GROSS_AS"), Amount4(a->totalGrossAs)},
              {QStringLiteral("TAX_AS"), Amount4(a->totalTaxAs)},
              {QStringLiteral("GROSS_PS"), Amount4(a->totalGrossPs)},
              {QStringLiteral("TAX_PS"), Amount4(a->totalTaxPs)},
              {QStringLiteral("RATE"), Amount4(a->taxRate)},
              {QStringLiteral("UNIT"), line.unitId.isEmpty() ? QVariant() : QVariant(line.unitId)},
              {QStringLiteral("ARTICLE"), line.articleId.isEmpty() ? QVariant() : QVariant(line.articleId)}},
             error))
        return false;
    if (!savepoint.Release(error))
        return false;
    if (lineId)
        *lineId = id;
    return true;
}

// The caller knows only the line, so its offer is looked up first and then checked by DraftOnly. A
// line that belongs to no offer gives an empty id and is refused like an unknown one. The
// remaining lines keep their positions.
bool RemoveLine(const QString& lineId, QString* error) {
    sqlite3* db = Db();
    TSavepoint savepoint(db, "offer_line_remove");
    const QString offerId = QueryValue(db, QStringLiteral("SELECT OFFER_ID FROM DATA_LINE WHERE LINE_ID = :ID"),
                                       {{QStringLiteral("ID"), lineId}})
                                .toString();
    if (offerId.isEmpty())
        return Refuse(error, Texts::tr("Die Position wurde nicht gefunden."));
    if (!DraftOnly(db, offerId, error) ||
        !Run(db, QStringLiteral("DELETE FROM DATA_LINE WHERE LINE_ID = :ID"), {{QStringLiteral("ID"), lineId}}, error))
        return false;
    return savepoint.Release(error);
}

// Runs in a fixed order: the checks, the next number, the offer's row, then the document. A
// refusal at a later step also leaves before the release, so the number is not handed to the
// caller.
bool Issue(const QString& offerId, QString* number, QString* error) {
    sqlite3* db = Db();
    // Asked again under the write lock: of two desks issuing at once, only one numbers it.
    TSavepoint savepoint(db, "offer_issue");
    if (!savepoint.Begun())
        return Refuse(error, savepoint.Error());
    if (!DraftOnly(db, offerId, error))
        return false;
    if (QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_LINE WHERE OFFER_ID = :ID"),
                   {{QStringLiteral("ID"), offerId}})
            .toInt() == 0)
        return Refuse(error, Texts::tr("Ein Angebot ohne Positionen wird nicht ausgestellt."));
    const Offer offer = Read(offerId);
    if (offer.customerId.isEmpty())
        return Refuse(error, Texts::tr("Das Angebot hat keinen Kunden."));
    // The offer's own date goes into the numbering, not the day of issue: one dated 30 December
    // and issued on 2 January is numbered by the December date. Only an offer without a date takes
    // today.
    const QDate date = offer.date.isValid() ? offer.date : Now().date();
    // Offers have a numbering of their own at the cost centre. A blank pattern is refused before a
    // number is asked for.
    const std::optional<TCostcenters::Numbering> numbering =
        TCostcenters::StoredNumbering(db, offer.costcenterId, Invoicecounter::Range::Offers);
    if (!numbering || numbering->pattern.trimmed().isEmpty())
        return Refuse(error, Texts::tr("Die Kostenstelle des Angebots hat kein Nummernmuster für Angebote."));
    const std::optional<QString> next = TCostcenters::NextInvoiceNumber(db, *numbering, date);
    if (!next)
        return Refuse(error, Texts::tr("Die Angebotsnummer konnte nicht vergeben werden; das Angebot bleibt ein "
                                       "Entwurf."));
    // A counter that starts over with each period can yield the same number again when the pattern
    // does not tell the periods apart. Such a repeat is refused here.
    if (QueryValue(db, QStringLiteral("SELECT 1 FROM DATA_OFFER WHERE OFFER_NUMBER = :NUMBER"),
                   {{QStringLiteral("NUMBER"), *next}})
            .isValid())
        return Refuse(error, Texts::tr("Die Angebotsnummer %1 ist schon vergeben; prüfen Sie das Nummernmuster und "
                                       "den Zähler der Kostenstelle.")
                                 .arg(*next));
    // Counts from the date settled above, so an offer without either date still gets its full
    // validity from today.
    const QDate until = offer.validUntil.isValid() ? offer.validUntil : date.addDays(DefaultValidityDays);
    if (!Run(db,
             QStringLiteral("UPDATE DATA_OFFER SET OFFER_NUMBER = :NUMBER, OFFER_DATE = :DATE, OFFER_VALIDUNTIL = "
                            ":UNTIL, OFFER_DATEISSUED = :NOW, OFFER_STATE = 'OPEN' WHERE OFFER_ID = :ID"),
             {{QStringLiteral("ID"), offerId},
              {QStringLiteral("NUMBER"), *next},
              {QStringLiteral("DATE"), DayText(date)},
              {QStringLiteral("UNTIL"), DayText(until)},
              {QStringLiteral("NOW"), NowText()}},
             error))
        return false;
    // The document as issued, in the same transaction: a number never exists without it.
    InvoiceDocument document;
    // Has to come after the update: the builder gets only the offer's id, so the number and both
    // dates must already be in the row to appear in the document.
    if (!DocumentBuilder::BuildOffer(offerId, &document, error))
        return false;
    if (!Run(db, QStringLiteral("UPDATE DATA_OFFER SET OFFER_DOCUMENT = :TEXT WHERE OFFER_ID = :ID"),
             {{QStringLiteral("ID"), offerId}, {QStringLiteral("TEXT"), QString::fromUtf8(document.Serialize())}},
             error) ||
        !savepoint.Release(error))
        return false;
    // Handed out after the release only, so the caller never sees a number that was not kept.
    if (number)
        *number = *next;
    return true;
}

// Marks the offer as accepted, creates an invoice for its customer, copies the lines into it and
// links the two. The caller gets the invoice's id only when all of this has been released.
bool Accept(const QString& offerId, QString* invoiceId, QString* error) {
    sqlite3* db = Db();
    TSavepoint savepoint(db, "offer_accept");
    if (!savepoint.Begun())
        return Refuse(error, savepoint.Error());
    // The stored state is asked here, not the derived one. An offer past its last day is still
    // stored as 'OPEN' and can therefore be accepted.
    const Stored stored = StoredOffer(db, offerId);
    if (!stored.found)
        return Refuse(error, Texts::tr("Das Angebot wurde nicht gefunden: %1").arg(offerId));
    if (stored.number.isEmpty())
        return Refuse(error, Texts::tr("Das Angebot ist noch ein Entwurf; stellen Sie es zuerst aus."));
    // Either sign is enough: the state, or an invoice already linked to the offer.
    if (stored.state == QLatin1String("ACCEPTED") || !stored.invoiceId.isEmpty())
        return Refuse(
            error,
            Texts::tr("Das Angebot %1 wurde bereits angenommen und in eine Rechnung übernommen.").arg(stored.number));
    if (stored.state == QLatin1String("DECLINED"))
        return Refuse(error, Texts::tr("Das Angebot %1 wurde abgelehnt.").arg(stored.number));
    // Read before the state changes; the customer, cost centre, number and date from it are used
    // for the invoice below.
    const Offer offer = Read(offerId);
    if (offer.customerId.isEmpty())
        return Refuse(error, Texts::tr("Das Angebot hat keinen Kunden."));
    // The once-only step first: a second process that got here at the same time changes no row.
    if (!Run(db,
             QStringLiteral("UPDATE DATA_OFFER SET OFFER_STATE = 'ACCEPTED', OFFER_DATEDECIDED = :NOW WHERE OFFER_ID = "
                            ":ID AND OFFER_STATE = 'OPEN' AND INVOICE_ID IS NULL"),
             {{QStringLiteral("ID"), offerId}, {QStringLiteral("NOW"), NowText()}}, error))
        return false;
    // No changed row means that the condition of the update no longer held, so the offer was
    // decided or linked elsewhere after the check above.
    if (ChangedRows(db) != 1)
        return Refuse(error, Texts::tr("Das Angebot %1 wurde bereits angenommen.").arg(stored.number));
    TInvoice invoice(nullptr, offer.customerId, QString());
    RowSet& rows = invoice.ClientDataSet();
    // Set before ExecuteSave so that they are saved with the new invoice: the offer's cost centre,
    // and a description that names the offer's number and date.
    rows.SetValue(USER_COSTCENTER::COSTCENTER_ID, offer.costcenterId);
    rows.SetValue(
        DATA_INVOICE::INVOICE_DESCRIPTION,
        Texts::tr("Zum Angebot %1 vom %2").arg(offer.number, offer.date.toString(QStringLiteral("dd.MM.yyyy"))));
    if (!invoice.ExecuteSave())
        return Refuse(error, Texts::tr("Die Rechnung zum Angebot wurde nicht gespeichert."));
    // The invoice must be saved first, because each effort carries its id. The link in the offer
    // is written last; ListSql uses it to show the invoice's number.
    if (!DocumentLines::ToEfforts(db, "OFFER_ID", offerId, invoice.InvoiceId(), offer.customerId, error) ||
        !Run(db, QStringLiteral("UPDATE DATA_OFFER SET INVOICE_ID = :INVOICE WHERE OFFER_ID = :ID"),
             {{QStringLiteral("ID"), offerId}, {QStringLiteral("INVOICE"), invoice.InvoiceId()}}, error) ||
        !savepoint.Release(error))
        return false;
    if (invoiceId)
        *invoiceId = invoice.InvoiceId();
    return true;
}

// The number is checked separately because a draft is stored as 'OPEN' too and would pass the
// state check. An expired offer can still be declined, since expiry is not stored.
bool Decline(const QString& offerId, QString* error) {
    sqlite3* db = Db();
    TSavepoint savepoint(db, "offer_decline");
    const Stored stored = StoredOffer(db, offerId);
    if (!stored.found)
        return Refuse(error, Texts::tr("Das Angebot wurde nicht gefunden: %1").arg(offerId));
    if (stored.number.isEmpty())
        return Refuse(error, Texts::tr("Das Angebot ist noch ein Entwurf; stellen Sie es zuerst aus."));
    if (stored.state != QLatin1String("OPEN"))
        return Refuse(error, Texts::tr("Das Angebot %1 ist bereits entschieden.").arg(stored.number));
    if (!Run(db,
             QStringLiteral("UPDATE DATA_OFFER SET OFFER_STATE = 'DECLINED', OFFER_DATEDECIDED = :NOW WHERE OFFER_ID = "
                            ":ID AND OFFER_STATE = 'OPEN'"),
             {{QStringLiteral("ID"), offerId}, {QStringLiteral("NOW"), NowText()}}, error))
        return false;
    return savepoint.Release(error);
}

// An issued offer is refused, so its number stays in the table, where the check for repeated
// numbers in Issue finds it.
bool Remove(const QString& offerId, QString* error) {
    sqlite3* db = Db();
    TSavepoint savepoint(db, "offer_remove");
    if (!DraftOnly(db, offerId, error) || !Run(db, QStringLiteral("DELETE FROM DATA_OFFER WHERE OFFER_ID = :ID"),
                                               {{QStringLiteral("ID"), offerId}}, error))
        return false;
    return savepoint.Release(error);
}

// An issued offer is read from the text Issue froze, so later changes to the customer or the
// company do not alter it. A draft has no such text, and its document is built anew from the
// current data on each call.
bool Document(const QString& offerId, InvoiceDocument* document, QString* error) {
    const QVariant frozen =
        QueryValue(Db(), QStringLiteral("SELECT OFFER_DOCUMENT FROM DATA_OFFER WHERE OFFER_ID = :ID"),
                   {{QStringLiteral("ID"), offerId}});
    if (!frozen.isNull() && !frozen.toString().isEmpty())
        return InvoiceDocument::Parse(frozen.toString().toUtf8(), document, error);
    return DocumentBuilder::BuildOffer(offerId, document, error);
}

// An unknown id gives a default Offer, not an error, so callers have to look at its members, as
// Issue and Accept do with the customer. The state is judged by today's date.
Offer Read(const QString& offerId) {
    const std::vector<QStringList> rows =
        QueryRows(Db(), QLatin1String(ListSql) + "WHERE O.OFFER_ID = :ID", {{QStringLiteral("ID"), offerId}});
    return rows.empty() ? Offer() : OfferOf(rows.front(), Now().date());
}

// An empty customer id means all customers, and an empty list of states means all states. The
// states are filtered here and not in the SQL, because draft and expired are derived in StateOf
// and are not stored.
std::vector<Offer> List(const QString& customerId, const std::vector<State>& states) {
    QString sql = QLatin1String(ListSql);
    QMap<QString, QVariant> parameters;
    if (!customerId.isEmpty()) {
        sql += QLatin1String("WHERE O.CUSTOMER_ID = :CUSTOMER\n");
        parameters.insert(QStringLiteral("CUSTOMER"), customerId);
    }
    // The newest date comes first. Within a day, offers without a number follow the numbered ones,
    // because SQLite sorts NULL last in descending order; ROWID then puts the latest entry first.
    sql += QLatin1String("ORDER BY O.OFFER_DATE DESC, O.OFFER_NUMBER DESC, O.ROWID DESC");
    // Taken once, so that all rows of a list are judged by the same day even if midnight passes
    // meanwhile.
    const QDate today = Now().date();
    std::vector<Offer> offers;
    for (const QStringList& row : QueryRows(Db(), sql, parameters)) {
        Offer offer = OfferOf(row, today);
        if (states.empty() || std::find(states.begin(), states.end(), offer.state) != states.end())
            offers.push_back(std::move(offer));
    }
    return offers;
}

// The unit is shown by its abbreviation, else by its name, else as an empty text; NULLIF makes an
// empty abbreviation count as missing. The language belongs to the join condition, so a line
// without a unit, or without a name in that language, stays in the list.
std::vector<QStringList> Lines(const QString& offerId) {
    return QueryRows(
        Db(),
        QStringLiteral("SELECT L.LINE_ID, L.LINE_ACRONYM, L.LINE_QUANTITY, COALESCE(NULLIF(N.UNITNAME_ABBREVIATION, "
                       "''), N.UNITNAME_ACRONYM, ''), L.LINE_PRICE_NET, L.TAXRATE_VALUE, L.LINE_TOTAL_NET\n"
                       "FROM DATA_LINE AS L\n"
                       "LEFT JOIN SYSTEM_UNITNAME AS N ON N.UNIT_ID = L.UNIT_ID AND N.LANGUAGE_CODE = :LANGUAGE\n"
                       "WHERE L.OFFER_ID = :ID ORDER BY L.LINE_POSITION, L.ROWID"),
        {{QStringLiteral("ID"), offerId},
         {QStringLiteral("LANGUAGE"), TSettingSystem::GetInstance().GetLanguageCode()}});
}

} // namespace Offers

namespace DocumentLines {

namespace {
// The amount columns both tables share, without their prefix.
const char* const Shared[] = {
    "ACRONYM",        "DESCRIPTION", "DESCRIPTION_VISIBILITY", "QUANTITY",     "PRICE_NET",      "PRICE_GROSS",
    "PRICE_TAX",      "TOTAL_NET",   "TOTAL_GROSS_AS",         "TOTAL_TAX_AS", "TOTAL_GROSS_PS", "TOTAL_TAX_PS",
    "TOTAL_CALC_TYPE"};

// Lists the shared columns in the same order for either prefix. The copy statements match columns
// by position, so LINE_QUANTITY lands in EFFORT_QUANTITY only because both lists come from here.
QString Columns(const char* prefix) {
    QStringList names;
    for (const char* name : Shared)
        names << QLatin1String(prefix) + QLatin1Char('_') + QLatin1String(name);
    return names.join(QStringLiteral(", "));
}
} // namespace

// Copies the lines of one owner into efforts of the invoice. The column name becomes part of the
// SQL text, since a name cannot be bound as a parameter; it must be a fixed name from the code,
// such as "OFFER_ID". On the first failure it stops and leaves the efforts already inserted to the
// caller's savepoint.
bool ToEfforts(sqlite3* db, const char* ownerColumn, const QString& ownerId, const QString& invoiceId,
               const QString& customerId, QString* error) {
    const QString owner = QLatin1String(ownerColumn);
    // Only the ids are fetched; the values are copied inside the database. The order matters
    // because the efforts get no position: FromEfforts later reads them by ROWID, the order of
    // insertion.
    const std::vector<QStringList> lines = QueryRows(
        db, QStringLiteral("SELECT LINE_ID FROM DATA_LINE WHERE %1 = :OWNER ORDER BY LINE_POSITION, ROWID").arg(owner),
        {{QStringLiteral("OWNER"), ownerId}});
    const QString sql = QStringLiteral("INSERT INTO DATA_EFFORT (EFFORT_ID, %1, TAXRATE_VALUE, UNIT_ID, ARTICLE_ID, "
                                       "CUSTOMER_ID, INVOICE_ID, EFFORT_DATECREATED) SELECT :ID, %2, TAXRATE_VALUE, "
                                       "UNIT_ID, ARTICLE_ID, :CUSTOMER, :INVOICE, :NOW FROM DATA_LINE WHERE LINE_ID = "
                                       ":LINE")
                            .arg(Columns("EFFORT"), Columns("LINE"));
    // Taken once, so all efforts of one copy carry the same creation time.
    const QString now = NowText();
    for (const QStringList& line : lines)
        if (!ExecuteBatch(db, sql,
                          {{QStringLiteral("ID"), NewGuid()},
                           {QStringLiteral("CUSTOMER"), customerId},
                           {QStringLiteral("INVOICE"), invoiceId},
                           {QStringLiteral("NOW"), now},
                           {QStringLiteral("LINE"), line.value(0)}},
                          error))
            return false;
    return true;
}

// The way back: copies the efforts of an invoice into lines of the given owner, one insert per
// effort because each line needs a new id. As in ToEfforts, the owner's column name is placed in
// the SQL text, and a failure leaves the earlier lines to the caller.
bool FromEfforts(sqlite3* db, const QString& invoiceId, const char* ownerColumn, const QString& ownerId,
                 QString* error) {
    const QString sql =
        QStringLiteral("INSERT INTO DATA_LINE (LINE_ID, LINE_POSITION, %1, TAXRATE_VALUE, UNIT_ID, ARTICLE_ID, %3) "
                       "SELECT :ID, :POSITION, %2, TAXRATE_VALUE, UNIT_ID, ARTICLE_ID, :OWNER FROM DATA_EFFORT WHERE "
                       "EFFORT_ID = :EFFORT")
            .arg(Columns("LINE"), Columns("EFFORT"), QLatin1String(ownerColumn));
    // Raised before use, so the first effort becomes position 1. Counting starts there whether or
    // not the owner already has lines.
    int position = 0;
    for (const QStringList& effort :
         QueryRows(db, QStringLiteral("SELECT EFFORT_ID FROM DATA_EFFORT WHERE INVOICE_ID = :INVOICE ORDER BY ROWID"),
                   {{QStringLiteral("INVOICE"), invoiceId}}))
        if (!ExecuteBatch(db, sql,
                          {{QStringLiteral("ID"), NewGuid()},
                           {QStringLiteral("POSITION"), ++position},
                           {QStringLiteral("OWNER"), ownerId},
                           {QStringLiteral("EFFORT"), effort.value(0)}},
                          error))
            return false;
    return true;
}

} // namespace DocumentLines
