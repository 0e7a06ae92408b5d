#include "customers/CustomerImporter.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormImporter.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace {
const QString Id1 = QStringLiteral("1B3C5D7E-0000-4000-8000-000000000001");
const QString Id2 = QStringLiteral("1B3C5D7E-0000-4000-8000-000000000002");

// What a case looks at: name, city, description, activity, country and creation time of every
// customer, by name.
const char* Summary =
    "SELECT IFNULL(group_concat(LINE, ';'), '') FROM (SELECT CUSTOMER_ACRONYM || '|' || IFNULL(CUSTOMER_CITY, '') || "
    "'|' || IFNULL(CUSTOMER_DESCRIPTION, '') || '|' || CUSTOMER_ACTIVE || '|' || COUNTRY_CODEISO2 || '|' || "
    "IFNULL(CUSTOMER_DATECREATED, '') AS LINE FROM DATA_CUSTOMER ORDER BY CUSTOMER_ACRONYM)";
} // namespace

class TestCustomerImport : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TCustomers> list;

    QString WriteFile(const QByteArray& bytes, const QString& name = QStringLiteral("kunden.csv")) {
        const QString path = f->dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    CustomerImporter::Result Import(const QByteArray& bytes, const QStringList& columns, bool skipFirstLine) {
        std::vector<CsvReader::Record> records;
        QString error;
        if (!CustomerImporter::ReadFile(WriteFile(bytes), &records, &error))
            qFatal("%s", qPrintable(error));
        return CustomerImporter::Import(*list, records, columns, skipFirstLine);
    }
    static QVariant Query(const QString& sql) { return QueryValue(TDatabase::GetInstance().Handle(), sql); }
    static qlonglong Customers() { return Query("SELECT COUNT(*) FROM DATA_CUSTOMER").toLongLong(); }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        TSettingSystem::GetInstance().SetLanguageCode("DE");
        list = std::make_unique<TCustomers>();
        list->SetFilterMode(TCustomers::ShowAll);
    }
    void cleanup() {
        list.reset();
        f.reset();
    }

    void initialColumnsAreTheStoredAndJoinedOnes() {
        const QStringList columns = CustomerImporter::DataColumns(list->ClientDataSet());
        QCOMPARE(columns.size(), 27);
        QCOMPARE(columns.first(), "CUSTOMER_ID");
        QCOMPARE(columns.mid(13, 3), QStringList({"CUSTOMER_DATECREATED", "COUNTRY_CODEISO2", "COUNTRY_CODEISO3"}));
        QCOMPARE(columns.mid(22),
                 QStringList({"COUNTER_INVOICEBILL", "CUSTOMER_BUYER_REFERENCE", "CUSTOMER_IS_CONSUMER",
                              "CUSTOMER_DISCOUNT_PERCENT", "CUSTOMER_DISCOUNT_DAYS"}));
        QVERIFY(!columns.contains("CUSTOMER_ZIPCITY"));
    }

    void importsFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("skipFirstLine");
        QTest::addColumn<QString>("expected");
        const QStringList nameActiveCountry{"CUSTOMER_ID", "CUSTOMER_ACRONYM", "CUSTOMER_ACTIVE", "COUNTRY_CODEISO2"};
        QTest::newRow("one line, skipped as header")
            << QByteArray("Muster GmbH,1,AT\n") << nameActiveCountry << true << QString();
        QTest::newRow("quoted name") << (Id1 + ",\"Muster GmbH\",1,AT").toUtf8() << nameActiveCountry << false
                                     << "Muster GmbH|||1|AT|";
        QTest::newRow("blanks inside an unquoted value stay")
            << (Id1 + ", Muster  GmbH ,1,at\r\n").toUtf8() << nameActiveCountry << false << " Muster  GmbH |||1|AT|";
        QTest::newRow("delimiter and line breaks in quotes")
            << QByteArray("Name,Notiz,Aktiv\r\n\"Huber, Maier & Co\",\"erste Zeile\r\nzweite \"\"Zeile\"\"\",0\r\n")
            << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_DESCRIPTION", "CUSTOMER_ACTIVE"} << true
            << "Huber, Maier & Co||erste Zeile\nzweite \"Zeile\"|0|AT|";
        QTest::newRow("semicolons, UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBFName;Ort;Land\nMüller;Graz;AT\nSchmidt, Hans;Köln;DE\n")
            << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_CITY", "COUNTRY_CODEISO2"} << true
            << "Müller|Graz||1|AT|;Schmidt, Hans|Köln||1|DE|";
        QTest::newRow("Windows-1252") << QByteArray("B\xE4"
                                                    "cker \xD6hl;Stra\xDF"
                                                    "e;S\xFC\xDF\n")
                                      << QStringList{"CUSTOMER_ACRONYM", "", "CUSTOMER_CITY"} << false
                                      << "Bäcker Öhl|Süß||1|AT|";
        QTest::newRow("creation times") << QByteArray("A,15.03.2024 10:30\nB,2024-03-16\n")
                                        << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_DATECREATED"} << false
                                        << "A|||1|AT|2024-03-15 10:30:00;B|||1|AT|2024-03-16 00:00:00";
        QTest::newRow("more values than entries, empty values")
            << QByteArray("A,,x,y\n") << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_CITY"} << false << "A|||1|AT|";
    }
    void importsFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, columns);
        QFETCH(bool, skipFirstLine);
        QFETCH(QString, expected);
        const int rows = expected.isEmpty() ? 0 : static_cast<int>(expected.count(';') + 1);
        const CustomerImporter::Result result = Import(file, columns, skipFirstLine);
        QVERIFY2(result.Ok(), qPrintable(result.Text()));
        QCOMPARE(result.imported, rows);
        QCOMPARE(Query(Summary).toString(), expected);
        // The list shows the new customers and has nothing left to save.
        QCOMPARE(list->RecordCount(), rows);
        QCOMPARE(list->ClientDataSet().ChangeCount(), 0);
    }

    void missingColumnsGetDefaults() {
        const CustomerImporter::Result result = Import("Anna\nBert\n", {"CUSTOMER_ACRONYM"}, false);
        QVERIFY2(result.Ok(), qPrintable(result.Text()));
        QCOMPARE(Query("SELECT COUNT(DISTINCT CUSTOMER_ID) FROM DATA_CUSTOMER WHERE length(CUSTOMER_ID) = 36 AND "
                       "CUSTOMER_ACTIVE = 1 AND COUNTRY_CODEISO2 = 'AT'")
                     .toInt(),
                 2);
        QCOMPARE(list->RecordCount(), 2);
    }

    void refusesFilesWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("column");
        const QStringList nameActive{"CUSTOMER_ACRONYM", "CUSTOMER_ACTIVE"};
        QTest::newRow("bad last line") << QByteArray("Name,Aktiv\nA,1\nB,0\nC,1\nD,GmbH\n") << nameActive << 5
                                       << "CUSTOMER_ACTIVE";
        QTest::newRow("bad line after a record of two lines")
            << QByteArray("Name,Aktiv\n\"A\nund B\",1\nC,zwei\n") << nameActive << 4 << "CUSTOMER_ACTIVE";
        QTest::newRow("value missing") << QByteArray("Name,Aktiv\nA,1\nB\n") << nameActive << 3 << "CUSTOMER_ACTIVE";
        QTest::newRow("required value empty") << QByteArray("Name,Aktiv\nA,\n") << nameActive << 2 << "CUSTOMER_ACTIVE";
        QTest::newRow("unknown country") << QByteArray("Name,Land\nA,AT\nB,XX\n")
                                         << QStringList{"CUSTOMER_ACRONYM", "COUNTRY_CODEISO2"} << 3
                                         << "COUNTRY_CODEISO2";
        QTest::newRow("unknown cost centre")
            << QByteArray("Name,KST\nA,nirgends\n") << QStringList{"CUSTOMER_ACRONYM", "COSTCENTER_ID"} << 2
            << "COSTCENTER_ID";
        QTest::newRow("text too long") << QByteArray("Name,PLZ\nA,12345678901\n")
                                       << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_ZIPCODE"} << 2
                                       << "CUSTOMER_ZIPCODE";
        QTest::newRow("no date") << QByteArray("Name,Datum\nA,gestern\n")
                                 << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_DATECREATED"} << 2
                                 << "CUSTOMER_DATECREATED";
        QTest::newRow("identifier twice") << (QStringLiteral("Name,ID\nA,%1\nB,%1\n").arg(Id1)).toUtf8()
                                          << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_ID"} << 3 << "CUSTOMER_ID";
        QTest::newRow("identifier in the table (found while writing)")
            << (QStringLiteral("Name,ID\nA,%1\nB,%2\n").arg(Id1, Id2)).toUtf8()
            << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_ID"} << 3 << "CUSTOMER_ID";
        QTest::newRow("unknown column") << QByteArray("Name\nA\n") << QStringList{"CUSTOMER_NAME"} << 0
                                        << "CUSTOMER_NAME";
        for (const char* column :
             {"COUNTRY_CODEISO3", "COUNTRYNAME_ACRONYM", "COUNTRY_ICON", "COUNTER_EFFORT", "CUSTOMER_ZIPCITY"})
            QTest::addRow("read-only %s", column)
                << QByteArray("Name,X\nA,1\n") << QStringList{"CUSTOMER_ACRONYM", column} << 0 << column;
        QTest::newRow("column twice") << QByteArray("Name,X\nA,B\n")
                                      << QStringList{"CUSTOMER_ACRONYM", "CUSTOMER_ACRONYM"} << 0 << "CUSTOMER_ACRONYM";
    }
    void refusesFilesWhole() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, columns);
        QFETCH(int, line);
        QFETCH(QString, column);
        // A customer saved before stays, the file's other lines do not come in.
        QCOMPARE(Import((Id2 + ",Vorher").toUtf8(), {"CUSTOMER_ID", "CUSTOMER_ACRONYM"}, false).imported, 1);
        const CustomerImporter::Result result = Import(file, columns, true);
        QVERIFY(!result.Ok());
        QCOMPARE(result.line, line);
        QCOMPARE(result.column, column);
        QVERIFY2(result.Text().contains(column), qPrintable(result.Text()));
        if (line > 0)
            QVERIFY2(result.Text().startsWith(QStringLiteral("Zeile %1, ").arg(line)), qPrintable(result.Text()));
        QCOMPARE(Customers(), 1);
        QCOMPARE(list->RecordCount(), 1);
        QCOMPARE(list->ClientDataSet().ChangeCount(), 0);
    }

    void mappingRoundTripKeepsEmptyEntries_data() {
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("inside and at the end") << QStringList{"CUSTOMER_ID", "", "CUSTOMER_ACRONYM", "", ""};
        QTest::newRow("one empty entry") << QStringList{""};
        QTest::newRow("none") << QStringList{};
    }
    void mappingRoundTripKeepsEmptyEntries() {
        QFETCH(QStringList, columns);
        const QString path = f->dir.filePath("ImportCustomerFields.txt");
        QString error;
        QVERIFY(CustomerImporter::SaveMapping(path, columns, &error));
        QStringList loaded{"stale"};
        QVERIFY(CustomerImporter::LoadMapping(path, &loaded, &error));
        QCOMPARE(loaded, columns);
    }

    // The window: the column list as the user arranges it, and the import it starts.

    void windowStartsWithTheListsColumns() {
        TFormImporter window(*list);
        QCOMPARE(window.windowTitle(), "Importassistent");
        QCOMPARE(window.Columns(), CustomerImporter::DataColumns(list->ClientDataSet()));
        QVERIFY(window.findChild<QCheckBox*>("CheckBoxIgnoreFirstRow")->isChecked());
        QCOMPARE(window.ActionOpenFile()->shortcut(), QKeySequence("Ctrl+O"));
        QVERIFY(!window.ActionDelete()->isEnabled());
        QVERIFY(!window.ActionErase()->isEnabled());
        auto* fields = window.findChild<QListWidget*>("FieldList");
        fields->setCurrentRow(1);
        QVERIFY(window.ActionDelete()->isEnabled());
        QVERIFY(window.ActionErase()->isEnabled());
    }

    void dragMovesAnEntryOntoAnother_data() {
        QTest::addColumn<bool>("ontoEntry");
        QTest::newRow("onto the third entry") << true;
        QTest::newRow("beside the entries") << false;
    }
    void dragMovesAnEntryOntoAnother() {
        QFETCH(bool, ontoEntry);
        TFormImporter window(*list);
        window.resize(1000, 900);
        window.SetColumns(window.Columns().mid(0, 16)); // leaves room below the entries
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* fields = window.findChild<QListWidget*>("FieldList");
        const QStringList before = window.Columns();
        const int from = static_cast<int>(before.indexOf("COUNTRY_CODEISO2"));
        fields->setCurrentRow(from);
        const QPoint at =
            ontoEntry ? fields->visualItemRect(fields->item(2)).center() : QPoint(10, fields->viewport()->height() - 5);
        QVERIFY(ontoEntry || !fields->itemAt(at));
        std::unique_ptr<QMimeData> data(fields->model()->mimeData({fields->currentIndex()}));
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fields->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fields->viewport(), &drop);
        QStringList expected = before;
        if (ontoEntry)
            expected.move(from, 2);
        QCOMPARE(window.Columns(), expected);
        QCOMPARE(window.Columns().size(), before.size());
    }

    void entriesAreErasedDeletedSavedAndLoaded() {
        TFormImporter window(*list);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* fields = window.findChild<QListWidget*>("FieldList");
        fields->setFocus();
        fields->setCurrentRow(0);
        QTest::keyClick(fields, Qt::Key_Delete); // CUSTOMER_ID goes
        fields->setCurrentRow(1);
        QTest::keyClick(fields, Qt::Key_Space); // CUSTOMER_SALUTATION becomes empty
        const QStringList arranged = window.Columns();
        QCOMPARE(arranged.mid(0, 3), QStringList({"CUSTOMER_ACRONYM", "", "CUSTOMER_CONTACT"}));
        QCOMPARE(arranged.size(), 26);
        const QString path = f->dir.filePath("ImportCustomerFields.txt");
        f->prompt.fileNames << path << path;
        window.ActionSaveSettings()->trigger();
        window.ActionRefreshDataSet()->trigger();
        QCOMPARE(window.Columns().size(), 27);
        window.ActionLoadSettings()->trigger();
        QCOMPARE(window.Columns(), arranged);
    }

    void windowImportsAFileAndSaysWhatHappened() {
        QByteArray file("Name;Ort;Aktiv\n");
        for (int i = 1; i <= 1000; ++i)
            file += QStringLiteral("Kunde %1;Wien;%2\n").arg(i).arg(i == 1000 ? QStringLiteral("x") : "1").toUtf8();
        TFormImporter window(*list);
        window.SetColumns({"CUSTOMER_ACRONYM", "CUSTOMER_CITY", "CUSTOMER_ACTIVE"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f->prompt.fileNames << WriteFile(file);
        window.ActionOpenFile()->trigger();
        auto* lines = window.findChild<QTableView*>("FileList");
        QCOMPARE(lines->model()->rowCount(), 1001);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualRect(lines->model()->index(2, 1)).center());
        auto* values = window.findChild<QListWidget*>("RecordValues");
        QCOMPARE(values->count(), 3);
        QCOMPARE(values->item(0)->text(), "Kunde 2");

        auto* label = window.findChild<QLabel*>("LabelResult");
        auto* button = window.findChild<QPushButton*>("ActionImport");
        button->click();
        QCOMPARE(label->text(), "Zeile 1001, Spalte CUSTOMER_ACTIVE: \"x\" ist keine ganze Zahl.");
        QCOMPARE(lines->currentIndex().row(), 1000);
        auto* progress = window.findChild<QProgressBar*>("ProgressBar");
        QCOMPARE(progress->value(), 0);
        QCOMPARE(Customers(), 0);

        f->prompt.fileNames << WriteFile(file.replace(";x\n", ";0\n"));
        window.ActionOpenFile()->trigger();
        button->click();
        QCOMPARE(label->text(), "1000 Kunden importiert.");
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(Customers(), 1000);
        QCOMPARE(list->RecordCount(), 1000);
    }
};

QTEST_MAIN(TestCustomerImport)
#include "tst_customerimport.moc"
