#include "tests/output/EnvelopeChecks.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QFileInfo>

using namespace PdfReadBack;

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
} // namespace

class TestCliEnvelope : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

private slots:
    void initTestCase() {
        // The verb needs no display and no platform chosen for it.
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(MakeCliDatabase(dir_.filePath(QStringLiteral("db")), &ini_, &file_));
        TestConnection c(file_);
        QCOMPARE(c.Exec(QStringLiteral(
                            "INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                            "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES ('%1', 'anna', "
                            "'anna@example.at', '$argon2id$LOCKED', 'ADMIN');"
                            "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, "
                            "COMPANY_CITY, COUNTRY_CODEISO2, AUTHENTICATION_ID, COMPANY_ISDEFAULT) VALUES "
                            "('CO', 'Muster Handwerk e.U.', 'Hauptstraße 1', '1010', 'Wien', 'AT', '%1', 1), "
                            "('CO2', 'Zweitfirma OG', 'Nebengasse 7', '4020', 'Linz', 'AT', '%1', 0);"
                            "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_STREET, "
                            "CUSTOMER_ZIPCODE, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) VALUES "
                            "('K1', 'Kunde GmbH', 'Kundenplatz 5', '8010', 'Graz', 1, 'AT')")
                            .arg(Anna)),
                 QString());
    }

    void writesTheEnvelope_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSizeF>("pageMm");
        QTest::addColumn<QString>("sender");
        QTest::newRow("C5") << QStringList{"--format", "C5"} << QSizeF(229, 162) << "Muster Handwerk e.U.";
        QTest::newRow("dl, other company")
            << QStringList{"--format", "dl", "--company", "co2"} << QSizeF(220, 110) << "Zweitfirma OG";
    }
    void writesTheEnvelope() {
        QFETCH(QStringList, options);
        QFETCH(QSizeF, pageMm);
        QFETCH(QString, sender);
        const QString path = dir_.filePath(QStringLiteral("Envelope_%1.pdf").arg(QTest::currentDataTag()));
        QString out, err;
        QCOMPARE(
            RunCli(Args(QStringList{"customer", "envelope", "k1"} + options + QStringList{"-o", path}), &out, &err), 0);
        QCOMPARE(err, QString());
        const QSizeF page = PageSize(path);
        QVERIFY2(qAbs(page.width() - pageMm.width() * PointsPerMm) < 1 &&
                     qAbs(page.height() - pageMm.height() * PointsPerMm) < 1,
                 qPrintable(QStringLiteral("%1 x %2 pts").arg(page.width()).arg(page.height())));
        const QString text = Text(path);
        QVERIFY2(text.contains(sender), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Kundenplatz 5")) && text.contains(QStringLiteral("8010 Graz")),
                 qPrintable(text));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad format") << QStringList{"K1", "--format", "A4"} << "Unbekanntes Kuvert: A4 (C5 oder DL)";
        QTest::newRow("unknown customer") << QStringList{"NONE", "--format", "DL"} << "Kunde nicht gefunden: NONE";
        QTest::newRow("unknown company") << QStringList{"K1", "--format", "DL", "--company", "NONE"}
                                         << "Firma nicht gefunden: NONE";
        QTest::newRow("no format") << QStringList{"K1"} << "Aufruf:";
    }
    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        const QString path = dir_.filePath(QStringLiteral("refused.pdf"));
        QString out, err;
        QCOMPARE(RunCli(Args(QStringList{"customer", "envelope"} + words + QStringList{"-o", path}), &out, &err), 2);
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(out, QString());
        QVERIFY(!QFile::exists(path));
    }

    // A device that takes no byte: the envelope is not reported as written, and the device stays one.
    void fullDeviceIsAFailure() {
        QString out, err;
        QCOMPARE(RunCli(Args({"customer", "envelope", "K1", "--format", "DL", "-o", "/dev/full"}), &out, &err), 2);
        QVERIFY2(err.contains("/dev/full") && err.contains("nicht geschrieben"), qPrintable(err));
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
};

QTEST_GUILESS_MAIN(TestCliEnvelope)
#include "tst_cli_envelope.moc"
