// Rendering a 100-line invoice to PDF, from a cold start of the renderer (a fresh process each
// round), against QPdfWriter drawing the same texts at the same places with plain QPainter calls:
// the PDF engine's own cost. The band layout may take at most 1.5 times as long.
#include "bench/BenchSupport.h"
#include "output/InvoicePrintout.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {
using InvoicePrintout::Document;

// Times the rendering of one fixed invoice by InvoicePrintout::Paint against plain QPainter calls
// that put texts of the same document at fixed places. BM_Render starts a new process for each
// measurement; there main hands over to ColdChild, which builds the document, renders it once in
// the way kind tells and prints the seconds. BM_Render reads them back and passes both sides to
// render, whose 1.5 is the limit for their ratio.
Comparison render{"RenderInvoicePdf", 1.5};

// The amounts are ready-made texts that add up: 100 lines of 190,00 give 19.000,00 net, 20% of it
// is 3.800,00, together 22.800,00. Nothing here computes them, so another number of lines needs
// new totals, and a new page count in DrawPlain, by hand.
Document HundredLines() {
    Document d;
    d.caption = QStringLiteral("Rechnung Nr. RE2026-001");
    d.barcodeDigits = QStringLiteral("2026001");
    d.companyBlock = QStringLiteral("Muster Handwerk e.U.\nHauptstraße 1\n1010 Wien\nÖSTERREICH\nUID: ATU12345678");
    d.contactBlock = QStringLiteral("Telefon: +43 1 234567\nE-Mail: office@muster.at");
    d.senderLine = QStringLiteral("Muster Handwerk e.U., Hauptstraße 1, 1010 Wien, ÖSTERREICH");
    d.customerAddress = QStringLiteral("Kunde GmbH\nKundenplatz 5\n8010 Graz\nÖSTERREICH");
    d.dateLine = QStringLiteral("Rechnungsdatum: 14.12.2026");
    d.header = QStringLiteral("Vielen Dank für Ihren Auftrag. Wir stellen hiermit unsere erbrachten Leistungen in "
                              "Rechnung");
    d.headings = QStringList{QStringLiteral("Pos."), QStringLiteral("Bezeichnung"), QStringLiteral("Menge"),
                             QStringLiteral("USt."), QStringLiteral("Einzelpreis"), QStringLiteral("Gesamtpreis")};
    for (int i = 1; i <= 100; ++i)
        d.lines.push_back({i, QStringLiteral("Leistung %1").arg(i), QStringLiteral("2 Std."), QStringLiteral("20%"),
                           QStringLiteral("95,00 €"), QStringLiteral("190,00 €"), QString()});
    d.netLabel = QStringLiteral("Summe Netto");
    d.netTotal = QStringLiteral("19.000,00 €");
    d.taxes.push_back({QStringLiteral("20%"), QStringLiteral("3.800,00 €")});
    d.grossLabel = QStringLiteral("Summe Brutto");
    d.grossTotal = QStringLiteral("22.800,00 €");
    d.paymentTerm = QStringLiteral("Zahlungsziel: 14 Tage");
    // Reuses the address and contact blocks, so it has to follow their assignment.
    d.footerColumns = QStringList{d.customerAddress, QStringLiteral("Bankverbindung: Testbank\nIBAN: AT61..."),
                                  d.contactBlock, QString()};
    return d;
}

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The same texts at fixed places: no measuring, no wrapping, no bands.
void DrawPlain(const Document& d, QPdfWriter& writer) {
    QPainter p(&writer);
    // Dots in a millimetre: at 600 dpi 600 / 25.4 is about 23.6, so a width of 170 mm is some
    // 4,016 dots. ColdChild sets the resolution before the call and leaves no margins, which makes
    // the coordinates below millimetres from the page corner.
    const double dpm = writer.logicalDpiX() / 25.4;
    const auto r = [dpm](double x, double y, double w, double h) {
        return QRectF(x * dpm, y * dpm, w * dpm, h * dpm);
    };
    const auto text = [&](double x, double y, double w, double h, const QString& t, const QFont& f, int flags) {
        p.setFont(f);
        p.drawText(r(x, y, w, h), flags, t);
    };
    const int right = Qt::AlignRight | Qt::AlignTop, left = Qt::AlignLeft | Qt::AlignTop;
    text(120, 20, 70, 25, d.companyBlock, Font(10), right);
    text(120, 47, 70, 13, d.contactBlock, Font(10), right);
    text(25, 52, 165, 4, d.senderLine, Font(7), left);
    text(25, 56, 86, 23, d.customerAddress, Font(10), left);
    text(20, 86, 170, 8, d.caption, Font(16, true), right);
    text(20, 94, 170, 5, d.dateLine, Font(10), right);
    text(20, 101, 170, 5, d.header, Font(10), left);
    p.fillRect(r(20, 108, 170, 6), Qt::black);
    double y = 114;
    int page = 1;
    // Captures page by reference and prints its current value, so it has to run before page is
    // raised.
    const auto footer = [&] {
        for (int i = 0; i < d.footerColumns.size(); ++i)
            text(21 + i * 42.5, 254, 40, 18, d.footerColumns[i], Font(7), left);
        text(20, 273, 170, 4, QStringLiteral("Seite %1 von 3").arg(page), Font(8), right);
    };
    for (const auto& l : d.lines) {
        // A line has to end by 245 mm. Starting at 114, page 1 holds 32 lines, the last from 238
        // to 242; page 2 starts at 20 and holds 56, page 3 the remaining 12. That makes the three
        // pages named in the footer.
        if (y + 4 > 245) {
            footer();
            writer.newPage();
            ++page;
            y = 20;
        }
        // Shades odd lines before their texts are drawn, since later painting covers earlier.
        if (l.number % 2 == 1)
            p.fillRect(r(20, y, 170, 4), QColor(223, 223, 223));
        text(20, y, 10, 4, QString::number(l.number), Font(8), right);
        text(33, y, 86, 4, l.name, Font(8), left);
        text(120, y, 14, 4, l.quantity, Font(8), right);
        text(135, y, 14, 4, l.rate, Font(8), right);
        text(150, y, 19.5, 4, l.price, Font(8), right);
        text(170, y, 20, 4, l.total, Font(8), right);
        y += 4;
    }
    text(116, y + 2, 38, 5, d.netLabel, Font(9), left);
    text(154, y + 2, 36, 5, d.netTotal, Font(9), right);
    text(154, y + 8, 36, 5, d.grossTotal, Font(9, true), right);
    text(20, y + 16, 170, 5, d.paymentTerm, Font(10), left);
    // The loop writes a footer only when it leaves a page, so the last page still needs its own.
    footer();
}

// A child process: one rendering to a PDF file, its seconds on standard output.
int ColdChild(const QString& kind, const QString& folder) {
    const Document document = HundredLines();
    const double seconds = SecondsOf([&] {
        // Made inside the timer, so that opening the file and completing it count for both kinds.
        QPdfWriter writer(folder + QStringLiteral("/bench.pdf"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(600);
        if (kind == QLatin1String("own"))
            InvoicePrintout::Paint(document, writer);
        else
            DrawPlain(document, writer);
    });
    std::printf("%.6f\n", seconds);
    return 0;
}

void BM_Render(benchmark::State& state) {
    QTemporaryDir dir;
    // The child takes only the folder from this path and opens no database: dir/unused.db3 leads
    // to dir/bench.pdf, which both kinds write in turn.
    const QString path = dir.filePath(QStringLiteral("unused.db3"));
    for (auto _ : state) {
        const double own = RunFreshProcess("cold", "own", path).value(0);
        const double reference = RunFreshProcess("cold", "reference", path).value(0);
        state.SetIterationTime(own);
        render.Own(own);
        render.Reference(reference);
    }
}
} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QString kind, database;
    if (IsFreshProcessChild("cold", &kind, &database))
        return ColdChild(kind, QFileInfo(database).absolutePath());
    return RunAndReport(&argc, argv, {{"RenderInvoicePdf", BM_Render, 5}}, {&render});
}
