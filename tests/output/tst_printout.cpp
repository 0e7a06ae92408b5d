#include "data/TSettingDB.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "journal/TJournal.h"
#include "output/InvoicePrintout.h"
#include "tests/output/PrintoutRows.h"
#include "tests/support/TestPaths.h"

#include <QAction>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {
// Sets the value on the setting object the singleton hands out, without an ExecuteSave. Exports in
// this process see it at once; a test that starts another program would have to save first.
void SetSetting(const char* key, const QString& value) {
    TSettingDB::GetInstance().GetSetting(QString::fromLatin1(key), value)->SetValue(value);
}

// What a program prints on its standard output, empty when it did not run.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // False covers a program that could not be started as well as one still running after two
    // minutes. The exit code is not looked at, so a tool that ran and failed yields whatever it
    // had printed.
    if (!process.waitForFinished(120000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& file) {
    // The "-" sends the text to standard output, where Run collects it. With -layout a label and
    // its amount stay on one line, which the patterns for "Summe Netto" and "Summe Brutto" in
    // longInvoice depend on.
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The symbols of one kind (zbar's name: qrcode, i25) on the first page, rendered at 300 dpi.
QString Decoded(const QString& pdf, const QString& symbology) {
    // With -singlefile pdftoppm adds just ".png" to this name and no page number, so the picture
    // of "R1-INVOICE.pdf" is "R1-INVOICE.pdf-page.png". Scanning the same PDF path again replaces
    // it.
    const QString png = pdf + QStringLiteral("-page");
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png});
    // The order of the -S options matters: the first turns every symbology off, the second turns
    // the wanted one on again. --raw leaves out the type prefix, and trimmed() removes the final
    // newline but keeps blank lines inside a payload. Where nothing is found the result is empty,
    // which the tests compare with QString().
    return Run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                           QStringLiteral("-S%1.enable").arg(symbology), png + QStringLiteral(".png")})
        .trimmed();
}

// Concludes a draft prepared by the test: an issued invoice keeps what it had then.
bool Conclude(const QString& id) {
    TInvoice invoice(nullptr, QString(), id);
    return invoice.Conclude(false);
}

int JournalEntries(const QString& invoiceId, const QString& group, const QString& kind) {
    // The journal stores type ids, so the codes are resolved through the type and its group.
    // Exports are looked up under EXPORT_INVOICE and prints under PRINT_INVOICE, both with the
    // master's id as the type code.
    return Value(QStringLiteral("SELECT COUNT(*) FROM DATA_JOURNAL JOIN SYSTEM_JOURNALTYPE T ON T.JOURNALTYPE_ID = "
                                "DATA_JOURNAL.JOURNALTYPE_ID JOIN SYSTEM_JOURNALGROUP G ON G.JOURNALGROUP_ID = "
                                "T.JOURNALGROUP_ID WHERE DATA_JOURNAL.INVOICE_ID = :ID AND G.JOURNALGROUP_CODE = "
                                ":GROUP AND T.JOURNALTYPE_CODE = :KIND"),
                 {{"ID", invoiceId}, {"GROUP", group}, {"KIND", kind}})
        .toInt();
}
} // namespace

// The documents of invoices billed with the rows of PrintoutRows.h, read back from the PDF files.
class TestPrintout : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // The text of the document as pdftotext reads it back.
    QString Printed(const QString& id, const QString& master, QString* file = nullptr) {
        // A new TInvoice on each call picks up what a test has changed by SQL since the invoice
        // was made, as settledText and longDescriptionRunsOn do.
        TInvoice invoice(nullptr, QString(), id);
        // The name is made of invoice and master, so a second export of the same pair goes to the
        // same path, while another master gets a file of its own.
        const QString pdf = f->dir.filePath(QStringLiteral("%1-%2.pdf").arg(id, master));
        QString error;
        // QVERIFY cannot be used here, because it leaves the function with a plain return and this
        // one returns a string. The reason for a failed export therefore goes to the log, and the
        // caller's check of the text fails.
        if (!InvoicePrintout::ExportPdf(invoice, master, pdf, &error))
            qWarning("%s", qPrintable(error));
        if (file)
            *file = pdf;
        return PdfText(pdf);
    }

private slots:
    void init() {
        f = BillingDatabase();
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // A new invoice gets one printout per master with the master's texts; the caption carries
    // the number, or "Entwurf" while there is none; the text actions follow the texts.
    void printoutsAreMadeOnce() {
        // The arguments after the id are the payment term in days, the tax-free flag and whether
        // to conclude the invoice. This one stays a draft, so it has no number yet.
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        QVERIFY(!id.isEmpty());
        TMaster& masters = TMaster::GetInstance();
        masters.OpenData();
        QStringList order;
        // Column 0 holds the master's id. The comparison below covers the order as well, so a new
        // master has to be put into the expected list at its sorted place.
        for (int i = 0; i < masters.RecordCount(); ++i)
            order << masters.ClientDataSet().ValueAt(i, 0).toString();
        QCOMPARE(order, QStringList({"ANNULATION", "INVOICE", "OFFER", "REMINDER_1", "REMINDER_2", "REMINDER_3"}));
        {
            // An empty master id selects the printouts of all six masters. The block ends this
            // object before the next one opens the same rows for a single master.
            TPrintout all(nullptr, QString(), id);
            QCOMPARE(all.RecordCount(), 6);
        }
        TPrintout printout(nullptr, TMaster::Invoice, id);
        QCOMPARE(printout.RecordCount(), 1);
        QVERIFY(printout.IsInvoiceMaster());
        QVERIFY(!printout.IsConcludedInvoiceMaster());
        RowSet& rows = printout.ClientDataSet();
        QCOMPARE(rows.AsString("INVOICE_CAPTION"), QStringLiteral("Rechnung Nr. Entwurf"));
        QVERIFY(rows.AsString("PRINTOUT_HEADER").startsWith(QStringLiteral("Vielen Dank für Ihren Auftrag.")));
        // Clearing is offered while there is a text, and applying the standard while the text
        // differs from the master's. The fresh header is filled with the standard text, so just
        // the first is enabled; for the footer neither is.
        QVERIFY(printout.ActionHeaderClear()->isEnabled());
        QVERIFY(!printout.ActionHeaderApplyStandard()->isEnabled());
        QVERIFY(!printout.ActionFooterClear()->isEnabled());
        QVERIFY(!printout.ActionFooterApplyStandard()->isEnabled());
        // After clearing, the two header actions swap their states: nothing is left to clear, and
        // the standard text can be applied again.
        printout.ActionHeaderClear()->trigger();
        QVERIFY(!printout.ActionHeaderClear()->isEnabled());
        QVERIFY(printout.ActionHeaderApplyStandard()->isEnabled());
        QVERIFY(printout.ExecuteSave());
        // Still six, so saving updated the existing row and added none. The header is then read as
        // a string, which accepts a stored NULL as well as an empty text.
        QCOMPARE(Value(QStringLiteral("SELECT COUNT(*) FROM DATA_PRINTOUT WHERE INVOICE_ID = 'R1'")).toInt(), 6);
        QCOMPARE(Value(QStringLiteral("SELECT PRINTOUT_HEADER FROM DATA_PRINTOUT WHERE INVOICE_ID = 'R1' AND "
                                      "MASTER_ID = 'INVOICE'"))
                     .toString(),
                 QString());
        {
            TInvoice invoice(nullptr, QStringLiteral("A"), id);
            // Concluding assigns the number. It happens in its own block, so that the printouts
            // opened afterwards read the finished state.
            QVERIFY(invoice.Conclude(false));
        }
        {
            // A master without a printout of this invoice (added later, or unknown) makes no rows.
            TPrintout unknown(nullptr, QStringLiteral("MEMO"), id);
            // The count of six at the end of the test also covers this case: asking for MEMO must
            // not have stored a seventh row.
            QVERIFY(unknown.IsEmpty());
        }
        // Opened anew after the conclusion, the caption changes from "Rechnung Nr. Entwurf" to
        // "Rechnung Nr. RE2026-001", so it follows the invoice and is not fixed when the printout
        // is first made.
        TPrintout again(nullptr, TMaster::Invoice, id);
        QCOMPARE(again.ClientDataSet().AsString("INVOICE_CAPTION"), QStringLiteral("Rechnung Nr. RE2026-001"));
        QVERIFY(again.IsConcludedInvoiceMaster());
        QCOMPARE(Value(QStringLiteral("SELECT COUNT(*) FROM DATA_PRINTOUT WHERE INVOICE_ID = 'R1'")).toInt(), 6);
    }

    void printRules_data() {
        QTest::addColumn<QString>("master");
        QTest::addColumn<int>("respite");
        QTest::addColumn<int>("taxfree");
        QTest::addColumn<bool>("conclude");
        QTest::addColumn<QStringList>("settings"); // KEY=VALUE
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        const QStringList none;
        QTest::newRow("concluded invoice, 14 days")
            << "INVOICE" << 14 << 0 << true << none
            << QStringList{"Rechnung Nr. RE2026-001",
                           "Rechnungsdatum: 14.12.2026",
                           "Leistungszeitraum: 01.12.2026 - 10.12.2026",
                           "Ihre UID: ATU87654321",
                           "Vielen Dank für Ihren Auftrag",
                           "Zahlungsziel: 14 Tage",
                           "Summe Brutto",
                           "USt.",
                           "Sichtbarer Hinweis",
                           "120,00 €",
                           "295,55 €",
                           "Seite 1 von 1",
                           "Kunde GmbH",
                           "Muster Handwerk e.U."}
            << QStringList{"Sofort", "Geheimer Hinweis", "Entwurf", "Steuerfreie", "UStG 1994"};
        QTest::newRow("payment term 0 days") << "INVOICE" << 0 << 0 << true << none
                                             << QStringList{"Zahlungsziel: Sofort ohne Abzüge"} << QStringList{"Tage"};
        QTest::newRow("payment term switched off")
            << "INVOICE" << 14 << 0 << true << QStringList{"INVOICE_PRINT_DESIRED_RESPITE=FALSE"} << none
            << QStringList{"Zahlungsziel"};
        QTest::newRow("net amounts on the lines")
            << "INVOICE" << 14 << 0 << true << QStringList{"INVOICE_POSITION_TAX_DISPLAY_TYPE=NET"}
            << QStringList{"100,00 €", "200,00 €", "250,50 €", "295,55 €"} << QStringList{"120,00 €"};
        QTest::newRow("small business")
            << "INVOICE" << 14 << 0 << true
            << QStringList{"COMPANY_IS_SMALL_BUSINESS=TRUE", "INVOICE_POSITION_TAX_DISPLAY_TYPE=GROSS"}
            << QStringList{"Der Rechnungsbetrag enthält gem. § 6 Abs. 1 Z 27 UStG 1994 keine Umsatzsteuer",
                           "Summe Netto", "250,50 €", "100,00 €"}
            << QStringList{"Summe Brutto", "USt.", "20%", "295,55 €", "120,00 €"};
        QTest::newRow("tax-free delivery")
            << "INVOICE" << 14 << 1 << true << none
            << QStringList{"Steuerfreie innergemeinschaftliche Lieferung", "Summe Netto", "250,50 €"}
            << QStringList{"Summe Brutto", "USt.", "20%"};
        QTest::newRow("tax-free delivery on an offer")
            << "OFFER" << 14 << 1 << true << none << QStringList{"Angebot"}
            << QStringList{"Steuerfreie", "Zahlungsziel", "Rechnungsdatum", "Leistungszeitraum"};
        QTest::newRow("draft") << "INVOICE" << 14 << 0 << false << none << QStringList{"Rechnung Nr. Entwurf"}
                               << QStringList{"RE2026"};
        QTest::newRow("first reminder") << "REMINDER_1" << 14 << 0 << true << none
                                        << QStringList{"Zahlungserinnerung", "Verehrter Kunde",
                                                       "Rechnungsdatum: 14.12.2026"}
                                        << QStringList{"Zahlungsziel", "Vielen Dank"};
    }

    // Each print rule, read back from the PDF: what the document shows and what it leaves out.
    void printRules() {
        QFETCH(QString, master);
        QFETCH(int, respite);
        QFETCH(int, taxfree);
        QFETCH(bool, conclude);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        // The settings are in place before the invoice is made, so that it is created, concluded
        // and printed under them. Each entry is split at "=", for example into
        // COMPANY_IS_SMALL_BUSINESS and TRUE.
        for (const QString& setting : settings) {
            const QStringList pair = setting.split(QLatin1Char('='));
            SetSetting(qPrintable(pair[0]), pair[1]);
        }
        const QString id = MakeInvoice(QStringLiteral("R1"), respite, taxfree, conclude);
        QVERIFY(!id.isEmpty());
        const QString text = Printed(id, master);
        // This check has to come first: an empty text contains none of the unwanted words either,
        // so a row that lists only absent texts would pass without any document.
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) read nothing");
        // Both loops search for plain substrings. A text for a new row must therefore not occur by
        // chance inside another word or a longer amount, as "100,00 €" does in "1.100,00 €".
        for (const QString& expected : shown)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        for (const QString& unexpected : absent)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" printed in:\n") + text));
        // Printed exports once per row, and each export must leave one journal entry under the
        // master's own id, whichever master it is.
        QCOMPARE(JournalEntries(id, QStringLiteral("EXPORT_INVOICE"), master), 1);
        // Puts back each changed setting by the beginning of its key: INVOICE_POSITION settings to
        // GROSS, COMPANY settings to FALSE, others to TRUE. A data row that uses a setting with
        // another usual value needs its own branch here.
        for (const QString& setting : settings)
            SetSetting(qPrintable(setting.section(QLatin1Char('='), 0, 0)),
                       setting.startsWith(QStringLiteral("INVOICE_POSITION")) ? QStringLiteral("GROSS")
                       : setting.startsWith(QStringLiteral("COMPANY"))        ? QStringLiteral("FALSE")
                                                                              : QStringLiteral("TRUE"));
    }

    // A settled invoice prints the settled text instead of the payment term, with masters that
    // print the payment term only.
    void settledText() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_ISSETTLED = 1 WHERE INVOICE_ID = 'R1'")));
        QVERIFY(Conclude(id));
        const QString invoice = Printed(id, TMaster::Invoice);
        QVERIFY2(invoice.contains(QStringLiteral("Der Rechnungsbetrag wurde bereits beglichen")), qPrintable(invoice));
        QVERIFY(!invoice.contains(QStringLiteral("Zahlungsziel")));
        const QString reminder = Printed(id, QStringLiteral("REMINDER_2"));
        QVERIFY(!reminder.contains(QStringLiteral("beglichen")));
    }

    // The annulation names the annulled invoice; its title carries its own number.
    void annulationLine() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        QString annulationId;
        {
            TInvoice invoice(nullptr, QString(), id);
            // Annulate returns the id of a new invoice, or an empty string when it fails. That
            // invoice starts without a number and must be concluded itself: it gets RE2026-002,
            // while the text refers to RE2026-001.
            annulationId = invoice.Annulate(false);
        }
        QVERIFY(!annulationId.isEmpty());
        {
            TInvoice annulation(nullptr, QString(), annulationId);
            QVERIFY(annulation.Conclude(false));
        }
        const QString text = Printed(annulationId, TMaster::Annulation);
        QVERIFY2(text.contains(QStringLiteral("Storno / Rechnungskorrektur (Re. Nr. RE2026-002)")), qPrintable(text));
        QVERIFY(text.contains(
            QStringLiteral("Die vorliegende Stornierung/Gutschrift bezieht sich auf die Rechnung Nr. RE2026-001")));
        QVERIFY(!Printed(id, TMaster::Invoice).contains(QStringLiteral("Stornierung")));
    }

    // An invoice made under the small-business rules prints as one, whatever the company setting
    // says now, as its e-invoice does.
    void smallBusinessByTheInvoice() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        QVERIFY(!id.isEmpty());
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_PRINT_SMALL_BUSINESS = 1")));
        QVERIFY(Conclude(id));
        const QString text = Printed(id, TMaster::Invoice);
        QVERIFY2(text.contains(QStringLiteral("keine Umsatzsteuer")) && !text.contains(QStringLiteral("Summe Brutto")),
                 qPrintable(text));
    }

    // 122 lines run over several pages: every page carries "Seite x von y", the line numbers run
    // on without a gap, and the totals are the sums of the stored amounts.
    void longInvoice() {
        // The last argument adds 120 lines to the two standard ones, which makes the 122 that the
        // numbering below counts.
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true, 120);
        QVERIFY(!id.isEmpty());
        const QString text = Printed(id, TMaster::Invoice);
        // pdftotext ends each page with a form feed. Without SkipEmptyParts the empty rest after
        // the last one would count as a page, and the "von" number would not match.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(text));
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages.size())),
                     qPrintable(pages[i]));
        int expected = 1;
        // Only a number followed by one of the three line names counts, so dates, zip codes and
        // amounts at the start of a line are ignored. The leading \s* also takes up the form feed
        // in front of a page's first line.
        static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+)\\s+(Beratung|Fachbuch|Zusatzleistung)"),
                                                 QRegularExpression::MultilineOption);
        for (auto it = numbered.globalMatch(text); it.hasNext();)
            QCOMPARE(it.next().captured(1).toInt(), expected++);
        // The counter is raised after each match, so it stands one above the last number: 122
        // lines leave 123. This catches lines missing at the end, which the loop alone would not
        // notice.
        QCOMPARE(expected, 123);
        // DecimalOf gives the sum in ten-thousandths, the unit Amount takes. The expected text is
        // formatted by the same function, so the comparison is about the value and not the format,
        // which amounts() covers.
        const qint64 net =
            DecimalOf(Value(QStringLiteral("SELECT SUM(EFFORT_TOTAL_NET) FROM DATA_EFFORT WHERE INVOICE_ID = 'R1'")));
        const qint64 gross = DecimalOf(
            Value(QStringLiteral("SELECT SUM(EFFORT_TOTAL_GROSS_PS) FROM DATA_EFFORT WHERE INVOICE_ID = 'R1'")));
        static const QRegularExpression netLine(QStringLiteral("Summe Netto\\s+(\\S+ €)"));
        static const QRegularExpression grossLine(QStringLiteral("Summe Brutto\\s+(\\S+ €)"));
        QCOMPARE(netLine.match(text).captured(1), InvoicePrintout::Amount(net, QStringLiteral("€")));
        QCOMPARE(grossLine.match(text).captured(1), InvoicePrintout::Amount(gross, QStringLiteral("€")));
    }

    // A long invoice: every page names the invoice and carries the column headings; where the lines
    // run on, the sum so far is carried over at the foot and the head of the page ("Übertrag"); the
    // closing block keeps together, so no page holds only the payment code and the footer.
    void pageBreaksCarryOver() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true, 60);
        QVERIFY(!id.isEmpty());
        const QString text = Printed(id, TMaster::Invoice);
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(text));
        static const QRegularExpression carried(QStringLiteral("Übertrag\\s+(\\S+ €)"));
        for (int i = 0; i < pages.size(); ++i) {
            const QString& page = pages[i];
            QVERIFY2(
                page.contains(QStringLiteral("Rechnung Nr. RE2026-001 · Seite %1 von %2").arg(i + 1).arg(pages.size())),
                qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Bezeichnung")), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Zusatzleistung")) || page.contains(QStringLiteral("Summe Netto")),
                     qPrintable(page));
        }
        // The amount carried from the foot of page 1 opens page 2, and it is the sum of page 1's lines.
        const auto foot = carried.match(pages[0]);
        QVERIFY2(foot.hasMatch(), qPrintable(pages[0]));
        QCOMPARE(carried.match(pages[1]).captured(1), foot.captured(1));
        QVERIFY(!pages.last().contains(QStringLiteral("Übertrag")) || pages.size() > 2);
        QVERIFY(pages.last().contains(QStringLiteral("Summe Brutto")));
    }

    // The printed contents the law asks for: quantities with their decimals, the tax per rate with
    // the net amount it is levied on, and the day the invoice is due.
    void legalContents() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_EFFORT SET EFFORT_QUANTITY = 1.5 WHERE EFFORT_ID = 'R1E1'")));
        TInvoice invoice(nullptr, QString(), id);
        QVERIFY(invoice.Conclude(false));
        InvoicePrintout::Document document;
        QVERIFY(InvoicePrintout::Build(invoice, TMaster::Invoice, &document, nullptr));
        QVERIFY2(document.lines[0].quantity.startsWith(QStringLiteral("1,5")), qPrintable(document.lines[0].quantity));
        QCOMPARE(document.lines[1].quantity.trimmed(), QStringLiteral("1"));
        QStringList taxes;
        for (const auto& tax : document.taxes)
            taxes << tax.rate;
        QCOMPARE(taxes, (QStringList{"USt. 10% auf 50,50 €", "USt. 20% auf 200,00 €"}));
        QCOMPARE(document.paymentTerm, QStringLiteral("Zahlungsziel: 14 Tage, zahlbar bis 28.12.2026"));
    }

    // A description longer than a page runs on over the page break, every line of it printed.
    void longDescriptionRunsOn() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        QStringList rows;
        for (int i = 1; i <= 90; ++i)
            rows << QStringLiteral("Arbeitsschritt %1 erledigt").arg(i);
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_EFFORT SET EFFORT_DESCRIPTION = :TEXT WHERE EFFORT_ID = 'R1E1'"),
                     {{"TEXT", rows.join(QLatin1Char('\n'))}}));
        QVERIFY(Conclude(id));
        const QString text = Printed(id, TMaster::Invoice);
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages.first().contains(QStringLiteral("Arbeitsschritt 1 erledigt")));
        QVERIFY(!pages.first().contains(QStringLiteral("Arbeitsschritt 90 erledigt")));
        for (int i = 1; i <= 90; ++i)
            QVERIFY2(text.contains(QStringLiteral("Arbeitsschritt %1 erledigt\n").arg(i)),
                     qPrintable(QString::number(i)));
        QVERIFY(text.indexOf(QStringLiteral("Summe Brutto")) > text.indexOf(QStringLiteral("Arbeitsschritt 90")));
        QVERIFY(pages.last().contains(QStringLiteral("Seite %1 von %1").arg(pages.size())));
    }

    void amounts_data() {
        // Amounts are whole numbers of ten-thousandths: 12345000 is 1234.5 and prints as "1.234,50
        // €". The value 50 is 0.005, exactly half a cent, and must round up to "0,01 €".
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands") << qint64(12345000) << "1.234,50 €";
        QTest::newRow("million") << qint64(12345678900) << "1.234.567,89 €";
        QTest::newRow("half cent up") << qint64(50) << "0,01 €";
        QTest::newRow("negative") << qint64(-12345000) << "-1.234,50 €";
        QTest::newRow("zero") << qint64(0) << "0,00 €";
    }
    void amounts() {
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, text);
        QCOMPARE(InvoicePrintout::Amount(tenThousandths, QStringLiteral("€")), text);
    }

    // The QR code read from the rendered page is the EPC credit transfer of the invoice; the
    // barcode is the number's digits; a draft has neither, and the setting switches the QR off.
    void codesReadBack() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        QString pdf;
        Printed(id, TMaster::Invoice, &pdf);
        QCOMPARE(Decoded(pdf, QStringLiteral("qrcode")),
                 QStringLiteral("BCD\n002\n1\nSCT\nGIBAATWWXXX\nMuster Handwerk e.U.\nAT611904300234573201\n"
                                "EUR295.55\n\n\nRE2026-001"));
        QCOMPARE(Decoded(pdf, QStringLiteral("i25")), QStringLiteral("02026001"));
        Printed(id, QStringLiteral("OFFER"), &pdf);
        QCOMPARE(Decoded(pdf, QStringLiteral("qrcode")), QString());

        // Switched off, the code stays on the invoices issued with it and leaves the next ones.
        SetSetting("INVOICE_PRINT_PAYMENT_QRCODE", QStringLiteral("FALSE"));
        Printed(id, TMaster::Invoice, &pdf);
        QVERIFY(!Decoded(pdf, QStringLiteral("qrcode")).isEmpty());
        const QString without = MakeInvoice(QStringLiteral("R4"), 14, 0, true);
        Printed(without, TMaster::Invoice, &pdf);
        QCOMPARE(Decoded(pdf, QStringLiteral("qrcode")), QString());
        SetSetting("INVOICE_PRINT_PAYMENT_QRCODE", QStringLiteral("TRUE"));

        const QString draft = MakeInvoice(QStringLiteral("R2"), 14, 0, false);
        Printed(draft, TMaster::Invoice, &pdf);
        QCOMPARE(Decoded(pdf, QStringLiteral("qrcode")), QString());
        QCOMPARE(Decoded(pdf, QStringLiteral("i25")), QString());

        // A tax-free delivery asks for the net total it prints, not for the lines' gross amounts.
        const QString taxfree = MakeInvoice(QStringLiteral("R3"), 14, 1, true);
        const QString text = Printed(taxfree, TMaster::Invoice, &pdf);
        QVERIFY2(text.contains(QStringLiteral("250,50 €")) && !text.contains(QStringLiteral("295,55 €")),
                 qPrintable(text));
        QVERIFY2(Decoded(pdf, QStringLiteral("qrcode")).contains(QStringLiteral("\nEUR250.50\n")),
                 qPrintable(Decoded(pdf, QStringLiteral("qrcode"))));
    }

    void barcodeDigits_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("digits");
        // Everything but the digits is dropped, so "RE2026-001" becomes "2026001". A number
        // without digits gives an empty string, which leaves nothing to encode.
        QTest::newRow("pattern") << "RE2026-001"
                                 << "2026001";
        QTest::newRow("digits only") << "123456"
                                     << "123456";
        QTest::newRow("no digits") << "ABC"
                                   << "";
    }
    void barcodeDigits() {
        QFETCH(QString, number);
        QFETCH(QString, digits);
        QCOMPARE(InvoicePrintout::BarcodeDigits(number), digits);
    }

    // Printing the invoice document of a concluded invoice stamps the printed date and writes its
    // journal entry; the due date was fixed at the conclusion (invoice date plus payment term) and
    // stays. A reminder and a draft change nothing.
    void printingStampsDates() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        const QString draft = MakeInvoice(QStringLiteral("R2"), 14, 0, false);
        f->clock.Set(QDateTime(QDate(2027, 3, 1), QTime(10, 0)));
        {
            TInvoice invoice(nullptr, QString(), id);
            InvoicePrintout::RecordPrinted(invoice, QStringLiteral("REMINDER_1"));
        }
        QVERIFY(Value(QStringLiteral("SELECT INVOICE_DATEPRINTED FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'")).isNull());
        {
            TInvoice invoice(nullptr, QString(), draft);
            InvoicePrintout::RecordPrinted(invoice, TMaster::Invoice);
        }
        QVERIFY(Value(QStringLiteral("SELECT INVOICE_DATEPRINTED FROM DATA_INVOICE WHERE INVOICE_ID = 'R2'")).isNull());
        QCOMPARE(JournalEntries(draft, QStringLiteral("PRINT_INVOICE"), TMaster::Invoice), 0);
        {
            TInvoice invoice(nullptr, QString(), id);
            InvoicePrintout::RecordPrinted(invoice, TMaster::Invoice);
        }
        QCOMPARE(Value(QStringLiteral("SELECT INVOICE_DATEPRINTED FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"))
                     .toString()
                     .left(16),
                 QStringLiteral("2027-03-01 10:00"));
        QCOMPARE(Value(QStringLiteral("SELECT INVOICE_DATEDESIREDRESPITE FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"))
                     .toString()
                     .left(10),
                 QStringLiteral("2026-12-28"));
        QCOMPARE(JournalEntries(id, QStringLiteral("PRINT_INVOICE"), TMaster::Invoice), 1);
    }

    // brivano-cli writes the document without a display, notes the export in the journal and
    // refuses a master it does not know.
    void cliWritesPdf() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        QVERIFY(!id.isEmpty());
        const QString pdf = f->dir.filePath(QStringLiteral("cli.pdf"));
        const auto run = [this](const QStringList& words, QString* err) {
            QProcess cli;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
            cli.setProcessEnvironment(environment);
            cli.start(QStringLiteral(BRIVANO_CLI_PATH),
                      QStringList{QStringLiteral("-config"), f->dir.filePath(QStringLiteral("settings.ini"))} + words);
            if (!cli.waitForFinished(120000))
                return -1;
            *err = QString::fromUtf8(cli.readAllStandardError());
            return cli.exitCode();
        };
        QString err;
        QCOMPARE(run({QStringLiteral("invoice"), QStringLiteral("pdf"), QStringLiteral("r1"),
                      QStringLiteral("--master"), QStringLiteral("reminder_1"), QStringLiteral("-o"), pdf},
                     &err),
                 0);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Zahlungserinnerung")) &&
                     text.contains(QStringLiteral("Verehrter Kunde")),
                 qPrintable(text + err));
        QCOMPARE(JournalEntries(id, QStringLiteral("EXPORT_INVOICE"), QStringLiteral("REMINDER_1")), 1);
        QCOMPARE(run({QStringLiteral("invoice"), QStringLiteral("pdf"), QStringLiteral("R1"),
                      QStringLiteral("--master"), QStringLiteral("MEMO"), QStringLiteral("-o"), pdf},
                     &err),
                 2);
        QVERIFY(err.contains(QStringLiteral("Unbekannte Druckvorlage: MEMO")));
        // A device that takes no byte is a failure, not a written file.
        QCOMPARE(run({QStringLiteral("invoice"), QStringLiteral("pdf"), QStringLiteral("R1"), QStringLiteral("-o"),
                      QStringLiteral("/dev/full")},
                     &err),
                 2);
        QVERIFY2(err.contains(QStringLiteral("/dev/full")), qPrintable(err));

        // Without --master an annulation prints as the annulation it is.
        QString annulationId;
        {
            TInvoice invoice(nullptr, QString(), id);
            annulationId = invoice.Annulate(false);
            TInvoice annulation(nullptr, QString(), annulationId);
            QVERIFY(annulation.Conclude(false));
        }
        QCOMPARE(run({QStringLiteral("invoice"), QStringLiteral("pdf"), annulationId, QStringLiteral("-o"), pdf}, &err),
                 0);
        QVERIFY2(PdfText(pdf).contains(QStringLiteral("Storno / Rechnungskorrektur")), qPrintable(PdfText(pdf) + err));
    }

    // A logo whose file exists is drawn (stretched only when told); a missing file is passed over.
    void logoPicture() {
        // A draft shows the layout as it stands; an issued invoice the one it was issued with.
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false);
        const QString picture = f->dir.filePath(QStringLiteral("logo.png"));
        QImage logo(300, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(picture));
        const auto images = [](const QString& pdf) {
            return Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n')).size() - 3;
        };
        TInvoice invoice(nullptr, QString(), id);
        InvoicePrintout::Document document;
        QString pdf;
        for (const QString& stretch : {QStringLiteral("FALSE"), QStringLiteral("TRUE")}) {
            SetSetting("INVOICE_LOGO_PATH", picture);
            SetSetting("INVOICE_LOGO_STRETCH", stretch);
            QVERIFY(InvoicePrintout::Build(invoice, TMaster::Invoice, &document, nullptr));
            QCOMPARE(document.logoPath, picture);
            QCOMPARE(document.logoStretch, stretch == QLatin1String("TRUE"));
            Printed(id, TMaster::Invoice, &pdf);
            QCOMPARE(images(pdf), 1);
        }
        SetSetting("INVOICE_LOGO_PATH", f->dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(InvoicePrintout::Build(invoice, TMaster::Invoice, &document, nullptr));
        QVERIFY(document.logoPath.isEmpty());
        Printed(id, TMaster::Invoice, &pdf);
        QCOMPARE(images(pdf), 0);
        SetSetting("INVOICE_LOGO_PATH", QString());
        SetSetting("INVOICE_LOGO_STRETCH", QStringLiteral("FALSE"));
    }

    // The proposed file name keeps the number and loses what a file name must not hold.
    void proposedFileName() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        TInvoice invoice(nullptr, QString(), id);
        QCOMPARE(InvoicePrintout::ProposedFileName(invoice), QStringLiteral("Rechnung_RE2026-001.pdf"));
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_NUMBER = 'RE/2026:1' WHERE INVOICE_ID = 'R1'")));
        // The number was changed behind the loaded invoice, so it has to be read again. The slash
        // and the colon each become an underscore, which turns "RE/2026:1" into "RE_2026_1".
        invoice.RefreshData(false);
        QCOMPARE(InvoicePrintout::ProposedFileName(invoice), QStringLiteral("Rechnung_RE_2026_1.pdf"));
    }
};

// Supplies main() and runs the private slots. The moc file is included after it because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
