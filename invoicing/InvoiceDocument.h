#pragma once

#include "core/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// Everything an invoice document states, computed once: what the printout, the preview, the PDF,
// the e-invoices and the reminders show. A concluded invoice's document is frozen at conclusion
// (FrozenDocuments) and read back from then on; a draft's is built live (DocumentBuilder).
//
// Money is Currency throughout. Lines, breakdown and totals follow one cent rule, stated in
// AddUp: each line's net and tax are rounded to cents (halves away from zero), the line's gross
// is their sum, and every total is the sum of those cents. So the printed lines add up to the
// printed totals and every format carries the same figures.
struct InvoiceDocument {
    // The version of the serialized form; a document is read back only in a version this program knows.
    // Version 2 added the buyer reference and the tax treatments beyond the first three; a version 1
    // document reads as one without them.
    static constexpr int FormatVersion = 3;

    enum class Kind { Invoice, CreditNote, Offer, Reminder };
    // How the invoice is taxed (its tax treatment): every line at its own rate, or all of them
    // without tax for the reason the treatment names. New values go at the end: stored documents
    // name them.
    enum class Taxation { Rates, SmallBusiness, TaxfreeDelivery, ReverseCharge, Export, NotTaxable };
    // The VAT categories (EN 16931 BT-118/BT-151) the taxation leads to.
    enum class Category { Standard, Zero, Exempt, IntraCommunity, ReverseCharge, Export, NotTaxable };

    struct Party {
        QString name, street, addition, zip, city;
        QString country;     // ISO 3166-1 alpha-2, upper case
        QString countryName; // German, as printed
        QString vatId;       // without blanks, upper case
        QString taxNumber, legalForm, principalOffice, registerCourt, registerNumber;
        QString contactName, phone, email, website;
        QString identifier; // the buyer's customer number
        friend bool operator==(const Party&, const Party&) = default;
    };

    struct Account {
        QString bankName, iban, bic, owner;
        friend bool operator==(const Account&, const Account&) = default;
    };

    struct Line {
        int position = 0;
        QString name, description;
        bool descriptionPrinted = true;
        Currency quantity;                    // two places
        QString unitCode;                     // UN/ECE Recommendation 20 (HUR, H87, C62 …)
        QString unitName;                     // as printed: "h", "Stk."
        Currency unitNet, unitTax, unitGross; // as stored, four places
        Currency rate;                        // percent; 0 for an exempt taxation
        Category category = Category::Standard;
        int calculationType = 0; // 0: tax per unit, 1: tax on the line total
        // Whole cents: gross = net + tax.
        Currency net, tax, gross;
        friend bool operator==(const Line&, const Line&) = default;
    };

    struct VatGroup {
        Category category = Category::Standard;
        Currency rate;
        Currency base, tax; // whole cents: the sums of the group's line cents
        QString exemptionReason, exemptionCode;
        friend bool operator==(const VatGroup&, const VatGroup&) = default;
    };

    // What the print master of the document says and prints.
    struct Master {
        QString id; // INVOICE, ANNULATION, OFFER, REMINDER_1..3
        QString caption, header, footer;
        bool printDate = true, printPeriod = true, printAnnulation = true, printRespite = true, printTaxfree = true;
        friend bool operator==(const Master&, const Master&) = default;
    };

    // The layout as it stood when the document was made.
    struct Layout {
        bool linePricesNet = true;
        bool barcode = false, paymentCode = false, respite = false;
        QString companyBlock, contactBlock, senderLine, customerAddress;
        QStringList footerColumns;
        QString logoPath, backgroundPath;
        bool logoStretch = false, backgroundStretch = true;
        QString settledText, taxfreeText, smallBusinessText;
        // The user's wording of the printed labels ("Summe Netto", "Rechnungsdatum: %s" …) by label key.
        QStringList labelKeys, labelTexts;
        friend bool operator==(const Layout&, const Layout&) = default;
    };

    Kind kind = Kind::Invoice;
    int reminderLevel = 0; // 1 to 3 for a reminder
    QDate reminderDate;    // the day the reminder is made
    QString invoiceId;
    QString number; // empty for a draft
    QDate issueDate;
    QDate createdDate;            // the invoice's creation day
    QString servicePeriod;        // the period text as entered
    QDate serviceFrom, serviceTo; // serviceTo stays invalid for a single service date
    QDate dueDate;
    QDate validUntil; // an offer: the last day it may be accepted
    int paymentDays = 0;
    // Skonto: this percentage off when paid within discountDays of the issue date (0: none).
    int discountDays = 0;
    Currency discountPercent;
    QDate DiscountDate() const { return discountDays > 0 ? issueDate.addDays(discountDays) : QDate(); }
    // The amount off, in cents.
    Currency DiscountAmount() const;
    // The Skonto of a payable amount at a percentage, in cents (0 when none).
    static Currency DiscountOf(Currency payable, Currency percent);
    bool settled = false;
    QString currency = QStringLiteral("EUR");
    QString currencySymbol;
    Taxation taxation = Taxation::Rates;
    QString exemptionText;
    Party seller, buyer;
    QString sellerPersonName, sellerPersonEmail; // who issued it
    Account account;
    QString orderReference, orderDescription;
    QString buyerReference;  // the buyer's own reference, a German public buyer's Leitweg-ID
    QString precedingNumber; // a credit note: the invoice it cancels
    QDate precedingDate;
    std::vector<Line> lines;
    std::vector<VatGroup> vat;
    Currency totalNet, totalTax, totalGross, payable;
    Master master;
    Layout layout;

    // A reminder's own figures, read when it is made from the reminders and payments recorded;
    // never serialized, so never part of the frozen invoice.
    struct Dunned {
        Currency paid, fees, interest, flatFees;
        QString law; // of the default interest and the flat fee
        Currency Owed(Currency payable) const;
        friend bool operator==(const Dunned&, const Dunned&) = default;
    };
    Dunned dunned;

    bool IsCreditNote() const { return kind == Kind::CreditNote; }
    // The label text the layout kept, else the initial one; "%s" takes the argument.
    QString Label(const QString& key, const QString& initial, const QString& argument = {}) const;

    // Fills in each line's cents and category, the VAT breakdown and the totals from the lines'
    // stored amounts. False with a German message when a sum leaves the range of Currency.
    bool AddUp(QString* error);

    // The serialized form (compact JSON, UTF-8) and back. Parse fails, with the reason, on any
    // text that is not a document of a known format version.
    QByteArray Serialize() const;
    static bool Parse(const QByteArray& text, InvoiceDocument* document, QString* error);

    friend bool operator==(const InvoiceDocument&, const InvoiceDocument&) = default;
};

namespace InvoiceDocuments {
// Ten-thousandths to whole cents, halves away from zero: the one cent rule of every document.
Currency Cents(Currency amount);
// "S", "Z", "E", "K", "AE", "G", "O".
QString CategoryCode(InvoiceDocument::Category category);
// The category of a line: small business E, intra-community supply K, reverse charge AE, export G,
// not taxable O, else S at a rate above zero and Z at zero.
InvoiceDocument::Category CategoryOf(InvoiceDocument::Taxation taxation, Currency rate);
// Decimal text of an amount with the given places (2 or 4), halves away from zero: "1234.50".
QString Decimal(Currency amount, int places);
// "invoice", "creditnote", "offer", "reminder".
QString KindName(InvoiceDocument::Kind kind);
} // namespace InvoiceDocuments
