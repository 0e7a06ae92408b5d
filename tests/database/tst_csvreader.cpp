#include "database/CsvReader.h"

#include <QTest>

namespace {
// Records as "line:field|field" joined by " / ", with line feeds shown as "\n".
QString Show(const std::vector<CsvReader::Record>& records) {
    QStringList shown;
    for (const auto& record : records)
        shown << QString::number(record.line) + ':' + record.fields.join('|').replace('\n', QLatin1String("\\n"));
    return shown.join(QLatin1String(" / "));
}
} // namespace

class TestCsvReader : public QObject {
    Q_OBJECT

private slots:
    void parses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("records");
        QTest::newRow("plain, blanks stay") << "Huber Anna,Graz\nMaier,Wien 10\n"
                                            << "1:Huber Anna|Graz / 2:Maier|Wien 10";
        QTest::newRow("quoted delimiter and quote") << "\"Huber, Anna\",\"sagt \"\"Servus\"\"\""
                                                    << "1:Huber, Anna|sagt \"Servus\"";
        QTest::newRow("line break in quotes counts lines") << "\"Haupt\r\nstraße\",1\r\nnext,2"
                                                           << "1:Haupt\\nstraße|1 / 3:next|2";
        QTest::newRow("empty fields and trailing delimiter") << ",a,\n"
                                                             << "1:|a|";
        QTest::newRow("empty lines left out") << "\n\na\n\nb"
                                              << "3:a / 5:b";
        QTest::newRow("old Mac line ends") << "a\rb\r"
                                           << "1:a / 2:b";
        QTest::newRow("text after a closing quote is kept") << "\"a\"b,c"
                                                            << "1:ab|c";
        QTest::newRow("quote inside an unquoted field") << "a\"b,c"
                                                        << "1:a\"b|c";
    }
    void parses() {
        QFETCH(QString, text);
        QFETCH(QString, records);
        std::vector<CsvReader::Record> parsed;
        int errorLine = 0;
        QVERIFY(CsvReader::Parse(text, CsvReader::DetectDelimiter(text), &parsed, &errorLine));
        QCOMPARE(Show(parsed), records);
    }

    void unclosedQuoteNamesItsLine() {
        std::vector<CsvReader::Record> parsed;
        int errorLine = 0;
        QVERIFY(!CsvReader::Parse(QStringLiteral("a,b\nc,\"d\ne,f\n"), u',', &parsed, &errorLine));
        QCOMPARE(errorLine, 2);
    }

    void delimiterAndEncoding() {
        QCOMPARE(CsvReader::DetectDelimiter(u"Name;Ort;PLZ,Zusatz\na,b,c,d,e"), QChar(u';'));
        QCOMPARE(CsvReader::DetectDelimiter(u"Name,Ort;PLZ"), QChar(u','));
        QCOMPARE(CsvReader::Decode("\xEF\xBB\xBFStra\xC3\x9F"
                                   "e"),
                 QStringLiteral("Straße"));
        QCOMPARE(CsvReader::Decode("Stra\xC3\x9F"
                                   "e"),
                 QStringLiteral("Straße"));
        // Not UTF-8: Windows-1252, with the euro sign and quotes of 0x80 to 0x9F.
        QCOMPARE(CsvReader::Decode("Stra\xDF"
                                   "e \x80 \x84x\x93"),
                 QStringLiteral("Straße € „x“"));
    }

    // A byte-order mark names the encoding; a UTF-8 file with a broken byte is refused on its line,
    // not read as Windows-1252.
    void encodingCases_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("badLine");
        QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFEM\0\xFC\0l\0l\0e\0r\0", 14) << "Müller" << 0;
        QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF\0M\0\xFC\0l\0l\0e\0r", 14) << "Müller" << 0;
        QTest::newRow("UTF-8 with a broken byte") << QByteArray("M\xC3\xBCller\nHuber\nMa\xFFier\n") << "" << 3;
        QTest::newRow("marked UTF-8 with a broken byte") << QByteArray("\xEF\xBB\xBFStra\xDF"
                                                                       "e")
                                                         << "" << 1;
        QTest::newRow("Windows-1252 throughout") << QByteArray("M\xFCller\nStra\xDF"
                                                               "e")
                                                 << "Müller\nStraße" << 0;
    }
    void encodingCases() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, badLine);
        int line = -1;
        QCOMPARE(CsvReader::Decode(bytes, &line), text);
        QCOMPARE(line, badLine);
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
