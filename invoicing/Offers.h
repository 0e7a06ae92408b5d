#pragma once

#include "core/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct ArticleValues;
struct InvoiceDocument;
struct sqlite3;

// Offers ("Angebote"): a document of their own with a number range of their own per cost centre
// (USER_OFFERCOUNTER), so that an offer never takes an invoice number. A draft is edited freely;
// issuing numbers it and freezes its document; an issued offer is accepted (it becomes an invoice
// draft with its lines, once) or declined, and counts as expired once its validity has passed.
// Every function works on the program's connection and says why it refused in *error (German).
namespace Offers {

enum class State { Draft, Open, Accepted, Declined, Expired };

// "draft", "open", "accepted", "declined", "expired", and back (false for any other name).
QString StateName(State state);
bool StateFromName(const QString& name, State* state);
// "Entwurf", "Offen", "Angenommen", "Abgelehnt", "Abgelaufen".
QString StateCaption(State state);
// The state of an offer from its stored state, number and validity, on the given day.
State StateOf(const QString& storedState, const QString& number, const QDate& validUntil, const QDate& today);

// A new line: its price is the net or the gross unit price, as priceIsNet says; the other one and
// the totals follow as for an effort.
struct Line {
    QString name, description;
    Currency quantity = Currency::FromTenThousandths(Currency::Unit);
    Currency price, taxRate;
    bool priceIsNet = true;
    QString unitId, articleId;
};

// A line of the article: its name, description, unit, price (as its net or gross price) and tax
// rate, once.
Line LineOf(const ArticleValues& article);

struct Offer {
    QString id, number, name, customerId, customerName, costcenterId, invoiceId, invoiceNumber;
    QString header, footer; // the texts above and below the lines (empty: the offer master's)
    QDate date, validUntil;
    State state = State::Draft;
    Currency net, gross; // of the lines as they stand (an issued offer: as issued)
    int lines = 0;
};

// The days an offer stands when no validity is given.
inline constexpr int DefaultValidityDays = 30;

// A draft for the customer: dated (today unless given), valid until the given day (else
// DefaultValidityDays later), in the cost centre (else the customer's, else the default one).
bool Create(const QString& customerId, const QDate& date, const QDate& validUntil, const QString& costcenterId,
            QString* offerId, QString* error);
// Changes a draft's customer, name, dates and texts; an issued offer stays as it was issued.
bool Update(const Offer& offer, QString* error);
// Adds a line at the end of a draft; the line's identifier in *lineId.
bool AddLine(const QString& offerId, const Line& line, QString* error, QString* lineId = nullptr);
bool RemoveLine(const QString& lineId, QString* error);
// Gives the draft the next number of its cost centre's offer range, dated as it is (today when
// not), and freezes its document: number, counter and document together or not at all.
bool Issue(const QString& offerId, QString* number, QString* error);
// Makes an invoice draft of the offer's customer and cost centre with the offer's lines as
// efforts of exactly their amounts, and records it with the offer, in one transaction. Refused for
// a draft, a declined offer and one accepted already (also by another process at the same time).
// An expired offer may still be accepted: the customer's late yes is the user's call.
bool Accept(const QString& offerId, QString* invoiceId, QString* error);
// Refused unless the offer is issued and open (or expired).
bool Decline(const QString& offerId, QString* error);
// Deletes a draft; an issued offer keeps its number and stays.
bool Remove(const QString& offerId, QString* error);

// The document (the printout makes its PDF): an issued offer's frozen one, a draft's built now.
bool Document(const QString& offerId, InvoiceDocument* document, QString* error);

// One offer, or none (empty id) when it does not exist.
Offer Read(const QString& offerId);
// The offers, newest first, of one customer (empty: all), with one of the states (empty: any).
std::vector<Offer> List(const QString& customerId = QString(), const std::vector<State>& states = {});
// The lines of an offer in their order: identifier, name, quantity, unit name (in the program's
// language), net unit price, tax rate, net total, each as text.
std::vector<QStringList> Lines(const QString& offerId);

} // namespace Offers

// The lines of offers and recurring plans (DATA_LINE) and the efforts of invoices they become or
// come from: the same amount columns, copied as they are.
namespace DocumentLines {
// Makes an effort of the customer on the invoice of each line of the owner ("OFFER_ID" or
// "RECURRING_ID"), in the lines' order; the caller's transaction covers it.
bool ToEfforts(sqlite3* db, const char* ownerColumn, const QString& ownerId, const QString& invoiceId,
               const QString& customerId, QString* error);
// Makes a line of the owner of each effort of the invoice, in the invoice's order.
bool FromEfforts(sqlite3* db, const QString& invoiceId, const char* ownerColumn, const QString& ownerId,
                 QString* error);
} // namespace DocumentLines
