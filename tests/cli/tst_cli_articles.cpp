#include "efforts/EffortAmounts.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

// The article catalogue on the command line: articles added, listed and imported, and efforts
// made from them with the amounts an entered effort gets.
class TestCliArticles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_, customer_;

    QStringList Args(const QStringList& words) const { return QStringList{"-config", ini_} + words; }
    QString Ok(const QStringList& words) { return CliOutput(ini_, words); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // The rows of "article list" after the header, without the identifier column.
    QStringList Listed(const QStringList& options = {}) {
        QStringList lines = Ok(QStringList{"article", "list"} + options).split('\n', Qt::SkipEmptyParts);
        if (lines.isEmpty())
            return lines;
        lines.removeFirst();
        for (QString& line : lines)
            line = line.section('\t', 1);
        return lines;
    }
    static qint64 Decimal(const QString& text) {
        qint64 value = 0;
        for (const QChar c : QString(text).remove('.').remove('-'))
            value = value * 10 + c.digitValue();
        return text.startsWith('-') ? -value : value;
    }

private slots:
    void initTestCase() {
        QVERIFY(MakeCliDatabase(dir_.path(), &ini_, &file_));
        QVERIFY(Ok({"taxrate", "add", "20", "--name", "Normal", "--default"}) != "FAILED");
        QVERIFY(Ok({"taxrate", "add", "10", "--name", "Ermäßigt"}) != "FAILED");
        customer_ = OutputValue(Ok({"customer", "add", "Huber KG"}), "CUSTOMER_ID");
        QVERIFY(!customer_.isEmpty());
    }

    // Added articles come back in the list as entered; a taken code, an unknown rate or unit is
    // refused and nothing is added.
    void addAndList() {
        QVERIFY(!OutputValue(Ok({"article", "add", "BER-1", "Beratung", "--net", "80", "--tax", "20", "--unit", "hours",
                                 "--description", "je Stunde"}),
                             "ARTICLE_ID")
                     .isEmpty());
        QVERIFY(
            !OutputValue(Ok({"article", "add", "BUCH-7", "Handbuch", "--gross", "33.33", "--tax", "10"}), "ARTICLE_ID")
                 .isEmpty());
        const QStringList expected = {"BER-1\tBeratung\tHOURS\t80.0000\t1\t20.00\t1\t0",
                                      "BUCH-7\tHandbuch\t\t33.3300\t0\t10.00\t1\t0"};
        QCOMPARE(Listed(), expected);
        QCOMPARE(Ok({"article", "list"}).section('\n', 0, 0),
                 "ARTICLE_ID\tARTICLE_CODE\tARTICLE_ACRONYM\tUNIT_CODE\tARTICLE_PRICE\tARTICLE_PRICEISNET\tTAXRATE_"
                 "VALUE\tARTICLE_ACTIVE\tCOUNTER_EFFORT");
        QCOMPARE(Listed({"--search", "hand"}), QStringList{expected[1]});

        const struct {
            QStringList words;
            QString message;
        } refused[] = {
            {{"BER-1", "Noch einmal", "--net", "1", "--tax", "20"},
             "Die Artikelnummer \"BER-1\" ist bereits vergeben."},
            {{" ber-1 ", "Klein", "--net", "1", "--tax", "20"}, "Die Artikelnummer \"ber-1\" ist bereits vergeben."},
            {{"NEU-1", "Neu", "--net", "1", "--tax", "7"}, "Unbekannter Steuersatz: 7"},
            {{"NEU-1", "Neu", "--net", "1", "--tax", "20", "--unit", "FASS"}, "Unbekannte Einheit: FASS"},
        };
        for (const auto& [words, message] : refused) {
            QString out, err;
            QCOMPARE(RunCli(Args(QStringList{"article", "add"} + words), &out, &err), 2);
            QCOMPARE(err.trimmed(), message);
        }
        QCOMPARE(Listed(), expected);
    }

    // An effort from a net and from a gross article: the article's values, and the amounts
    // CalculateAmounts gives for them; options given win over the article's.
    void effortFromArticle() {
        const struct {
            QStringList words;
            QString name;
            bool net;
            qint64 price, tax, quantity;
        } cases[] = {
            {{"--article", "ber-1", "--quantity", "1.5"}, "Beratung", true, 800000, 200000, 15000},
            {{"--article", " BUCH-7", "--quantity", "3"}, "Handbuch", false, 333300, 100000, 30000},
            {{"--article", "BUCH-7", "--quantity", "2", "--net", "25", "--tax", "20", "--name", "Anders"},
             "Anders",
             true,
             250000,
             200000,
             20000},
        };
        for (const auto& c : cases) {
            const QString out = Ok(QStringList{"effort", "add", "--customer", customer_} + c.words);
            QVERIFY2(out != "FAILED", qPrintable(c.words.join(' ')));
            QCOMPARE(OutputValue(out, "EFFORT_ACRONYM"), c.name);
            QVERIFY(!OutputValue(out, "ARTICLE_ID").isEmpty());
            EffortAmounts entered;
            entered.quantity = Currency::FromTenThousandths(c.quantity);
            entered.taxRate = Currency::FromTenThousandths(c.tax);
            (c.net ? entered.priceNet : entered.priceGross) = Currency::FromTenThousandths(c.price);
            const std::optional<EffortAmounts> expected = CalculateAmounts(entered, c.net);
            QVERIFY(expected);
            const std::pair<const char*, Currency> columns[] = {
                {"EFFORT_PRICE_NET", expected->priceNet},      {"EFFORT_PRICE_GROSS", expected->priceGross},
                {"EFFORT_PRICE_TAX", expected->priceTax},      {"EFFORT_TOTAL_NET", expected->totalNet},
                {"EFFORT_TOTAL_TAX_AS", expected->totalTaxAs}, {"EFFORT_TOTAL_GROSS_AS", expected->totalGrossAs},
                {"EFFORT_TOTAL_TAX_PS", expected->totalTaxPs}, {"EFFORT_TOTAL_GROSS_PS", expected->totalGrossPs},
            };
            for (const auto& [column, amount] : columns)
                QCOMPARE(Decimal(OutputValue(out, column)), amount.TenThousandths());
        }
        // The article of the first effort keeps its unit.
        TestConnection c(file_);
        QCOMPARE(c.Value("SELECT COUNT(*) FROM DATA_EFFORT JOIN SYSTEM_UNIT USING (UNIT_ID) WHERE "
                         "EFFORT_ACRONYM = 'Beratung' AND UNIT_CODE = 'HOURS'")
                     .toInt(),
                 1);
    }

    // Unknown and inactive codes make no effort.
    void effortFromUnknownOrInactiveArticle() {
        {
            TestConnection c(file_);
            c.Exec("INSERT INTO DATA_ARTICLE (ARTICLE_ID, ARTICLE_CODE, ARTICLE_ACRONYM, ARTICLE_PRICE, "
                   "ARTICLE_ACTIVE, TAXRATE_VALUE) VALUES ('X1', 'ALT-1', 'Ausgelaufen', 5, 0, 20)");
        }
        const std::pair<const char*, const char*> cases[] = {{"NIX-9", "Unbekannter Artikel: NIX-9"},
                                                             {"alt-1", "Der Artikel ALT-1 ist nicht aktiv."}};
        for (const auto& [code, message] : cases) {
            QString out, err;
            QCOMPARE(RunCli(Args({"effort", "add", "--customer", customer_, "--article", code, "--quantity", "1"}),
                            &out, &err),
                     2);
            QCOMPARE(err.trimmed(), QString::fromUtf8(message));
        }
        QCOMPARE(Listed({"--inactive"}), QStringList{"ALT-1\tAusgelaufen\t\t5.0000\t1\t20.00\t0\t0"});
    }

    // A file with a bad line is refused whole, naming the line; the corrected file comes in with
    // the defaults for what it leaves out.
    void importsArticles() {
        const QString mapping =
            Write("ArticleFields.txt", "ARTICLE_CODE\nARTICLE_ACRONYM\nARTICLE_PRICE\nTAXRATE_VALUE\nUNIT_ID\n");
        const struct {
            QByteArray lines;
            QString message;
        } bad[] = {
            {"K-1;Kabel;12,50;20\nK-2;Stecker;zwölf;20\n", "Zeile 3, Spalte ARTICLE_PRICE: \"zwölf\" ist keine Zahl."},
            {"K-1;Kabel;12,50;20\nK-2;Stecker;1;7\n", "Zeile 3, Spalte TAXRATE_VALUE: \"7\" ist nicht vorhanden."},
            {"K-1;Kabel;12,50;20\nk-1 ;Stecker;1;20\n",
             "Zeile 3, Spalte ARTICLE_CODE: Die Artikelnummer \"k-1\" ist bereits vergeben."},
            {"K-1;Kabel;12,50;20\nber-1;Stecker;1;20\n",
             "Zeile 3, Spalte ARTICLE_CODE: Die Artikelnummer \"ber-1\" ist bereits vergeben."},
            {"K-1;Kabel;12,50;20\n;Stecker;1;20\n", "Zeile 3, Spalte ARTICLE_CODE: Diese Spalte braucht einen Wert."},
        };
        const QStringList before = Listed({"--all"});
        for (const auto& [lines, message] : bad) {
            const QString file = Write("bad.csv", "Nummer;Name;Preis;Satz\n" + lines);
            QString out, err;
            QCOMPARE(RunCli(Args({"article", "import", file, "--mapping", mapping, "--skip-first-line"}), &out, &err),
                     2);
            QCOMPARE(err.trimmed(), message);
            QCOMPARE(Listed({"--all"}), before);
        }
        const QString good = Write("good.csv", "Nummer;Name;Preis;Satz\nK-1;Kabel;1.234,50;20\nK-2;Stecker;0.5;10\n");
        QString out, err;
        QCOMPARE(RunCli(Args({"article", "import", good, "--mapping", mapping, "--skip-first-line"}), &out, &err), 0);
        QCOMPARE(out.trimmed(), "2");
        QCOMPARE(Listed({"--search", "K-"}),
                 (QStringList{"K-1\tKabel\t\t1234.5000\t1\t20.00\t1\t0", "K-2\tStecker\t\t0.5000\t1\t10.00\t1\t0"}));
        // A file without rates: the default rate, a net price, active.
        const QString names = Write("names.txt", "ARTICLE_CODE\nARTICLE_ACRONYM\n");
        const QString plain = Write("plain.csv", "L-1,Leitung\n");
        QCOMPARE(RunCli(Args({"article", "import", plain, "--mapping", names}), &out, &err), 0);
        QCOMPARE(Listed({"--search", "L-1"}), QStringList{"L-1\tLeitung\t\t\t1\t20.00\t1\t0"});
    }

    void refusesWrongCalls() {
        QString err;
        QCOMPARE(RunCli(Args({"article", "add", "X"}), nullptr, &err), 2);
        QVERIFY(err.contains("article add CODE NAME"));
        QCOMPARE(RunCli(Args({"article", "add", "X", "Y", "--net", "1", "--gross", "2", "--tax", "20"}), nullptr, &err),
                 2);
        QCOMPARE(RunCli(Args({"article", "import"}), nullptr, &err), 2);
        QVERIFY(err.contains("article import DATEI"));
        QCOMPARE(RunCli(Args({}), nullptr, &err), 2);
        QVERIFY(err.contains("article add CODE NAME") && err.contains("--article CODE"));
    }
};

QTEST_GUILESS_MAIN(TestCliArticles)
#include "tst_cli_articles.moc"
