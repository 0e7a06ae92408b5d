#include "data/grid/TDBGridOlvesk.h"
#include "journal/TJournal.h"
#include "journal/views/TFormJournals.h"
#include "journal/views/TFrameJournals.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QStandardPaths>
#include <QToolButton>

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
const QString Customer1 = QStringLiteral("C0000000-0000-4000-8000-000000000001");
const QString Invoice1 = QStringLiteral("I0000000-0000-4000-8000-000000000001");
const QString Invoice2 = QStringLiteral("I0000000-0000-4000-8000-000000000002");
const QString Created = QStringLiteral("51246136-7803-40DB-BD74-DF5ED0F092AC");  // no colour
const QString Printed = QStringLiteral("F34D22BD-5B9F-4E5B-9F51-843AF555381F");  // colour 12252411
const QString Reminder = QStringLiteral("E94C6C4B-1E17-45D7-AF62-847C44FD3C04"); // colour 33023

const QStringList AllColumns{"JOURNALGROUP_ICON", "JOURNALTYPE_ICON",     "JOURNALTYPE_COLOR",
                             "JOURNAL_DATE",      "JOURNALTYPENAME_TEXT", "JOURNAL_NOTE",
                             "CUSTOMER_OUTLINE",  "INVOICE_OUTLINE",      "AUTHENTICATION_ACRONYM"};

// The fields of the visible columns of a frame, in order.
QStringList VisibleColumns(const TFrameJournals& frame) {
    QStringList fields;
    for (int column = 0; column < frame.Grid()->model()->columnCount(); ++column)
        if (!frame.Grid()->isColumnHidden(column))
            fields << frame.Grid()->FieldNameOfColumn(column);
    return fields;
}

QString CellText(const TFrameJournals& frame, int row, const char* field) {
    return frame.Grid()->model()->index(row, frame.FindColumn(field)).data().toString();
}
} // namespace

class TestJournalViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void initTestCase() {
        // As the program does outside a desktop session.
        QStringList folders = QIcon::themeSearchPaths();
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!folders.contains(folder))
                folders << folder;
        QIcon::setThemeSearchPaths(folders);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
    }
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        // Invoice 1 of customer 1 (Graz) has two entries, invoice 2 of customer 2 one in between.
        QString error;
        const bool ok = ExecuteBatch(
            TDatabase::GetInstance().Handle(),
            QStringLiteral(
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) VALUES "
                "('CO', 'Firma', 'AT', '%1');"
                "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID) "
                "VALUES ('CC', 'KS', 1, 'CO');"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, "
                "COUNTRY_CODEISO2) VALUES ('%2', 'Huber', 'Graz', 1, 'AT'), ('C2', 'Maier', NULL, 1, 'AT');"
                "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, CUSTOMER_ID, COSTCENTER_ID, "
                "CURRENCY_ID) VALUES ('%3', 'Fenster', 'RE-2026-1', '%2', 'CC', 'EUR'), "
                "('%4', 'Türen', 'RE-2026-2', 'C2', 'CC', 'EUR');"
                "INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, AUTHENTICATION_ID, "
                "INVOICE_ID) VALUES "
                "('J1', '2026-12-01 09:00:00.000', NULL, '%5', '%1', '%3'), "
                "('J3', '2026-12-10 09:00:00.000', 'Mahnung', '%7', '%1', '%3'), "
                "('J2', '2026-12-05 09:00:00.000', NULL, '%6', '%1', '%4');")
                .arg(Anna, Customer1, Invoice1, Invoice2, Created, Printed, Reminder),
            {}, &error);
        QVERIFY2(ok, qPrintable(error));
    }
    void cleanup() { f.reset(); }

    void columnsFollowTheBinding_data() {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<int>("rows");
        QTest::newRow("all") << QString() << QString() << QString() << 3;
        QTest::newRow("customer") << QString() << Customer1 << "CUSTOMER_OUTLINE" << 2;
        QTest::newRow("invoice") << Invoice2 << QString() << "INVOICE_OUTLINE" << 1;
    }

    void columnsFollowTheBinding() {
        QFETCH(QString, invoice);
        QFETCH(QString, customer);
        QFETCH(QString, hidden);
        QFETCH(int, rows);
        TFrameJournals frame(nullptr, invoice, customer);
        QStringList expected = AllColumns;
        expected.removeAll(hidden);
        QCOMPARE(VisibleColumns(frame), expected);
        QCOMPARE(frame.Grid()->model()->rowCount(), rows);

        // Titles and widths, read-only, and only the refresh tool.
        const QStringList titles{"", "", "", "Datum", "Ereignis", "Notiz", "Kunde", "Rechnung", "Benutzer"};
        const QList<int> widths{22, 22, 22, 100, 200, 200, 120, 100, 200};
        for (int column = 0; column < titles.size(); ++column) {
            QCOMPARE(frame.Grid()->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
            if (!frame.Grid()->isColumnHidden(column))
                QCOMPARE(frame.Grid()->columnWidth(column), widths[column]);
        }
        QCOMPARE(frame.PanelHeader()->text(), QStringLiteral("<b>Journal</b>"));
        QCOMPARE(frame.Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(frame.Grid()->selectionBehavior(), QAbstractItemView::SelectRows);
        frame.show();
        for (const char* name : {"ToolButtonAdd", "ToolButtonEdit", "ToolButtonDelete"})
            QVERIFY2(!frame.findChild<QToolButton*>(name)->isVisible(), name);
        auto* refresh = frame.findChild<QToolButton*>("ToolButton_1");
        QVERIFY(refresh && refresh->isVisible());
        QCOMPARE(refresh->defaultAction(), frame.Journal().ActionRefresh());
        QCOMPARE(refresh->defaultAction()->text(), QStringLiteral("&Aktualisieren"));
    }

    void newestFirstWithOutlines() {
        TFrameJournals frame(nullptr, {}, {});
        QCOMPARE(CellText(frame, 0, "JOURNALTYPENAME_TEXT"),
                 QStringLiteral("Die 3. Zahlungserinnerung wurde gedruckt"));
        QCOMPARE(CellText(frame, 1, "JOURNALTYPENAME_TEXT"), QStringLiteral("Die Rechnung wurde gedruckt"));
        QCOMPARE(CellText(frame, 2, "JOURNALTYPENAME_TEXT"), QStringLiteral("Die Rechnung wurde erstellt"));
        QCOMPARE(CellText(frame, 0, "JOURNAL_DATE"), QStringLiteral("10.12.2026"));
        QCOMPARE(CellText(frame, 0, "JOURNAL_NOTE"), QStringLiteral("Mahnung"));
        QCOMPARE(CellText(frame, 0, "CUSTOMER_OUTLINE"), QStringLiteral("Huber, \r\nGraz"));
        QCOMPARE(CellText(frame, 1, "CUSTOMER_OUTLINE"), QStringLiteral("Maier"));
        QCOMPARE(CellText(frame, 1, "INVOICE_OUTLINE"), QStringLiteral("RE-2026-2"));
        QCOMPARE(CellText(frame, 2, "AUTHENTICATION_ACRONYM"), QStringLiteral("anna"));

        // A new entry appears at the top after a refresh.
        ExecuteStatement(TDatabase::GetInstance().Handle(),
                         QStringLiteral("INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNALTYPE_ID, "
                                        "AUTHENTICATION_ID, INVOICE_ID) VALUES ('J4', '2026-12-12 08:00:00.000', "
                                        "'%1', '%2', '%3')")
                             .arg(Created, Anna, Invoice2));
        frame.Journal().ActionRefresh()->trigger();
        QCOMPARE(frame.Grid()->model()->rowCount(), 4);
        QCOMPARE(CellText(frame, 0, "JOURNAL_DATE"), QStringLiteral("12.12.2026"));
    }

    // Cells are white, the selected row light grey; the colour column shows the kind's colour
    // (0x00BBGGRR) inset by 2 pixels, or nothing when the kind has none.
    void cellColours() {
        TFrameJournals frame(nullptr, {}, {});
        frame.resize(1000, 300);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TDBGridOlvesk& grid = *frame.Grid();
        frame.Journal().ClientDataSet().MoveTo(1); // the printed invoice: 12252411
        QCOMPARE(grid.selectionModel()->selectedRows().first().row(), 1);
        const QImage image = grid.viewport()->grab().toImage();
        const int colour = frame.FindColumn("JOURNALTYPE_COLOR");
        auto pixel = [&](int row, int column, QPoint offset = {}) {
            const QRect cell = grid.visualRect(grid.model()->index(row, column));
            const QPoint at = (offset.isNull() ? cell.center() : cell.topLeft() + offset) * image.devicePixelRatio();
            return image.pixelColor(at);
        };
        QCOMPARE(pixel(1, colour), QColor(0xFB, 0xF4, 0xBA));      // 12252411 = 0xBAF4FB
        QCOMPARE(pixel(1, colour, {1, 1}), QColor(239, 239, 239)); // the inset, on the selected row
        QCOMPARE(pixel(0, colour), QColor(0xFF, 0x80, 0x00));      // 33023 = 0x0080FF
        QCOMPARE(pixel(0, colour, {1, 1}), QColor(Qt::white));
        QCOMPARE(pixel(2, colour), QColor(Qt::white)); // no colour
        const int note = frame.FindColumn("JOURNAL_NOTE");
        QCOMPARE(pixel(2, note, {grid.columnWidth(note) - 3, 2}), QColor(Qt::white));
        QCOMPARE(pixel(1, note, {grid.columnWidth(note) - 3, 2}), QColor(239, 239, 239));
        // The icon columns draw the kind's picture, not its number.
        const int kindIcon = frame.FindColumn("JOURNALTYPE_ICON");
        const QPoint corner = grid.visualRect(grid.model()->index(2, kindIcon)).topLeft() + QPoint(4, 2);
        const qreal ratio = image.devicePixelRatio();
        const QImage icon = image.copy(QRect(corner * ratio, QSize(16, 16) * ratio));
        int coloured = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                coloured += icon.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY2(coloured > 20, qPrintable(QString::number(coloured)));
    }

    void windowListsEverything() {
        TFormJournals window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Journal"));
        QCOMPARE(window.objectName(), QStringLiteral("FormJournals"));
        QVERIFY(window.findChild<TFrameJournals*>("FrameJournals"));
        QCOMPARE(window.Frame()->Grid()->model()->rowCount(), 3);
        QCOMPARE(VisibleColumns(*window.Frame()), AllColumns);
    }
};

QTEST_MAIN(TestJournalViews)
#include "tst_journalviews.moc"
