#include "output/FileNames.h"

#include <QTest>

class TestFileNames : public QObject {
    Q_OBJECT

private slots:
    void safeFileName_data() {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Rechnung_RE2026-001.pdf"
                               << "Rechnung_RE2026-001.pdf";
        QTest::newRow("slashes choose no folder") << "Envelope_../../etc/passwd.pdf"
                                                  << "Envelope_.._.._etc_passwd.pdf";
        QTest::newRow("backslash and drive") << "Envelope_C:\\Windows\\x.pdf"
                                             << "Envelope_C__Windows_x.pdf";
        QTest::newRow("refused characters") << "Rechnung_2026/01*?\"<>|.pdf"
                                            << "Rechnung_2026_01______.pdf";
        QTest::newRow("control characters") << QStringLiteral("Envelope_A\tB\nC.pdf") << "Envelope_A_B_C.pdf";
        QTest::newRow("umlauts stay") << "Envelope_Müller & Söhne GmbH.pdf"
                                      << "Envelope_Müller & Söhne GmbH.pdf";
        QTest::newRow("leading dots and blanks") << " ..hidden.pdf "
                                                 << "hidden.pdf";
        QTest::newRow("nothing left") << " ... "
                                      << "Dokument.pdf";
    }
    void safeFileName() {
        QFETCH(QString, proposed);
        QFETCH(QString, safe);
        QCOMPARE(SafeFileName(proposed), safe);
    }
};

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
