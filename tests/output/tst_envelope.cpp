#include "customers/TCompanies.h"
#include "output/Envelope.h"
#include "tests/output/EnvelopeChecks.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/users/UserRows.h"

#include <QDir>
#include <QFileInfo>

using namespace PdfReadBack;

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

bool Exec(const QString& sql, const QMap<QString, QVariant>& parameters = {}) {
    QString error;
    if (!ExecuteBatch(TDatabase::GetInstance().Handle(), sql, parameters, &error))
        qWarning("%s", qPrintable(error));
    return error.isEmpty();
}

// A block of the envelope in points from the page's top-left corner: margins of 10 mm.
QRectF OnPage(const QRectF& mm) {
    return QRectF((mm.x() + 10) * PointsPerMm, (mm.y() + 10) * PointsPerMm, mm.width() * PointsPerMm,
                  mm.height() * PointsPerMm);
}
} // namespace

Q_DECLARE_METATYPE(EnvelopeFormat)

class TestEnvelope : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(Exec(
            QStringLiteral(
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY, "
                "COUNTRY_CODEISO2, AUTHENTICATION_ID, COMPANY_ISDEFAULT) VALUES "
                "('CO', 'Muster Handwerk e.U.', 'Hauptstraße 1', '1010', 'Wien', 'AT', :USER, 1), "
                "('CO2', 'Zweitfirma OG', 'Nebengasse 7', '4020', 'Linz', 'AT', :USER, 0);"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ADDRESS, CUSTOMER_STREET, "
                "CUSTOMER_ZIPCODE, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) VALUES "
                "('K1', 'Kunde GmbH', 'z.Hd. Frau Dipl.-Ing. Maximiliane Musterfrau-Beispielhaft Abteilung "
                "Einkauf', 'Kundenplatz 5', '8010', 'Graz', 1, 'AT')"),
            {{"USER", Anna}}));
        TCompanies::GetInstance().RefreshData(false);
    }
    void cleanup() { f.reset(); }

    // Both envelopes: the page as the table gives it (landscape), the sender's address at the
    // top-left margin, the addressee's in its window, every word inside its block.
    void writtenEnvelope_data() {
        QTest::addColumn<EnvelopeFormat>("format");
        QTest::addColumn<QSizeF>("pageMm");
        QTest::addColumn<QRectF>("addresseeMm");
        QTest::newRow("C5") << EnvelopeFormat::C5 << QSizeF(229, 162) << QRectF(68, 67, 141, 40);
        QTest::newRow("DL") << EnvelopeFormat::DL << QSizeF(220, 110) << QRectF(90, 46, 108, 40);
    }
    void writtenEnvelope() {
        QFETCH(EnvelopeFormat, format);
        QFETCH(QSizeF, pageMm);
        QFETCH(QRectF, addresseeMm);
        EnvelopeTexts texts;
        texts.sender = CompanySender(QStringLiteral("CO"));
        QVERIFY(CustomerAddressee(QStringLiteral("k1"), &texts.addressee));
        const QString path = f->dir.filePath(QStringLiteral("envelope.pdf"));
        QString error;
        QVERIFY2(WriteEnvelopePdf(path, format, texts, &error), qPrintable(error));

        QCOMPARE(PageCount(path), 1);
        const QSizeF page = PageSize(path);
        QVERIFY2(qAbs(page.width() - pageMm.width() * PointsPerMm) < 1 &&
                     qAbs(page.height() - pageMm.height() * PointsPerMm) < 1,
                 qPrintable(QStringLiteral("%1 x %2 pts").arg(page.width()).arg(page.height())));

        const QString text = Text(path);
        for (const char* line : {"Muster Handwerk e.U.", "Hauptstraße 1", "1010 Wien", "Kunde GmbH", "Kundenplatz 5",
                                 "8010 Graz", "ÖSTERREICH"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);

        const QList<Word> words = Words(path);
        const QRectF sender = OnPage(QRectF(0, 0, 119, 31));
        const QRectF addressee = OnPage(addresseeMm);
        const Word first = Find(words, QStringLiteral("Muster"));
        const Word name = Find(words, QStringLiteral("Kunde"));
        // Each block starts at its corner (a glyph's side bearing and the line's ascent apart).
        QVERIFY2(qAbs(first.box.left() - sender.left()) < 1.5 && qAbs(first.box.top() - sender.top()) < 3,
                 qPrintable(QStringLiteral("sender at %1, %2").arg(first.box.left()).arg(first.box.top())));
        QVERIFY2(qAbs(name.box.left() - addressee.left()) < 1.5 && qAbs(name.box.top() - addressee.top()) < 3,
                 qPrintable(QStringLiteral("addressee at %1, %2").arg(name.box.left()).arg(name.box.top())));
        // The long address line wraps inside the window instead of running over its edge.
        const Word last = Find(words, QStringLiteral("Einkauf"));
        QVERIFY(last.box.top() > name.box.bottom());
        for (const Word& word : words) {
            const QRectF& block = word.box.top() < sender.bottom() ? sender : addressee;
            QVERIFY2(block.adjusted(-1, -3, 1, 3).contains(word.box),
                     qPrintable(QStringLiteral("%1 at %2, %3 - %4, %5 outside %6, %7 - %8, %9")
                                    .arg(word.text)
                                    .arg(word.box.left())
                                    .arg(word.box.top())
                                    .arg(word.box.right())
                                    .arg(word.box.bottom())
                                    .arg(block.left())
                                    .arg(block.top())
                                    .arg(block.right())
                                    .arg(block.bottom())));
        }
    }

    // The sender is the company asked for, else the shared list's current company; an unknown
    // customer or company gives nothing.
    void senderAndAddressee() {
        QCOMPARE(CompanySender(QStringLiteral("co2")), QStringLiteral("Zweitfirma OG\r\nNebengasse 7\r\n4020 Linz\r\n"
                                                                      "ÖSTERREICH\r\n"));
        RowSet& companies = TCompanies::GetInstance().ClientDataSet();
        QVERIFY(companies.Locate(QStringLiteral("COMPANY_ID"), QStringLiteral("CO2")));
        QVERIFY(CompanySender().startsWith(QStringLiteral("Zweitfirma OG\r\n")));
        QVERIFY(companies.Locate(QStringLiteral("COMPANY_ID"), QStringLiteral("CO")));
        QVERIFY(CompanySender().startsWith(QStringLiteral("Muster Handwerk e.U.\r\n")));
        QCOMPARE(CompanySender(QStringLiteral("NONE")), QString());
        QString addressee = QStringLiteral("unchanged");
        QVERIFY(!CustomerAddressee(QStringLiteral("NONE"), &addressee));
        QCOMPARE(addressee, QStringLiteral("unchanged"));
    }

    void formats() {
        EnvelopeFormat format = EnvelopeFormat::C5;
        QVERIFY(ParseEnvelopeFormat(QStringLiteral(" dl "), &format));
        QCOMPARE(format, EnvelopeFormat::DL);
        QVERIFY(ParseEnvelopeFormat(QStringLiteral("C5"), &format));
        QCOMPARE(format, EnvelopeFormat::C5);
        for (const char* refused : {"", "A4", "C6", "DIN Lang"})
            QVERIFY2(!ParseEnvelopeFormat(QString::fromLatin1(refused), &format), refused);
        QCOMPARE(EnvelopePageLayout(EnvelopeFormat::C5).pageSize().windowsId(), 28);
        QCOMPARE(EnvelopePageLayout(EnvelopeFormat::DL).pageSize().windowsId(), 27);
        QCOMPARE(EnvelopePageLayout(EnvelopeFormat::DL).orientation(), QPageLayout::Landscape);
    }

    // The customer's name cannot choose the folder nor hold characters a file system refuses.
    void proposedFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("plain") << "Kunde GmbH"
                               << "Envelope_Kunde GmbH.pdf";
        QTest::newRow("slash") << "Huber/Partner"
                               << "Envelope_Huber_Partner.pdf";
        QTest::newRow("parent folder") << "../../etc/passwd"
                                       << "Envelope_.._.._etc_passwd.pdf";
        QTest::newRow("backslash and drive") << "C:\\Windows\\x"
                                             << "Envelope_C__Windows_x.pdf";
        QTest::newRow("refused characters") << "A*B?<C>|\"D\""
                                            << "Envelope_A_B__C___D_.pdf";
        QTest::newRow("empty") << ""
                               << "Envelope_.pdf";
    }
    void proposedFileName() {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        const QString fileName = EnvelopeFileName(name);
        QCOMPARE(fileName, proposed);
        const QDir folder(f->dir.path());
        QCOMPARE(QFileInfo(folder.filePath(fileName)).absolutePath(), folder.absolutePath());
    }

    void unwritableFile() {
        QString error;
        QVERIFY(!WriteEnvelopePdf(f->dir.filePath(QStringLiteral("missing/folder/envelope.pdf")), EnvelopeFormat::DL,
                                  {QStringLiteral("A"), QStringLiteral("B")}, &error));
        QVERIFY(error.contains(QStringLiteral("missing/folder/envelope.pdf")));
    }
};

QTEST_MAIN(TestEnvelope)
#include "tst_envelope.moc"
