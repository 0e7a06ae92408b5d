// The yardstick of the invoice PDF: the least a Qt program does to write the texts of a 100-line
// invoice (the same texts, at fixed places, with plain QPainter calls: no measuring, no wrapping,
// no bands) into a PDF file with QPdfWriter. Usage: plain_pdf FILE.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace {
QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    QPainter p(&writer);
    const double dpm = writer.logicalDpiX() / 25.4;
    const auto text = [&](double x, double y, double w, double h, const QString& t, const QFont& f, int flags) {
        p.setFont(f);
        p.drawText(QRectF(x * dpm, y * dpm, w * dpm, h * dpm), flags, t);
    };
    const int right = Qt::AlignRight | Qt::AlignTop, left = Qt::AlignLeft | Qt::AlignTop;
    const QString company =
        QStringLiteral("Muster Handwerk e.U.\nHauptstraße 1\n1010 Wien\nÖSTERREICH\nUID: ATU12345678");
    const QString customer = QStringLiteral("Kunde GmbH\nKundenplatz 5\n8010 Graz\nÖSTERREICH");
    text(120, 20, 70, 25, company, Font(10), right);
    text(25, 52, 165, 4, QStringLiteral("Muster Handwerk e.U., Hauptstraße 1, 1010 Wien, ÖSTERREICH"), Font(7), left);
    text(25, 56, 86, 23, customer, Font(10), left);
    text(20, 86, 170, 8, QStringLiteral("Rechnung Nr. RE0001"), Font(16, true), right);
    text(20, 94, 170, 5, QStringLiteral("Rechnungsdatum: 14.12.2026"), Font(10), right);
    p.fillRect(QRectF(20 * dpm, 108 * dpm, 170 * dpm, 6 * dpm), Qt::black);
    double y = 114;
    int page = 1;
    const auto footer = [&] {
        text(21, 254, 40, 18, company, Font(7), left);
        text(63.5, 254, 40, 18, QStringLiteral("Bankverbindung: Testbank\nIBAN: AT61 1904 3002 3457 3201"), Font(7),
             left);
        text(20, 273, 170, 4, QStringLiteral("Rechnung Nr. RE0001 · Seite %1 von 3").arg(page), Font(8), right);
    };
    for (int number = 1; number <= 100; ++number) {
        if (y + 4 > 245) {
            footer();
            writer.newPage();
            ++page;
            y = 20;
        }
        if (number % 2 == 1)
            p.fillRect(QRectF(20 * dpm, y * dpm, 170 * dpm, 4 * dpm), QColor(223, 223, 223));
        text(20, y, 10, 4, QString::number(number), Font(8), right);
        text(33, y, 86, 4, QStringLiteral("Leistung %1").arg(number), Font(8), left);
        text(120, y, 14, 4, QStringLiteral("2 h"), Font(8), right);
        text(135, y, 14, 4, QStringLiteral("20%"), Font(8), right);
        text(150, y, 19.5, 4, QStringLiteral("95,00 €"), Font(8), right);
        text(170, y, 20, 4, QStringLiteral("190,00 €"), Font(8), right);
        y += 4;
    }
    text(116, y + 2, 38, 5, QStringLiteral("Summe Netto"), Font(9), left);
    text(154, y + 2, 36, 5, QStringLiteral("19.000,00 €"), Font(9), right);
    text(116, y + 8, 38, 5, QStringLiteral("USt. 20% auf 19.000,00 €"), Font(9), left);
    text(154, y + 8, 36, 5, QStringLiteral("3.800,00 €"), Font(9), right);
    text(154, y + 14, 36, 5, QStringLiteral("22.800,00 €"), Font(9, true), right);
    text(20, y + 22, 170, 5, QStringLiteral("Zahlungsziel: 14 Tage, zahlbar bis 28.12.2026"), Font(10), left);
    footer();
    return p.end() ? 0 : 1;
}
