#include "invoicing/InvoiceDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(InvoiceDocument)
};

using Doc = InvoiceDocument;

const char* const KindNames[] = {"invoice", "creditnote", "offer", "reminder"};
const char* const TaxationNames[] = {"rates", "smallbusiness", "taxfreedelivery"};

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

QString DateText(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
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

QJsonObject PartyJson(const Doc::Party& p) {
    return QJsonObject{{"name", p.name},
                       {"street", p.street},
                       {"addition", p.addition},
                       {"zip", p.zip},
                       {"city", p.city},
                       {"country", p.country},
                       {"countryName", p.countryName},
                       {"vatId", p.vatId},
                       {"taxNumber", p.taxNumber},
                       {"legalForm", p.legalForm},
                       {"principalOffice", p.principalOffice},
                       {"registerCourt", p.registerCourt},
                       {"registerNumber", p.registerNumber},
                       {"contactName", p.contactName},
                       {"phone", p.phone},
                       {"email", p.email},
                       {"website", p.website},
                       {"identifier", p.identifier}};
}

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

QJsonArray ListJson(const QStringList& list) {
    return QJsonArray::fromStringList(list);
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
    }
    return QStringLiteral("S");
}

Doc::Category CategoryOf(Doc::Taxation taxation, Currency rate) {
    if (taxation == Doc::Taxation::SmallBusiness)
        return Doc::Category::Exempt;
    if (taxation == Doc::Taxation::TaxfreeDelivery)
        return Doc::Category::IntraCommunity;
    return rate > Currency() ? Doc::Category::Standard : Doc::Category::Zero;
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
        if (group.category == Category::Exempt || group.category == Category::IntraCommunity)
            group.exemptionReason = exemptionText;
        if (group.category == Category::IntraCommunity)
            group.exemptionCode = QStringLiteral("VATEX-EU-IC");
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

QByteArray InvoiceDocument::Serialize() const {
    QJsonArray lineArray;
    for (const Line& l : lines)
        lineArray.append(QJsonObject{{"position", l.position},
                                     {"name", l.name},
                                     {"description", l.description},
                                     {"descriptionPrinted", l.descriptionPrinted},
                                     {"quantity", l.quantity.Text()},
                                     {"unitCode", l.unitCode},
                                     {"unitName", l.unitName},
                                     {"unitNet", l.unitNet.Text()},
                                     {"unitTax", l.unitTax.Text()},
                                     {"unitGross", l.unitGross.Text()},
                                     {"rate", l.rate.Text()},
                                     {"category", InvoiceDocuments::CategoryCode(l.category)},
                                     {"calculationType", l.calculationType},
                                     {"net", l.net.Text()},
                                     {"tax", l.tax.Text()},
                                     {"gross", l.gross.Text()}});
    QJsonArray vatArray;
    for (const VatGroup& v : vat)
        vatArray.append(QJsonObject{{"category", InvoiceDocuments::CategoryCode(v.category)},
                                    {"rate", v.rate.Text()},
                                    {"base", v.base.Text()},
                                    {"tax", v.tax.Text()},
                                    {"exemptionReason", v.exemptionReason},
                                    {"exemptionCode", v.exemptionCode}});
    const QJsonObject masterObject{{"id", master.id},
                                   {"caption", master.caption},
                                   {"header", master.header},
                                   {"footer", master.footer},
                                   {"printDate", master.printDate},
                                   {"printPeriod", master.printPeriod},
                                   {"printAnnulation", master.printAnnulation},
                                   {"printRespite", master.printRespite},
                                   {"printTaxfree", master.printTaxfree}};
    const Layout& y = layout;
    const QJsonObject layoutObject{{"linePricesNet", y.linePricesNet},
                                   {"barcode", y.barcode},
                                   {"paymentCode", y.paymentCode},
                                   {"respite", y.respite},
                                   {"companyBlock", y.companyBlock},
                                   {"contactBlock", y.contactBlock},
                                   {"senderLine", y.senderLine},
                                   {"customerAddress", y.customerAddress},
                                   {"footerColumns", ListJson(y.footerColumns)},
                                   {"logoPath", y.logoPath},
                                   {"backgroundPath", y.backgroundPath},
                                   {"logoStretch", y.logoStretch},
                                   {"backgroundStretch", y.backgroundStretch},
                                   {"settledText", y.settledText},
                                   {"taxfreeText", y.taxfreeText},
                                   {"smallBusinessText", y.smallBusinessText},
                                   {"labelKeys", ListJson(y.labelKeys)},
                                   {"labelTexts", ListJson(y.labelTexts)}};
    const QJsonObject root{
        {"format", FormatVersion},
        {"kind", InvoiceDocuments::KindName(kind)},
        {"reminderLevel", reminderLevel},
        {"reminderDate", DateText(reminderDate)},
        {"invoiceId", invoiceId},
        {"number", number},
        {"issueDate", DateText(issueDate)},
        {"createdDate", DateText(createdDate)},
        {"servicePeriod", servicePeriod},
        {"serviceFrom", DateText(serviceFrom)},
        {"serviceTo", DateText(serviceTo)},
        {"dueDate", DateText(dueDate)},
        {"paymentDays", paymentDays},
        {"settled", settled},
        {"currency", currency},
        {"currencySymbol", currencySymbol},
        {"taxation", NameOf(TaxationNames, int(taxation))},
        {"exemptionText", exemptionText},
        {"seller", PartyJson(seller)},
        {"buyer", PartyJson(buyer)},
        {"sellerPersonName", sellerPersonName},
        {"sellerPersonEmail", sellerPersonEmail},
        {"account",
         QJsonObject{{"bankName", account.bankName}, {"iban", account.iban}, {"bic", account.bic}, {"owner", account.owner}}},
        {"orderReference", orderReference},
        {"orderDescription", orderDescription},
        {"precedingNumber", precedingNumber},
        {"precedingDate", DateText(precedingDate)},
        {"lines", lineArray},
        {"vat", vatArray},
        {"totalNet", totalNet.Text()},
        {"totalTax", totalTax.Text()},
        {"totalGross", totalGross.Text()},
        {"payable", payable.Text()},
        {"master", masterObject},
        {"layout", layoutObject}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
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
    if (r.Number("format") != FormatVersion)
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
    d.paymentDays = r.Number("paymentDays");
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
    d.orderDescription = r.Text("orderDescription");
    d.precedingNumber = r.Text("precedingNumber");
    d.precedingDate = r.Date("precedingDate");
    const auto category = [&failure](const QString& code) {
        for (Category c : {Category::Standard, Category::Zero, Category::Exempt, Category::IntraCommunity})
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
    d.master = {m.Text("id"),        m.Text("caption"),     m.Text("header"),
                m.Text("footer"),    m.Flag("printDate"),   m.Flag("printPeriod"),
                m.Flag("printAnnulation"), m.Flag("printRespite"), m.Flag("printTaxfree")};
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
