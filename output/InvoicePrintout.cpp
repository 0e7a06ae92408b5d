#include "output/InvoicePrintout.h"

#include "core/BuyerReference.h"
#include "core/Currency.h"
#include "database/Columns.h"
#include "database/TDatabase.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/LayoutSettings.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TPrintout.h"
#include "journal/TJournal.h"
#include "output/FacturXPdf.h"
#include "output/FileNames.h"
#include "output/InvoiceFacts.h"
#include "output/XRechnung.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <deque>
#include <functional>
#include <qrencode.h>
#include <zint.h>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(InvoicePrintout)
};

// The days a reminder gives for paying.
constexpr int ReminderDays = 14;

QString GermanDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A decimal text ("5.5000") as printed: trailing zeros dropped, a decimal comma ("5,5").
QString GermanNumber(QString text) {
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A tax rate as "20%" or "5,5%".
QString Rate(Currency rate) {
    return GermanNumber(rate.Text()) + QLatin1Char('%');
}

// The quantity with its decimals (up to two, trailing zeros dropped, a decimal comma) and its unit:
// quantity times price is the line amount on the paper too.
QString QuantityText(Currency quantity, const QString& unit) {
    const QString text = GermanNumber(InvoiceDocuments::Decimal(quantity, 2));
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

// ---- Layout --------------------------------------------------------------------------------

constexpr double PageWidth = 210.0, PageHeight = 297.0, Margin = 20.0, Usable = 170.0;
constexpr double TitleHeight = 79.0, PageFooterHeight = 32.0;
const QColor Grey(223, 223, 223);

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Millimetres on the device; every position below is in millimetres from the page's corner.
class Canvas {
public:
    Canvas(QPainter& painter, double dotsPerMm)
        : p(painter)
        , dpm_(dotsPerMm) {}
    QRectF R(double x, double y, double w, double h) const { return {x * dpm_, y * dpm_, w * dpm_, h * dpm_}; }
    double Mm(double dots) const { return dots / dpm_; }
    // The height in millimetres that the text needs in that width.
    double Height(const QString& text, const QFont& font, double width, QPaintDevice* device) const {
        if (text.isEmpty())
            return 0;
        const QFontMetricsF metrics(font, device);
        return Mm(
            metrics
                .boundingRect(QRectF(0, 0, width * dpm_, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
                .height());
    }
    void Text(double x, double y, double w, double h, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft | Qt::AlignTop, const QColor& colour = Qt::black) {
        if (text.isEmpty())
            return;
        p.setFont(font);
        p.setPen(colour);
        p.drawText(R(x, y, w, h), flags | Qt::TextWordWrap, text);
    }
    // The text as the lines it wraps into in that width (a line break starts a new line), so that
    // a long text can run on over a page break.
    QStringList Lines(const QString& text, const QFont& font, double width, QPaintDevice* device) const {
        QStringList lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            if (paragraph.trimmed().isEmpty()) {
                lines << QString();
                continue;
            }
            QTextLayout layout(paragraph, font, device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width * dpm_);
                lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        return lines;
    }
    double LineHeight(const QFont& font, QPaintDevice* device) const {
        return Mm(QFontMetricsF(font, device).lineSpacing());
    }
    // One line of text, never wrapped.
    void Line(double x, double y, double w, double h, const QString& text, const QFont& font, int flags) {
        if (text.isEmpty())
            return;
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(R(x, y, w, h), flags | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    void Fill(double x, double y, double w, double h, const QColor& colour) { p.fillRect(R(x, y, w, h), colour); }
    void Rule(double x, double y, double w) {
        p.setPen(QPen(Qt::black, 0.25 * dpm_));
        p.drawLine(QPointF(x * dpm_, y * dpm_), QPointF((x + w) * dpm_, y * dpm_));
    }
    void VerticalRule(double x, double y, double h) {
        p.setPen(QPen(Qt::black, 0.2 * dpm_));
        p.drawLine(QPointF(x * dpm_, y * dpm_), QPointF(x * dpm_, (y + h) * dpm_));
    }

    QPainter& p;

private:
    double dpm_;
};

// Interleaved 2 of 5 of the digits, right-aligned in the box.
void DrawBarcode(Canvas& c, const QString& digits, double right, double top, double height) {
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol)
        return;
    symbol->symbology = BARCODE_C25INTER;
    symbol->show_hrt = 0;
    symbol->height = 50;
    const QByteArray data = digits.toLatin1();
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) < 5 &&
        ZBarcode_Buffer_Vector(symbol, 0) < 5 && symbol->vector && symbol->vector->width > 0) {
        // A module of about 0.33 mm, so that scanners read it from paper.
        const double scale = 0.33;
        const double width = symbol->vector->width * scale;
        const double vertical = height / symbol->vector->height;
        const double left = right - width;
        for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
            c.Fill(left + r->x * scale, top + r->y * vertical, r->width * scale, r->height * vertical, Qt::black);
    }
    ZBarcode_Delete(symbol);
}

void DrawQrCode(Canvas& c, const QString& text, double x, double y, double size) {
    const QByteArray data = text.toUtf8();
    QRcode* code =
        QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_M);
    if (!code)
        return;
    // Four modules of quiet zone on every side.
    const int modules = code->width + 8;
    const double module = size / modules;
    c.Fill(x, y, size, size, Qt::white);
    for (int row = 0; row < code->width; ++row)
        for (int column = 0; column < code->width; ++column)
            if (code->data[row * code->width + column] & 1)
                c.Fill(x + (column + 4) * module, y + (row + 4) * module, module, module, Qt::black);
    QRcode_free(code);
}

// One band of the layout: its height in millimetres and how it draws itself at a height.
struct Band {
    double height = 0;
    std::function<void(Canvas&, double)> draw;
    bool title = false;
    // Part of the table of lines: a page break there carries the sum over ("Übertrag").
    bool inLines = false;
    qint64 lineCents = 0; // the printed line total this band adds to the sum carried over
    // The first band of the closing block (totals, notes, payment code), which keeps together.
    bool closingStart = false;
};

} // namespace

namespace InvoicePrintout {

QString Amount(qint64 tenThousandths, const QString& symbol) {
    const qint64 cents = Currency::FromTenThousandths(tenThousandths).RoundedToCents().TenThousandths() / 100;
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    QString whole = QString::number(magnitude / 100);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    QString text = QStringLiteral("%1%2,%3").arg(negative ? QStringLiteral("-") : QString(), whole,
                                                 QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0')));
    if (!symbol.isEmpty())
        text += QLatin1Char(' ') + symbol;
    return text;
}

QString BarcodeDigits(const QString& invoiceNumber) {
    QString digits;
    for (const QChar ch : invoiceNumber)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return digits;
}

QString EpcPayload(const QString& bic, const QString& beneficiary, const QString& iban, qint64 tenThousandths,
                   const QString& remittance) {
    const qint64 cents = Currency::FromTenThousandths(tenThousandths).RoundedToCents().TenThousandths() / 100;
    const QString amount = QStringLiteral("EUR%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    return QStringList{QStringLiteral("BCD"),
                       QStringLiteral("002"),
                       QStringLiteral("1"),
                       QStringLiteral("SCT"),
                       QString(bic).remove(QLatin1Char(' ')).toUpper(),
                       beneficiary.left(70),
                       QString(iban).remove(QLatin1Char(' ')).toUpper(),
                       amount,
                       QString(),
                       QString(),
                       remittance.left(140)}
        .join(QLatin1Char('\n'));
}

bool Build(TInvoice& invoice, const QString& masterId, Document* d, QString* error) {
    InvoiceDocument document;
    return FrozenDocuments::Of(invoice, masterId, &document, error) && (FromDocument(document, d), true);
}

bool Build(TInvoice& invoice, TPrintout& printout, Document* d, QString* error) {
    InvoiceDocument document;
    return FrozenDocuments::Of(invoice, printout.MasterId(), &document, error, &printout) &&
           (FromDocument(document, d), true);
}

void FromDocument(const InvoiceDocument& doc, Document* d) {
    using Kind = InvoiceDocument::Kind;
    using Taxation = InvoiceDocument::Taxation;
    *d = Document();
    const InvoiceDocument::Master& master = doc.master;
    const InvoiceDocument::Layout& layout = doc.layout;
    const QString& symbol = doc.currencySymbol;

    // The title band.
    d->caption = master.caption;
    d->companyBlock = layout.companyBlock;
    d->contactBlock = layout.contactBlock;
    d->senderLine = layout.senderLine;
    d->customerAddress = layout.customerAddress;
    if (!doc.number.isEmpty() && layout.barcode)
        d->barcodeDigits = BarcodeDigits(doc.number);
    if (doc.kind == Kind::Offer && doc.validUntil.isValid()) {
        // An offer names its number, its day and how long it stands.
        d->dateLine =
            (doc.number.isEmpty() ? Texts::tr("Angebotsdatum: %1").arg(GermanDate(doc.issueDate))
                                  : Texts::tr("Angebot Nr. %1 vom %2").arg(doc.number, GermanDate(doc.issueDate))) +
            QLatin1Char('\n') + Texts::tr("Gültig bis: %1").arg(GermanDate(doc.validUntil));
    } else if (master.printDate)
        d->dateLine =
            doc.Label(DATA_INVOICE::INVOICE_DATE, QStringLiteral("Rechnungsdatum: %s"), GermanDate(doc.issueDate));

    // The blocks above the efforts.
    if (!doc.servicePeriod.isEmpty() && master.printPeriod)
        d->effortPeriodLine =
            doc.Label(QStringLiteral("EFFORT_PERIOD"), QStringLiteral("Leistungszeitraum: %s"), doc.servicePeriod);
    if (!doc.buyer.vatId.isEmpty())
        d->customerUidLine = doc.Label(DATA_CUSTOMER::CUSTOMER_UID, QStringLiteral("Ihre UID: %s"), doc.buyer.vatId);
    if (master.printAnnulation && doc.IsCreditNote())
        d->annulationLine = doc.Label(QStringLiteral("ANNULATION_DESCRIPTION"),
                                      QStringLiteral("Die vorliegende Stornierung/Gutschrift bezieht sich auf die "
                                                     "Rechnung Nr. %s"),
                                      doc.precedingNumber);
    QStringList references;
    if (!doc.orderReference.isEmpty())
        references << Texts::tr("Ihre Bestellung: %1").arg(doc.orderReference);
    if (!doc.buyerReference.isEmpty())
        references << (BuyerReference::IsLeitwegForm(doc.buyerReference) ? Texts::tr("Leitweg-ID: %1")
                                                                         : Texts::tr("Ihre Referenz: %1"))
                          .arg(doc.buyerReference);
    d->orderLine = references.join(QLatin1Char('\n'));
    // A reminder names the invoice it reminds of, its own day and level, and the new deadline.
    if (doc.kind == Kind::Reminder && !doc.number.isEmpty()) {
        const QDate day = doc.reminderDate.isValid() ? doc.reminderDate : doc.issueDate;
        const Currency owed = doc.dunned.Owed(doc.payable);
        d->reminderLine =
            Texts::tr("%1. Mahnstufe vom %2 zur Rechnung Nr. %3 vom %4 über %5; offen sind %6. Bitte zahlen Sie bis "
                      "zum %7.")
                .arg(doc.reminderLevel)
                .arg(GermanDate(day), doc.number, GermanDate(doc.issueDate),
                     Amount(doc.totalGross.TenThousandths(), symbol), Amount(owed.TenThousandths(), symbol),
                     GermanDate(day.addDays(ReminderDays)));
        // What makes up the open amount, once anything was paid or charged.
        const InvoiceDocument::Dunned& dunned = doc.dunned;
        if (dunned.paid != Currency() || owed != doc.payable) {
            QStringList lines{Texts::tr("Rechnungsbetrag: %1").arg(Amount(doc.payable.TenThousandths(), symbol))};
            if (dunned.paid != Currency())
                lines << Texts::tr("bereits bezahlt: %1").arg(Amount(-dunned.paid.TenThousandths(), symbol));
            if (dunned.fees != Currency())
                lines << Texts::tr("Mahngebühren: %1").arg(Amount(dunned.fees.TenThousandths(), symbol));
            if (dunned.interest != Currency())
                lines << Texts::tr("Verzugszinsen (%1): %2")
                             .arg(dunned.law, Amount(dunned.interest.TenThousandths(), symbol));
            if (dunned.flatFees != Currency())
                lines << Texts::tr("Pauschale (%1): %2")
                             .arg(dunned.law, Amount(dunned.flatFees.TenThousandths(), symbol));
            lines << Texts::tr("Offener Betrag: %1").arg(Amount(owed.TenThousandths(), symbol));
            d->dunningBlock = lines.join(QLatin1Char('\n'));
        }
    }
    d->header = master.header;

    // The efforts and the totals, all of them the document's cents: the lines add up to the totals.
    d->showTax = doc.taxation == Taxation::Rates;
    d->netBold = !d->showTax;
    const bool net = !d->showTax || layout.linePricesNet;
    d->headings = QStringList{doc.Label(QStringLiteral("HEAD_POS"), QStringLiteral("Pos.")),
                              doc.Label(QStringLiteral("HEAD_DESCRIPTION"), QStringLiteral("Bezeichnung")),
                              doc.Label(QStringLiteral("HEAD_QUANTITY"), QStringLiteral("Menge")),
                              doc.Label(QStringLiteral("HEAD_TAX"), QStringLiteral("USt.")),
                              doc.Label(QStringLiteral("HEAD_PRICE"), QStringLiteral("Einzelpreis")),
                              doc.Label(QStringLiteral("HEAD_TOTAL"), QStringLiteral("Gesamtpreis"))};
    for (const InvoiceDocument::Line& l : doc.lines) {
        EffortLine line;
        line.number = l.position;
        line.name = l.name;
        line.quantity = QuantityText(l.quantity, l.unitName);
        line.rate = Rate(l.rate);
        line.price = Amount((net ? l.unitNet : l.unitGross).TenThousandths(), symbol);
        line.total = Amount((net ? l.net : l.gross).TenThousandths(), symbol);
        line.totalCents = (net ? l.net : l.gross).TenThousandths();
        // The description row follows the effort unless the effort hides it.
        if (l.descriptionPrinted)
            line.description = l.description;
        d->lines.push_back(line);
    }
    d->netLabel = doc.Label(QStringLiteral("SUM_NET"), QStringLiteral("Summe Netto"));
    d->netTotal = Amount(doc.totalNet.TenThousandths(), symbol);
    if (d->showTax) {
        // Per rate the tax with the net amount it is levied on, as the law asks the invoice to say.
        const QString vat = doc.Label(QStringLiteral("HEAD_TAX"), QStringLiteral("USt."));
        for (const InvoiceDocument::VatGroup& group : doc.vat)
            d->taxes.push_back(
                {Texts::tr("%1 %2 auf %3").arg(vat, Rate(group.rate), Amount(group.base.TenThousandths(), symbol)),
                 Amount(group.tax.TenThousandths(), symbol)});
        d->grossLabel = doc.Label(QStringLiteral("SUM_GROSS"), QStringLiteral("Summe Brutto"));
        d->grossTotal = Amount(doc.payable.TenThousandths(), symbol);
    }

    // The closing notes.
    // The note the treatment asks for, in the words it was issued with.
    if (doc.taxation == Taxation::SmallBusiness)
        d->smallBusinessText = doc.exemptionText.isEmpty() ? layout.smallBusinessText : doc.exemptionText;
    else if (master.printTaxfree && doc.taxation != Taxation::Rates)
        d->taxfreeText = doc.exemptionText.isEmpty() ? layout.taxfreeText : doc.exemptionText;
    if (master.printRespite) {
        if (doc.settled)
            d->paymentTerm = layout.settledText;
        else if (layout.respite)
            d->paymentTerm = doc.paymentDays != 0 && doc.dueDate.isValid()
                                 ? Texts::tr("Zahlungsziel: %1 Tage, zahlbar bis %2")
                                       .arg(doc.paymentDays)
                                       .arg(GermanDate(doc.dueDate))
                                 : Texts::tr("Zahlungsziel: Sofort ohne Abzüge");
        // Skonto: the rate, the last day and what is left to pay by then.
        // Printed even where the layout leaves the payment term out: it is a condition of payment.
        if (!doc.settled && doc.discountDays > 0) {
            const QString rate = QLocale(QLocale::German)
                                     .toString(double(doc.discountPercent.TenThousandths()) / Currency::Unit, 'f', 2)
                                     .remove(QRegularExpression(QStringLiteral(",?0+$")));
            if (!d->paymentTerm.isEmpty())
                d->paymentTerm += QLatin1Char('\n');
            d->paymentTerm +=
                Texts::tr("%1 % Skonto bei Zahlung bis %2: %3 statt %4")
                    .arg(rate, GermanDate(doc.DiscountDate()),
                         Amount(doc.payable.Minus(doc.DiscountAmount()).value_or(doc.payable).TenThousandths(), symbol),
                         Amount(doc.payable.TenThousandths(), symbol));
        }
    }
    d->footer = master.footer;
    d->currencySymbol = symbol;
    d->footerColumns = layout.footerColumns;
    d->logoPath = layout.logoPath;
    d->logoStretch = layout.logoStretch;
    d->backgroundPath = layout.backgroundPath;
    d->backgroundStretch = layout.backgroundStretch;

    // The payment QR code: documents that ask for payment of a concluded, unsettled invoice in euro
    // to an account with an IBAN, for the amount due the page prints.
    const bool asksForPayment = doc.kind == Kind::Invoice || doc.kind == Kind::Reminder;
    if (asksForPayment && !doc.number.isEmpty() && !doc.account.iban.isEmpty() && doc.payable > Currency() &&
        !doc.settled && doc.currency == QLatin1String("EUR") && layout.paymentCode)
        d->paymentCode = EpcPayload(
            doc.account.bic, doc.seller.name, doc.account.iban,
            (doc.kind == Kind::Reminder ? doc.dunned.Owed(doc.payable) : doc.payable).TenThousandths(), doc.number);
}

namespace {
// The pages of one document with a painter already on the device; the first page is the device's
// current one.
int PaintPages(const Document& d, QPainter& painter, QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    const QRect paint = layout.paintRectPixels(device.logicalDpiX());
    struct Saved {
        QPainter& p;
        explicit Saved(QPainter& painter)
            : p(painter) {
            p.save();
        }
        ~Saved() { p.restore(); }
    } saved(painter);
    // Positions are taken from the page's corner, whatever margins the device keeps.
    painter.translate(-paint.topLeft());
    Canvas c(painter, device.logicalDpiX() / 25.4);
    QPaintDevice* dev = &device;
    const QFont body = Font(10), small = Font(7), line = Font(8), heading = Font(9, true), title = Font(16, true);
    const double x0 = Margin;

    std::vector<Band> bands;
    const auto add = [&bands](double height, std::function<void(Canvas&, double)> draw) {
        bands.push_back({height, std::move(draw), false});
    };

    // Title band.
    bands.push_back({TitleHeight,
                     [&](Canvas& c, double y) {
                         if (!d.logoPath.isEmpty()) {
                             const QImage logo(d.logoPath);
                             QRectF frame = c.R(x0, y, 171, 32);
                             if (!d.logoStretch && !logo.isNull()) {
                                 const QSizeF fitted = QSizeF(logo.size()).scaled(frame.size(), Qt::KeepAspectRatio);
                                 frame.setSize(fitted);
                             }
                             c.p.drawImage(frame, logo);
                         }
                         c.Text(x0 + 100, y, 70, 25, d.companyBlock, body, Qt::AlignRight | Qt::AlignTop);
                         c.Text(x0 + 100, y + 27, 70, 13, d.contactBlock, body, Qt::AlignRight | Qt::AlignTop);
                         c.Text(x0 + 5, y + 32, Usable - 5, 4, d.senderLine, small);
                         c.Text(x0 + 5, y + 36, 86, 23, d.customerAddress, body);
                         if (!d.barcodeDigits.isEmpty())
                             DrawBarcode(c, d.barcodeDigits, x0 + Usable, y + 50, 13);
                         c.Text(x0, y + 66, Usable, 8, d.caption, title, Qt::AlignRight | Qt::AlignTop);
                         c.Text(x0, y + 74, Usable, 5, d.dateLine, body, Qt::AlignRight | Qt::AlignTop);
                     },
                     true});

    // A block of text across a width, growing with it.
    const auto block = [&](const QString& text, double left, double width, const QFont& font, int align) {
        if (text.isEmpty())
            return;
        // Line by line, so that a long text runs on over a page break.
        const double h = c.LineHeight(font, dev);
        for (const QString& row : c.Lines(text, font, width, dev))
            add(h, [=](Canvas& c, double y) { c.Line(left, y, width, h, row, font, align); });
        add(1, [](Canvas&, double) {});
    };
    block(d.effortPeriodLine, x0 + Usable / 2, Usable / 2, body, Qt::AlignRight | Qt::AlignTop);
    block(d.customerUidLine, x0 + Usable / 2, Usable / 2, body, Qt::AlignRight | Qt::AlignTop);
    block(d.orderLine, x0 + Usable / 2, Usable / 2, body, Qt::AlignRight | Qt::AlignTop);
    block(d.annulationLine, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    block(d.reminderLine, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    if (!d.header.isEmpty()) {
        add(2, [](Canvas&, double) {});
        block(d.header, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    }
    add(3, [](Canvas&, double) {});

    // Column headings: a black bar with white bold text, on every page the lines run on to.
    const auto drawHeadings = [&](Canvas& c, double y) {
        c.Fill(x0, y, Usable, 6, Qt::black);
        const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
        c.Text(x0, y, 12, 6, d.headings.value(0), heading, centred, Qt::white);
        c.Text(x0 + 13, y, 87, 6, d.headings.value(1), heading, Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
        c.Text(x0 + 100, y, 15, 6, d.headings.value(2), heading, centred, Qt::white);
        if (d.showTax)
            c.Text(x0 + 115, y, 15, 6, d.headings.value(3), heading, centred, Qt::white);
        c.Text(x0 + 130, y, 20, 6, d.headings.value(4), heading, centred, Qt::white);
        c.Text(x0 + 150, y, 20, 6, d.headings.value(5), heading, centred, Qt::white);
    };
    add(6, drawHeadings);

    // Effort rows and their description rows; odd rows on grey.
    const auto lineBand = [&bands](double height, std::function<void(Canvas&, double)> draw, qint64 cents) {
        Band band{height, std::move(draw), false, true, cents, false};
        bands.push_back(std::move(band));
    };
    for (const EffortLine& l : d.lines) {
        const double h = std::max(c.Height(l.name, line, 86, dev), c.Height(QStringLiteral("0"), line, 20, dev)) + 1;
        const bool odd = l.number % 2 == 1;
        lineBand(
            h,
            [=, &l, &d](Canvas& c, double y) {
                if (odd)
                    c.Fill(x0, y, Usable, h, Grey);
                c.Text(x0, y + 0.5, 10, h, QString::number(l.number), line, Qt::AlignRight | Qt::AlignTop);
                c.Text(x0 + 13, y + 0.5, 86, h, l.name, line);
                c.Text(x0 + 100, y + 0.5, 14, h, l.quantity, line, Qt::AlignRight | Qt::AlignTop);
                if (d.showTax)
                    c.Text(x0 + 115, y + 0.5, 14, h, l.rate, line, Qt::AlignRight | Qt::AlignTop);
                c.Text(x0 + 130, y + 0.5, 19.5, h, l.price, line, Qt::AlignRight | Qt::AlignTop);
                c.Text(x0 + 150, y + 0.5, 20, h, l.total, line, Qt::AlignRight | Qt::AlignTop);
            },
            l.totalCents);
        if (!l.description.isEmpty()) {
            // The description row may run on over a page break, on grey under an odd line.
            const double dh = c.LineHeight(line, dev);
            for (const QString& row : c.Lines(l.description, line, 86, dev))
                lineBand(
                    dh,
                    [=](Canvas& c, double y) {
                        if (odd)
                            c.Fill(x0, y, Usable, dh, Grey);
                        c.Line(x0 + 13, y, 86, dh, row, line, Qt::AlignLeft | Qt::AlignTop);
                    },
                    0);
            lineBand(
                1,
                [=](Canvas& c, double y) {
                    if (odd)
                        c.Fill(x0, y, Usable, 1, Grey);
                },
                0);
        }
    }

    // Totals: the net total, per rate the tax with its base, the gross total.
    const QFont net = Font(9, d.netBold);
    const std::size_t closing = bands.size();
    add(8, [&, net](Canvas& c, double y) {
        c.Rule(x0, y + 1, Usable);
        c.Text(x0 + 96, y + 2, 38, 5, d.netLabel, net);
        c.Text(x0 + 134, y + 2, 36, 5, d.netTotal, net, Qt::AlignRight | Qt::AlignTop);
        c.Rule(x0 + 96, y + 7, 74);
    });
    bands[closing].closingStart = true;
    const auto amountRow = [&](const TaxLine& t) {
        add(5, [&, t](Canvas& c, double y) {
            c.Text(x0 + 60, y + 0.5, 70, 5, t.rate, Font(9), Qt::AlignRight | Qt::AlignTop);
            c.Text(x0 + 134, y + 0.5, 36, 5, t.amount, Font(9), Qt::AlignRight | Qt::AlignTop);
        });
    };
    for (const TaxLine& t : d.taxes)
        amountRow(t);
    if (!d.rounding.amount.isEmpty())
        amountRow(d.rounding);
    if (!d.grossTotal.isEmpty())
        add(7, [&](Canvas& c, double y) {
            c.Text(x0 + 96, y + 0.5, 38, 5, d.grossLabel, Font(9, true));
            c.Text(x0 + 134, y + 0.5, 36, 5, d.grossTotal, Font(9, true), Qt::AlignRight | Qt::AlignTop);
            c.Rule(x0 + 96, y + 5.5, 74);
        });
    add(4, [](Canvas&, double) {});
    block(d.taxfreeText, x0, 153, body, Qt::AlignLeft | Qt::AlignTop);
    block(d.smallBusinessText, x0, 153, body, Qt::AlignLeft | Qt::AlignTop);
    block(d.dunningBlock, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    block(d.paymentTerm, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    if (!d.paymentCode.isEmpty()) {
        add(33, [&](Canvas& c, double y) {
            DrawQrCode(c, d.paymentCode, x0, y + 2, 30);
            c.Text(x0 + 32, y + 12, 80, 10, Texts::tr("Zahlen mit Code: mit der Banking-App scannen"), Font(8));
        });
    }
    if (!d.footer.isEmpty()) {
        add(2, [](Canvas&, double) {});
        block(d.footer, x0, Usable, body, Qt::AlignLeft | Qt::AlignTop);
    }

    // Pagination: bands go onto a page while they fit above the page footer. Where the lines run on
    // to the next page, the sum so far is carried over at the foot of the one and the head of the
    // other, under the column headings again; the closing block keeps together, so that no page
    // holds only the payment code or the footer.
    const double bottom = PageHeight - Margin - PageFooterHeight;
    constexpr double CarryHeight = 6;
    std::deque<Band> carried; // the bands made at the breaks; a deque keeps them where they are
    std::vector<std::vector<std::pair<const Band*, double>>> pages(1);
    double y = Margin;
    qint64 carry = 0;
    bool linesPlaced = false;
    const auto carryBand = [&](double at) {
        const QString text = Texts::tr("Übertrag");
        const QString amount = Amount(carry, d.currencySymbol);
        carried.push_back({CarryHeight, [=](Canvas& c, double top) {
                               c.Rule(x0 + 96, top + 0.5, 74);
                               c.Text(x0 + 96, top + 1, 38, 5, text, Font(9));
                               c.Text(x0 + 134, top + 1, 36, 5, amount, Font(9), Qt::AlignRight | Qt::AlignTop);
                           }});
        pages.back().emplace_back(&carried.back(), at);
    };
    double closingHeight = 0;
    for (std::size_t i = closing; i < bands.size(); ++i)
        closingHeight += bands[i].height;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        const bool carrying = linesPlaced && (band.inLines || band.closingStart);
        // The closing block moves on whole when it fits on a page of its own.
        const double needed =
            band.closingStart && closingHeight <= bottom - Margin - 2 * CarryHeight - 6 ? closingHeight : band.height;
        if (y + needed + (carrying && band.inLines ? CarryHeight : 0) > bottom && y > Margin) {
            if (carrying)
                carryBand(y);
            pages.emplace_back();
            y = Margin;
            if (carrying) {
                carried.push_back({6, drawHeadings});
                pages.back().emplace_back(&carried.back(), y);
                y += 6;
                carryBand(y);
                y += CarryHeight;
            }
        }
        pages.back().emplace_back(&band, y);
        y += band.height;
        if (band.inLines) {
            carry += band.lineCents;
            linesPlaced = true;
        }
    }

    const int total = int(pages.size());
    const QImage background = d.backgroundPath.isEmpty() ? QImage() : QImage(d.backgroundPath);
    for (int page = 0; page < total; ++page) {
        if (page > 0)
            device.newPage();
        if (!background.isNull()) {
            if (d.backgroundStretch)
                painter.drawImage(c.R(0, 0, PageWidth, PageHeight), background);
            else
                painter.drawImage(c.R(0, 0, background.width() * 25.4 / std::max(1, background.logicalDpiX()),
                                      background.height() * 25.4 / std::max(1, background.logicalDpiY())),
                                  background);
        }
        for (const auto& [band, top] : pages[page])
            band->draw(c, top);
        // Page footer: the visible columns from the left, each with a rule on its right.
        const double footerTop = PageHeight - Margin - PageFooterHeight;
        const double columnWidth = Usable / 4;
        for (int i = 0; i < int(d.footerColumns.size()); ++i) {
            const double left = x0 + i * columnWidth;
            c.Text(left + 1, footerTop + 9, columnWidth - 2.5, 18, d.footerColumns[i], Font(7));
            c.VerticalRule(left + columnWidth - 0.5, footerTop + 9, 18);
        }
        // Every page names its document.
        const QString pageOf = Texts::tr("Seite %1 von %2").arg(page + 1).arg(total);
        c.Text(x0, footerTop + 28, Usable, 4, d.caption.isEmpty() ? pageOf : d.caption + QStringLiteral(" · ") + pageOf,
               Font(8), Qt::AlignRight | Qt::AlignTop);
    }
    return total;
}
} // namespace

int Paint(const Document& d, QPagedPaintDevice& device) {
    return PaintAll({d}, device);
}

int PaintAll(const std::vector<Document>& documents, QPagedPaintDevice& device) {
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    int pages = 0;
    for (const Document& d : documents) {
        if (pages > 0)
            device.newPage();
        pages += PaintPages(d, painter, device);
    }
    painter.end();
    return pages;
}

namespace {
// The documents as the bytes of one A4 PDF (PDF/A-1b where asked); empty with the reason.
QByteArray PdfOf(const std::vector<Document>& documents, const QString& title, bool pdfA, QString* error) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("BRIVANO"));
    writer.setTitle(title);
    if (pdfA)
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    if (PaintAll(documents, writer) == 0) {
        if (error)
            *error = Texts::tr("Das PDF konnte nicht erzeugt werden.");
        return {};
    }
    return pdf;
}
} // namespace

QString ProposedFileName(const QString& number) {
    return SafeFileName(Texts::tr("Rechnung_%1.pdf").arg(number));
}

QString ProposedFileName(TInvoice& invoice) {
    return ProposedFileName(invoice.Number());
}

QByteArray Pdf(const InvoiceDocument& document, Carried carried, QString* error) {
    const bool zugferd = carried != Carried::Nothing;
    QByteArray xml;
    if (zugferd) {
        if (document.kind != InvoiceDocument::Kind::Invoice && document.kind != InvoiceDocument::Kind::CreditNote) {
            if (error)
                *error = Texts::tr("Nur die Rechnung und die Stornorechnung tragen eine E-Rechnung (ZUGFeRD).");
            return {};
        }
        xml = carried == Carried::XRechnung ? XRechnung::Document(document, XRechnung::Syntax::Cii, error)
                                            : XRechnung::FacturX(document, error);
        if (xml.isEmpty())
            return {};
    }
    Document printed;
    FromDocument(document, &printed);
    // PDF/A-1b embeds every font and writes the colour profile and the XMP packet, which the
    // ZUGFeRD step turns into PDF/A-3b.
    QByteArray pdf = PdfOf({printed}, printed.caption, zugferd, error);
    if (pdf.isEmpty())
        return {};
    if (zugferd)
        pdf = FacturXPdf::Attach(
            pdf, xml, error, carried == Carried::XRechnung ? QStringLiteral("XRECHNUNG") : QStringLiteral("EN 16931"));
    return pdf;
}

bool ExportPdf(TInvoice& invoice, const QString& masterId, const QString& fileName, QString* error, EInvoice carrier) {
    InvoiceDocument document;
    if (!FrozenDocuments::Of(invoice, masterId, &document, error))
        return false;
    return ExportPdf(invoice, document, fileName, error, carrier);
}

bool ExportPdf(TInvoice& invoice, TPrintout& printout, const QString& fileName, QString* error, EInvoice carrier) {
    InvoiceDocument document;
    if (!FrozenDocuments::Of(invoice, printout.MasterId(), &document, error, &printout))
        return false;
    return ExportPdf(invoice, document, fileName, error, carrier);
}

bool ExportPdf(TInvoice& invoice, const InvoiceDocument& document, const QString& fileName, QString* error,
               EInvoice carrier) {
    const bool invoiceDocument =
        document.kind == InvoiceDocument::Kind::Invoice || document.kind == InvoiceDocument::Kind::CreditNote;
    bool zugferd = carrier == EInvoice::Always;
    if (carrier == EInvoice::AsSet)
        zugferd = invoiceDocument && !document.number.isEmpty() && LayoutSettings::IsOn(QLatin1String(ZugferdSetting));
    const QByteArray pdf = Pdf(document, zugferd ? Carried::En16931 : Carried::Nothing, error);
    if (pdf.isEmpty()) {
        if (error && zugferd && carrier == EInvoice::AsSet && invoiceDocument)
            *error += QLatin1Char('\n') +
                      Texts::tr("Das PDF trägt laut Rechnungslayout eine E-Rechnung (ZUGFeRD). Ohne sie lässt es sich "
                                "exportieren, wenn Sie „ZUGFeRD-PDF“ unter Einstellungen → Rechnungslayout → "
                                "Allgemein abschalten.");
        return false;
    }
    if (!InvoiceFacts::WriteDocument(fileName, pdf, error))
        return false;
    return TJournal::WriteEntry(TDatabase::GetInstance().Handle(), invoice.InvoiceId(),
                                QStringLiteral("EXPORT_INVOICE"), document.master.id, QString());
}

void RecordPrinted(TInvoice& invoice, const QString& masterId) {
    invoice.RecordPrinted(masterId);
}

bool WriteReminders(const std::vector<std::pair<QString, int>>& reminders, const QString& fileName, QString* error) {
    std::vector<Document> letters;
    letters.reserve(reminders.size());
    for (const auto& [invoiceId, level] : reminders) {
        TInvoice invoice(nullptr, QString(), invoiceId);
        Document letter;
        if (!Build(invoice, QStringLiteral("REMINDER_%1").arg(level), &letter, error))
            return false;
        letters.push_back(std::move(letter));
    }
    const QByteArray pdf = PdfOf(letters, Texts::tr("Mahnlauf"), false, error);
    if (pdf.isEmpty())
        return false;
    return InvoiceFacts::WriteDocument(fileName, pdf, error);
}

} // namespace InvoicePrintout
