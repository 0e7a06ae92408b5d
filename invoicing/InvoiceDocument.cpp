#include "invoicing/InvoiceDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(InvoiceDocument)
};

using Doc = InvoiceDocument;

const char* const KindNames[] = {"invoice", "creditnote", "offer", "reminder"};
const char* const TaxationNames[] = {"rates",         "smallbusiness", "taxfreedelivery",
                                     "reversecharge", "export",        "nottaxable"};

template <std::size_t N> QString NameOf(const char* const (&names)[N], int value) {
    return QString::fromLatin1(names[value >= 0 && value < int(N) ? value : 0]);
}

template <std::size_t N> bool ValueOf(const char* const (&names)[N], const QString& text, int* value) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i])) {
            *value = int(i);
            return true;
        }
    return false;
}

QDate DateFrom(const QJsonValue& value) {
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// Reads the fields of one JSON object, remembering the first that is missing or malformed.
class Reader {
public:
    Reader(const QJsonObject& object, QString* failure)
        : o_(object)
        , failure_(failure) {}
    QString Text(const char* key) const { return o_.value(QLatin1String(key)).toString(); }
    bool Flag(const char* key) const { return o_.value(QLatin1String(key)).toBool(); }
    int Number(const char* key) const { return o_.value(QLatin1String(key)).toInt(); }
    QDate Date(const char* key) const { return DateFrom(o_.value(QLatin1String(key))); }
    QStringList List(const char* key) const {
        QStringList list;
        for (const QJsonValue& v : o_.value(QLatin1String(key)).toArray())
            list << v.toString();
        return list;
    }
    Currency Money(const char* key) const {
        const QJsonValue value = o_.value(QLatin1String(key));
        const auto amount = Currency::FromText(value.toString());
        if (!amount) {
            Fail(key);
            return {};
        }
        return *amount;
    }
    QJsonObject Object(const char* key) const { return o_.value(QLatin1String(key)).toObject(); }
    QJsonArray Array(const char* key) const { return o_.value(QLatin1String(key)).toArray(); }
    void Fail(const char* key) const {
        if (failure_->isEmpty())
            *failure_ = QString::fromLatin1(key);
    }

private:
    QJsonObject o_;
    QString* failure_;
};

Doc::Party PartyFrom(const Reader& r) {
    Doc::Party p;
    p.name = r.Text("name");
    p.street = r.Text("street");
    p.addition = r.Text("addition");
    p.zip = r.Text("zip");
    p.city = r.Text("city");
    p.country = r.Text("country");
    p.countryName = r.Text("countryName");
    p.vatId = r.Text("vatId");
    p.taxNumber = r.Text("taxNumber");
    p.legalForm = r.Text("legalForm");
    p.principalOffice = r.Text("principalOffice");
    p.registerCourt = r.Text("registerCourt");
    p.registerNumber = r.Text("registerNumber");
    p.contactName = r.Text("contactName");
    p.phone = r.Text("phone");
    p.email = r.Text("email");
    p.website = r.Text("website");
    p.identifier = r.Text("identifier");
    return p;
}

} // namespace

namespace InvoiceDocuments {

Currency Cents(Currency amount) {
    return amount.RoundedToCents();
}

QString CategoryCode(Doc::Category category) {
    switch (category) {
    case Doc::Category::Standard:
        return QStringLiteral("S");
    case Doc::Category::Zero:
        return QStringLiteral("Z");
    case Doc::Category::Exempt:
        return QStringLiteral("E");
    case Doc::Category::IntraCommunity:
        return QStringLiteral("K");
    case Doc::Category::ReverseCharge:
        return QStringLiteral("AE");
    case Doc::Category::Export:
        return QStringLiteral("G");
    case Doc::Category::NotTaxable:
        return QStringLiteral("O");
    }
    return QStringLiteral("S");
}

Doc::Category CategoryOf(Doc::Taxation taxation, Currency rate) {
    switch (taxation) {
    case Doc::Taxation::SmallBusiness:
        return Doc::Category::Exempt;
    case Doc::Taxation::TaxfreeDelivery:
        return Doc::Category::IntraCommunity;
    case Doc::Taxation::ReverseCharge:
        return Doc::Category::ReverseCharge;
    case Doc::Taxation::Export:
        return Doc::Category::Export;
    case Doc::Taxation::NotTaxable:
        return Doc::Category::NotTaxable;
    case Doc::Taxation::Rates:
        break;
    }
    return rate > Currency() ? Doc::Category::Standard : Doc::Category::Zero;
}

QString ExemptionCode(Doc::Category category) {
    switch (category) {
    case Doc::Category::IntraCommunity:
        return QStringLiteral("VATEX-EU-IC");
    case Doc::Category::ReverseCharge:
        return QStringLiteral("VATEX-EU-AE");
    case Doc::Category::Export:
        return QStringLiteral("VATEX-EU-G");
    case Doc::Category::NotTaxable:
        return QStringLiteral("VATEX-EU-O");
    default:
        return {};
    }
}

QString Decimal(Currency amount, int places) {
    const Currency shown = places == 2 ? Cents(amount) : amount;
    QString text = shown.Text(); // four places
    if (places == 2)
        text.chop(2);
    return text;
}

QString KindName(Doc::Kind kind) {
    return NameOf(KindNames, int(kind));
}

} // namespace InvoiceDocuments

Currency InvoiceDocument::DiscountOf(Currency payable, Currency percent) {
    if (percent <= Currency())
        return {};
    return payable.TimesOverToCents(percent, Currency::FromTenThousandths(100 * Currency::Unit)).value_or(Currency());
}

Currency InvoiceDocument::DiscountAmount() const {
    return discountDays > 0 ? DiscountOf(payable, discountPercent) : Currency();
}

Currency InvoiceDocument::Dunned::Owed(Currency payable) const {
    Currency owed = payable;
    for (Currency charge : {fees, interest, flatFees})
        owed = owed.Plus(charge).value_or(owed);
    return owed.Minus(paid).value_or(owed);
}

QString InvoiceDocument::Label(const QString& key, const QString& initial, const QString& argument) const {
    const qsizetype at = layout.labelKeys.indexOf(key);
    QString text = at >= 0 ? layout.labelTexts.value(at) : QString();
    if (text.isEmpty())
        text = initial;
    if (text.contains(QStringLiteral("%s")))
        text.replace(QStringLiteral("%s"), argument);
    return text;
}

bool InvoiceDocument::AddUp(QString* error) {
    const auto overflow = [error] {
        if (error)
            *error = Texts::tr("Die Summe der Rechnung liegt außerhalb des darstellbaren Bereichs; bitte teilen Sie "
                               "die Leistungen auf mehrere Rechnungen auf.");
        return false;
    };
    using InvoiceDocuments::Cents;
    std::map<std::pair<int, qint64>, VatGroup> groups;
    Currency net, tax;
    for (Line& line : lines) {
        if (taxation != Taxation::Rates) {
            line.rate = Currency();
            line.tax = Currency();
        }
        line.category = InvoiceDocuments::CategoryOf(taxation, line.rate);
        line.net = Cents(line.net);
        line.tax = Cents(line.tax);
        const auto gross = line.net.Plus(line.tax);
        if (!gross)
            return overflow();
        line.gross = *gross;
        VatGroup& group = groups[{int(line.category), line.rate.TenThousandths()}];
        group.category = line.category;
        group.rate = line.rate;
        const auto base = group.base.Plus(line.net);
        const auto groupTax = group.tax.Plus(line.tax);
        const auto sumNet = net.Plus(line.net);
        const auto sumTax = tax.Plus(line.tax);
        if (!base || !groupTax || !sumNet || !sumTax)
            return overflow();
        group.base = *base;
        group.tax = *groupTax;
        net = *sumNet;
        tax = *sumTax;
    }
    vat.clear();
    for (auto& [key, group] : groups) {
        // A zero rate at home is no exemption and names no reason.
        if (group.category != Category::Standard && group.category != Category::Zero)
            group.exemptionReason = exemptionText;
        group.exemptionCode = InvoiceDocuments::ExemptionCode(group.category);
        vat.push_back(group);
    }
    const auto gross = net.Plus(tax);
    if (!gross)
        return overflow();
    totalNet = net;
    totalTax = tax;
    totalGross = *gross;
    payable = totalGross;
    return true;
}

namespace {
// Compact JSON written member by member in a fixed order, so that a document always serializes to
// the same bytes; QJsonDocument reads it back.
class JsonWriter {
public:
    explicit JsonWriter(QByteArray* out)
        : out_(*out) {}
    JsonWriter& Open() { return Punctuate('{'); }
    JsonWriter& Close() {
        out_ += '}';
        first_ = false;
        return *this;
    }
    JsonWriter& OpenArray(const char* key) { return Key(key).Begin('['); }
    JsonWriter& CloseArray() {
        out_ += ']';
        first_ = false;
        return *this;
    }
    JsonWriter& Object(const char* key) { return Key(key).Begin('{'); }
    JsonWriter& Element() { return Punctuate('{'); }
    JsonWriter& Text(const char* key, const QString& value) {
        Key(key);
        Quoted(value);
        return *this;
    }
    JsonWriter& Money(const char* key, Currency value) { return Text(key, value.Text()); }
    JsonWriter& Day(const char* key, const QDate& value) {
        return Text(key, value.isValid() ? value.toString(Qt::ISODate) : QString());
    }
    JsonWriter& Number(const char* key, int value) {
        Key(key);
        out_ += QByteArray::number(value);
        return *this;
    }
    JsonWriter& Flag(const char* key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    JsonWriter& List(const char* key, const QStringList& values) {
        OpenArray(key);
        for (const QString& value : values) {
            Separate();
            Quoted(value);
        }
        return CloseArray();
    }

private:
    // A value that opens an object or array: after a separator where one is due.
    JsonWriter& Punctuate(char c) {
        Separate();
        return Begin(c);
    }
    JsonWriter& Begin(char c) {
        out_ += c;
        first_ = true;
        return *this;
    }
    void Separate() {
        if (!first_)
            out_ += ',';
        first_ = false;
    }
    JsonWriter& Key(const char* key) {
        Separate();
        out_ += '"';
        out_ += key;
        out_ += "\":";
        return *this;
    }
    void Quoted(const QString& value) {
        out_ += '"';
        // Most texts are plain ASCII without anything to escape: copied as they are.
        if (std::all_of(value.cbegin(), value.cend(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != QLatin1Char('"') && c != QLatin1Char('\\');
            })) {
            const qsizetype at = out_.size();
            out_.resize(at + value.size());
            std::transform(value.cbegin(), value.cend(), out_.data() + at,
                           [](QChar c) { return static_cast<char>(c.unicode()); });
            out_ += '"';
            return;
        }
        for (const char c : value.toUtf8()) {
            switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out_ += QByteArray("\\u00") +
                            QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
                else
                    out_ += c;
            }
        }
        out_ += '"';
    }

    QByteArray& out_;
    bool first_ = true;
};

void WriteParty(JsonWriter& w, const char* key, const InvoiceDocument::Party& p) {
    w.Object(key)
        .Text("name", p.name)
        .Text("street", p.street)
        .Text("addition", p.addition)
        .Text("zip", p.zip)
        .Text("city", p.city)
        .Text("country", p.country)
        .Text("countryName", p.countryName)
        .Text("vatId", p.vatId)
        .Text("taxNumber", p.taxNumber)
        .Text("legalForm", p.legalForm)
        .Text("principalOffice", p.principalOffice)
        .Text("registerCourt", p.registerCourt)
        .Text("registerNumber", p.registerNumber)
        .Text("contactName", p.contactName)
        .Text("phone", p.phone)
        .Text("email", p.email)
        .Text("website", p.website)
        .Text("identifier", p.identifier)
        .Close();
}
} // namespace

QByteArray InvoiceDocument::Serialize() const {
    QByteArray out;
    out.reserve(4096 + int(lines.size()) * 512);
    JsonWriter w(&out);
    w.Open()
        .Number("format", FormatVersion)
        .Text("kind", InvoiceDocuments::KindName(kind))
        .Number("reminderLevel", reminderLevel)
        .Day("reminderDate", reminderDate)
        .Text("invoiceId", invoiceId)
        .Text("number", number)
        .Day("issueDate", issueDate)
        .Day("createdDate", createdDate)
        .Text("servicePeriod", servicePeriod)
        .Day("serviceFrom", serviceFrom)
        .Day("serviceTo", serviceTo)
        .Day("dueDate", dueDate)
        .Number("paymentDays", paymentDays)
        .Number("discountDays", discountDays)
        .Money("discountPercent", discountPercent)
        .Flag("settled", settled)
        .Text("currency", currency)
        .Text("currencySymbol", currencySymbol)
        .Text("taxation", NameOf(TaxationNames, int(taxation)))
        .Text("exemptionText", exemptionText);
    // Only an offer has a validity; invoices keep the form they always had.
    if (kind == Kind::Offer)
        w.Day("validUntil", validUntil);
    WriteParty(w, "seller", seller);
    WriteParty(w, "buyer", buyer);
    w.Text("sellerPersonName", sellerPersonName)
        .Text("sellerPersonEmail", sellerPersonEmail)
        .Object("account")
        .Text("bankName", account.bankName)
        .Text("iban", account.iban)
        .Text("bic", account.bic)
        .Text("owner", account.owner)
        .Close()
        .Text("orderReference", orderReference)
        .Text("buyerReference", buyerReference)
        .Text("orderDescription", orderDescription)
        .Text("precedingNumber", precedingNumber)
        .Day("precedingDate", precedingDate)
        .OpenArray("lines");
    for (const Line& l : lines)
        w.Element()
            .Number("position", l.position)
            .Text("name", l.name)
            .Text("description", l.description)
            .Flag("descriptionPrinted", l.descriptionPrinted)
            .Money("quantity", l.quantity)
            .Text("unitCode", l.unitCode)
            .Text("unitName", l.unitName)
            .Money("unitNet", l.unitNet)
            .Money("unitTax", l.unitTax)
            .Money("unitGross", l.unitGross)
            .Money("rate", l.rate)
            .Text("category", InvoiceDocuments::CategoryCode(l.category))
            .Number("calculationType", l.calculationType)
            .Money("net", l.net)
            .Money("tax", l.tax)
            .Money("gross", l.gross)
            .Close();
    w.CloseArray().OpenArray("vat");
    for (const VatGroup& v : vat)
        w.Element()
            .Text("category", InvoiceDocuments::CategoryCode(v.category))
            .Money("rate", v.rate)
            .Money("base", v.base)
            .Money("tax", v.tax)
            .Text("exemptionReason", v.exemptionReason)
            .Text("exemptionCode", v.exemptionCode)
            .Close();
    w.CloseArray()
        .Money("totalNet", totalNet)
        .Money("totalTax", totalTax)
        .Money("totalGross", totalGross)
        .Money("payable", payable)
        .Object("master")
        .Text("id", master.id)
        .Text("caption", master.caption)
        .Text("header", master.header)
        .Text("footer", master.footer)
        .Flag("printDate", master.printDate)
        .Flag("printPeriod", master.printPeriod)
        .Flag("printAnnulation", master.printAnnulation)
        .Flag("printRespite", master.printRespite)
        .Flag("printTaxfree", master.printTaxfree)
        .Close();
    const Layout& y = layout;
    w.Object("layout")
        .Flag("linePricesNet", y.linePricesNet)
        .Flag("barcode", y.barcode)
        .Flag("paymentCode", y.paymentCode)
        .Flag("respite", y.respite)
        .Text("companyBlock", y.companyBlock)
        .Text("contactBlock", y.contactBlock)
        .Text("senderLine", y.senderLine)
        .Text("customerAddress", y.customerAddress)
        .List("footerColumns", y.footerColumns)
        .Text("logoPath", y.logoPath)
        .Text("backgroundPath", y.backgroundPath)
        .Flag("logoStretch", y.logoStretch)
        .Flag("backgroundStretch", y.backgroundStretch)
        .Text("settledText", y.settledText)
        .Text("taxfreeText", y.taxfreeText)
        .Text("smallBusinessText", y.smallBusinessText)
        .List("labelKeys", y.labelKeys)
        .List("labelTexts", y.labelTexts)
        .Close()
        .Close();
    return out;
}

bool InvoiceDocument::Parse(const QByteArray& text, InvoiceDocument* document, QString* error) {
    const auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(text, &parseError);
    if (json.isNull() || !json.isObject())
        return refuse(Texts::tr("Der gespeicherte Rechnungsbeleg ist beschädigt: %1").arg(parseError.errorString()));
    QString failure;
    const Reader r(json.object(), &failure);
    if (r.Number("format") < 1 || r.Number("format") > FormatVersion)
        return refuse(
            Texts::tr("Der gespeicherte Rechnungsbeleg hat das unbekannte Format %1.").arg(r.Number("format")));
    InvoiceDocument d;
    int value = 0;
    if (!ValueOf(KindNames, r.Text("kind"), &value))
        r.Fail("kind");
    d.kind = Kind(value);
    value = 0;
    if (!ValueOf(TaxationNames, r.Text("taxation"), &value))
        r.Fail("taxation");
    d.taxation = Taxation(value);
    d.reminderLevel = r.Number("reminderLevel");
    d.reminderDate = r.Date("reminderDate");
    d.invoiceId = r.Text("invoiceId");
    d.number = r.Text("number");
    d.issueDate = r.Date("issueDate");
    d.createdDate = r.Date("createdDate");
    d.servicePeriod = r.Text("servicePeriod");
    d.serviceFrom = r.Date("serviceFrom");
    d.serviceTo = r.Date("serviceTo");
    d.dueDate = r.Date("dueDate");
    d.validUntil = r.Date("validUntil");
    d.paymentDays = r.Number("paymentDays");
    // Documents before format 3 carry no Skonto.
    d.discountDays = r.Number("discountDays");
    if (d.discountDays > 0)
        d.discountPercent = r.Money("discountPercent");
    d.settled = r.Flag("settled");
    d.currency = r.Text("currency");
    d.currencySymbol = r.Text("currencySymbol");
    d.exemptionText = r.Text("exemptionText");
    d.seller = PartyFrom(Reader(r.Object("seller"), &failure));
    d.buyer = PartyFrom(Reader(r.Object("buyer"), &failure));
    d.sellerPersonName = r.Text("sellerPersonName");
    d.sellerPersonEmail = r.Text("sellerPersonEmail");
    const Reader a(r.Object("account"), &failure);
    d.account = {a.Text("bankName"), a.Text("iban"), a.Text("bic"), a.Text("owner")};
    d.orderReference = r.Text("orderReference");
    d.buyerReference = r.Text("buyerReference");
    d.orderDescription = r.Text("orderDescription");
    d.precedingNumber = r.Text("precedingNumber");
    d.precedingDate = r.Date("precedingDate");
    const auto category = [&failure](const QString& code) {
        for (Category c : {Category::Standard, Category::Zero, Category::Exempt, Category::IntraCommunity,
                           Category::ReverseCharge, Category::Export, Category::NotTaxable})
            if (InvoiceDocuments::CategoryCode(c) == code)
                return c;
        if (failure.isEmpty())
            failure = QStringLiteral("category");
        return Category::Standard;
    };
    for (const QJsonValue& v : r.Array("lines")) {
        const Reader l(v.toObject(), &failure);
        Line line;
        line.position = l.Number("position");
        line.name = l.Text("name");
        line.description = l.Text("description");
        line.descriptionPrinted = l.Flag("descriptionPrinted");
        line.quantity = l.Money("quantity");
        line.unitCode = l.Text("unitCode");
        line.unitName = l.Text("unitName");
        line.unitNet = l.Money("unitNet");
        line.unitTax = l.Money("unitTax");
        line.unitGross = l.Money("unitGross");
        line.rate = l.Money("rate");
        line.category = category(l.Text("category"));
        line.calculationType = l.Number("calculationType");
        line.net = l.Money("net");
        line.tax = l.Money("tax");
        line.gross = l.Money("gross");
        d.lines.push_back(line);
    }
    for (const QJsonValue& v : r.Array("vat")) {
        const Reader g(v.toObject(), &failure);
        VatGroup group;
        group.category = category(g.Text("category"));
        group.rate = g.Money("rate");
        group.base = g.Money("base");
        group.tax = g.Money("tax");
        group.exemptionReason = g.Text("exemptionReason");
        group.exemptionCode = g.Text("exemptionCode");
        d.vat.push_back(group);
    }
    d.totalNet = r.Money("totalNet");
    d.totalTax = r.Money("totalTax");
    d.totalGross = r.Money("totalGross");
    d.payable = r.Money("payable");
    const Reader m(r.Object("master"), &failure);
    d.master = {m.Text("id"),          m.Text("caption"),     m.Text("header"),          m.Text("footer"),
                m.Flag("printDate"),   m.Flag("printPeriod"), m.Flag("printAnnulation"), m.Flag("printRespite"),
                m.Flag("printTaxfree")};
    const Reader y(r.Object("layout"), &failure);
    Layout& layout = d.layout;
    layout.linePricesNet = y.Flag("linePricesNet");
    layout.barcode = y.Flag("barcode");
    layout.paymentCode = y.Flag("paymentCode");
    layout.respite = y.Flag("respite");
    layout.companyBlock = y.Text("companyBlock");
    layout.contactBlock = y.Text("contactBlock");
    layout.senderLine = y.Text("senderLine");
    layout.customerAddress = y.Text("customerAddress");
    layout.footerColumns = y.List("footerColumns");
    layout.logoPath = y.Text("logoPath");
    layout.backgroundPath = y.Text("backgroundPath");
    layout.logoStretch = y.Flag("logoStretch");
    layout.backgroundStretch = y.Flag("backgroundStretch");
    layout.settledText = y.Text("settledText");
    layout.taxfreeText = y.Text("taxfreeText");
    layout.smallBusinessText = y.Text("smallBusinessText");
    layout.labelKeys = y.List("labelKeys");
    layout.labelTexts = y.List("labelTexts");
    if (!failure.isEmpty())
        return refuse(Texts::tr("Der gespeicherte Rechnungsbeleg ist beschädigt: das Feld „%1“ fehlt oder ist "
                                "ungültig.")
                          .arg(failure));
    *document = std::move(d);
    return true;
}
