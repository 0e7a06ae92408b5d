#include "data/SQLiteDB.h"
#include "tests/support/DatabaseFixture.h"

using namespace SQLiteDB;

namespace {
// Every row and current-row announcement while it lives.
class Announcements : public IObservationReceiverDataRowChanged<DataRow>, public IObservationReceiverChanged<SLQuery> {
public:
    Announcements() {
        GetRegistry<DataRowChangedObserver>().Add(this);
        GetRegistry<DataChangedObserver>().Add(this);
    }
    ~Announcements() override {
        GetRegistry<DataRowChangedObserver>().Remove(this);
        GetRegistry<DataChangedObserver>().Remove(this);
    }
    void DataRowChanged(DataRow*, int kind) override { kinds << kind; }
    void Changed(SLQuery*) override { ++currentChanges; }
    void Reset() {
        kinds.clear();
        currentChanges = 0;
    }

    QList<int> kinds;
    int currentChanges = 0;
};

class ItemRecord : public Record {
public:
    explicit ItemRecord(int qtyFlags = 0) {
        Query().AddField(
            std::make_unique<IntegerField>(QStringLiteral("ITEM_ID"), QStringLiteral("ITEM"), FieldDef::Key));
        Query().AddField(std::make_unique<StringField>(QStringLiteral("ITEM_NAME"), QStringLiteral("ITEM")));
        Query().AddField(std::make_unique<IntegerField>(QStringLiteral("ITEM_QTY"), QStringLiteral("ITEM"), qtyFlags));
        Query().SetSQL(SelectSQL());
    }
    QString SelectSQL() const override { return QStringLiteral("SELECT * FROM ITEM ORDER BY ITEM_ID"); }
    QString UpdateSQL() const override { return updateText; }

    QString updateText;
};

int Id(const DataRow* row) {
    return row ? row->FindField(QStringLiteral("ITEM_ID"))->AsInteger() : 0;
}

int TraceStatement(unsigned, void* context, void* statement, void*) {
    const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    // The transaction and the savepoint around each saved row are not what these tests look at.
    static const QStringList control = {QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
                                        QStringLiteral("ROLLBACK"), QStringLiteral("BEGIN"), QStringLiteral("COMMIT")};
    if (std::none_of(control.begin(), control.end(), [&text](const QString& word) { return text.startsWith(word); }))
        static_cast<QStringList*>(context)->append(text);
    return 0;
}
} // namespace

class TestSQLiteDB : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    static sqlite3* Handle() { return TDatabase::GetInstance().Handle(); }

    QString Items() {
        TestConnection c(f->databaseFile);
        return c
            .Value(QStringLiteral("SELECT group_concat(ITEM_ID || '|' || ifnull(ITEM_NAME, 'NULL') || '|' || "
                                  "ifnull(ITEM_QTY, 'NULL'), ';') FROM (SELECT * FROM ITEM ORDER BY ITEM_ID)"))
            .toString();
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("CREATE TABLE ITEM (ITEM_ID INTEGER PRIMARY KEY, "
                                                          "ITEM_NAME VARCHAR(50), ITEM_QTY INTEGER)")));
        QVERIFY(ExecuteStatement(
            Handle(), QStringLiteral("INSERT INTO ITEM VALUES (1, 'Apple', 5), (2, 'Pear', 7), (3, NULL, NULL)")));
    }
    void cleanup() { f.reset(); }

    void bindsNamedParameters_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params"); // {name, value}; an invalid value binds NULL
        QTest::addColumn<int>("paramCount");
        QTest::addColumn<QString>("result");

        auto param = [](const char* name, const QVariant& value) {
            return QVariantList{QString::fromLatin1(name), value};
        };
        QTest::newRow("name used twice") << "SELECT :COSTCENTER_ID || '/' || :COSTCENTER_ID AS ITEM_NAME"
                                         << QVariantList{param("COSTCENTER_ID", "CC")} << 1 << "CC/CC";
        QTest::newRow("unused parameter skipped")
            << "SELECT :A AS ITEM_NAME" << QVariantList{param("UNUSED", "u"), param("A", "a")} << 2 << "a";
        QTest::newRow("same name replaces")
            << "SELECT :X AS ITEM_NAME" << QVariantList{param("X", "first"), param("X", "second")} << 1 << "second";
        QTest::newRow("integer") << "SELECT typeof(:N) || ' ' || (:N + 1) AS ITEM_NAME" << QVariantList{param("N", 41)}
                                 << 1 << "integer 42";
        QTest::newRow("null") << "SELECT ifnull(:N, 'none') AS ITEM_NAME" << QVariantList{param("N", QVariant())} << 1
                              << "none";
        QTest::newRow("text beyond latin-1") << "SELECT :T || length(:T) AS ITEM_NAME"
                                             << QVariantList{param("T", QStringLiteral("Grüße €"))} << 1 << "Grüße €7";
    }
    void bindsNamedParameters() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, paramCount);
        QFETCH(QString, result);

        ItemRecord record;
        SLQuery& query = record.Query();
        query.SetSQL(sql);
        for (const QVariant& entry : params) {
            const QString name = entry.toList().at(0).toString();
            const QVariant value = entry.toList().at(1);
            if (!value.isValid())
                query.AddParam(std::make_unique<IntegerParam>(name, 0, ParamBase::Null));
            else if (value.typeId() == QMetaType::Int)
                query.AddParam(std::make_unique<IntegerParam>(name, value.toInt()));
            else
                query.AddParam(std::make_unique<StringParam>(name, value.toString()));
        }
        QCOMPARE(int(query.Params().size()), paramCount);
        QVERIFY(query.Execute());
        QCOMPARE(query.RowCount(), 1);
        QCOMPARE(query.FindCurrentField(QStringLiteral("ITEM_NAME"))->AsString(), result);
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void loadsResultRows_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nameNull");
        QTest::addColumn<bool>("qtyNull");

        QTest::newRow("no row") << "SELECT * FROM ITEM WHERE ITEM_ID < 0" << 0 << "" << false << false;
        QTest::newRow("unknown column ignored")
            << "SELECT 'x' AS OTHER, ITEM_QTY, ITEM_NAME, ITEM_ID FROM ITEM WHERE ITEM_ID = 2" << 1 << "Pear" << false
            << false;
        QTest::newRow("null columns") << "SELECT * FROM ITEM WHERE ITEM_ID = 3" << 1 << "" << true << true;
        QTest::newRow("column of another table ignored")
            << "SELECT ITEM.ITEM_ID, SYSTEM_VERSION.VERSION_ID AS ITEM_NAME FROM ITEM, SYSTEM_VERSION WHERE ITEM_ID = 1"
            << 1 << "" << false << false;
    }
    void loadsResultRows() {
        QFETCH(QString, sql);
        QFETCH(int, rows);
        QFETCH(QString, name);
        QFETCH(bool, nameNull);
        QFETCH(bool, qtyNull);

        ItemRecord record;
        SLQuery& query = record.Query();
        query.SetSQL(sql);
        QVERIFY(query.Execute());
        QCOMPARE(query.RowCount(), rows);
        QCOMPARE(query.HasCurrentRow(), rows > 0);
        if (rows == 0) {
            QCOMPARE(query.CurrentRow(), nullptr);
            return;
        }
        const DataRow* row = query.CurrentRow();
        QCOMPARE(int(row->Fields().size()), 3);
        QCOMPARE(row->State(), int(DataRow::Loaded));
        QCOMPARE(query.FindCurrentField(QStringLiteral("OTHER")), nullptr);
        const FieldBase* nameField = query.FindCurrentField(QStringLiteral("ITEM_NAME"), QStringLiteral("ITEM"));
        QCOMPARE(nameField->AsString(), name);
        QCOMPARE(nameField->IsNull(), nameNull);
        QCOMPARE(query.FindCurrentField(QStringLiteral("ITEM_QTY"))->IsNull(), qtyNull);
    }

    void movesTheCursor_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("moves");       // F first, L last, N next, P prior
        QTest::addColumn<QList<int>>("returned"); // row ids, 0 for none
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("changes"); // current-row announcements, the load included

        QTest::newRow("next beyond the last") << ""
                                              << "NNN" << QList<int>{2, 3, 0} << 3 << 3;
        QTest::newRow("prior before the first") << ""
                                                << "P" << QList<int>{0} << 1 << 1;
        QTest::newRow("last, prior, first") << ""
                                            << "LPF" << QList<int>{3, 2, 1} << 1 << 4;
        QTest::newRow("first on the first row") << ""
                                                << "F" << QList<int>{1} << 1 << 1;
        QTest::newRow("empty result") << "WHERE ITEM_ID < 0"
                                      << "FLNP" << QList<int>{0, 0, 0, 0} << 0 << 0;
    }
    void movesTheCursor() {
        QFETCH(QString, where);
        QFETCH(QString, moves);
        QFETCH(QList<int>, returned);
        QFETCH(int, current);
        QFETCH(int, changes);

        Announcements announcements;
        ItemRecord record;
        SLQuery& query = record.Query();
        query.SetSQL(QStringLiteral("SELECT * FROM ITEM %1 ORDER BY ITEM_ID").arg(where));
        QVERIFY(query.Execute());
        QList<int> ids;
        for (QChar move : moves) {
            DataRow* row = move == u'F'   ? query.First()
                           : move == u'L' ? query.Last()
                           : move == u'N' ? query.Next()
                                          : query.Prior();
            ids << Id(row);
        }
        QCOMPARE(ids, returned);
        QCOMPARE(Id(query.CurrentRow()), current);
        QCOMPARE(announcements.currentChanges, changes);
    }

    void announcesRowChanges_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("state"); // of the current row afterwards

        QTest::newRow("load") << "load" << QList<int>{1, 1, 1} << 1 << int(DataRow::Loaded);
        QTest::newRow("reload") << "reload" << QList<int>{2, 2, 2, 1, 1, 1} << 2 << int(DataRow::Loaded);
        QTest::newRow("text set to another value") << "name Other" << QList<int>{3} << 0 << int(DataRow::Modified);
        QTest::newRow("text set to the same value") << "name Apple" << QList<int>{} << 0 << int(DataRow::Loaded);
        QTest::newRow("integer set from text") << "qty 007" << QList<int>{3} << 0 << int(DataRow::Modified);
        QTest::newRow("integer set to the same value") << "qty 5" << QList<int>{} << 0 << int(DataRow::Loaded);
        QTest::newRow("appended row") << "append" << QList<int>{1} << 1 << int(DataRow::Inserted);
        QTest::newRow("appended row edited") << "append name New" << QList<int>{1, 3} << 1 << int(DataRow::Inserted);
    }
    void announcesRowChanges() {
        QFETCH(QString, action);
        QFETCH(QList<int>, kinds);
        QFETCH(int, changes);
        QFETCH(int, state);

        Announcements announcements;
        ItemRecord record;
        SLQuery& query = record.Query();
        QStringList words = action.split(u' ');
        if (words.first() != QStringLiteral("load")) {
            QVERIFY(query.Execute());
            announcements.Reset();
        }
        if (words.first() == QStringLiteral("load") || words.first() == QStringLiteral("reload")) {
            QVERIFY(query.Execute());
        } else {
            if (words.first() == QStringLiteral("append")) {
                QVERIFY(query.AppendRow());
                words.removeFirst();
            }
            if (!words.isEmpty()) {
                const QString column =
                    words[0] == QStringLiteral("name") ? QStringLiteral("ITEM_NAME") : QStringLiteral("ITEM_QTY");
                query.FindCurrentField(column)->SetFromString(words[1]);
                QCOMPARE(query.FindCurrentField(column)->AsString(),
                         words[1] == QStringLiteral("007") ? "7" : words[1]);
            }
        }
        QCOMPARE(announcements.kinds, kinds);
        QCOMPARE(announcements.currentChanges, changes);
        QCOMPARE(query.CurrentRow()->State(), state);
    }

    void executeReportsFailures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rowsAfter"); // -1: no earlier run

        const QString version = QString::fromUtf8(sqlite3_libversion());
        QTest::newRow("statement rejected") << "shared"
                                            << "SELEC * FROM ITEM"
                                            << "SQLiteDB::SLQuery::Prepare() failed near \"SELEC\": syntax error" << 3;
        QTest::newRow("empty statement") << "shared"
                                         << ""
                                         << "SQLiteDB::SLQuery::Execute: no statement specified" << 3;
        QTest::newRow("comment only") << "shared"
                                      << "-- nothing"
                                      << "SQLiteDB::SLQuery::Execute: no statement specified" << 3;
        QTest::newRow("failing step") << "shared"
                                      << "SELECT ITEM_ID, abs(-9223372036854775807 - 1) FROM ITEM"
                                      << "SQLiteDB::SLQuery::Execute: integer overflow" << 0;
        QTest::newRow("no connection") << "none"
                                       << "SELECT 1"
                                       << "SQLiteDB::SLQuery::Prepare: no connection specified" << -1;
        QTest::newRow("closed, no auto-connect") << "manual"
                                                 << "SELECT 1"
                                                 << "SQLiteDB::SLQuery::Prepare: no connection active" << -1;
        QTest::newRow("file missing") << "missing"
                                      << "SELECT 1"
                                      << "database file does not exist %1" << -1;
        QTest::newRow("another file")
            << "other"
            << "SELECT 1" << QStringLiteral("Cannot open database %1\nError Code:'14'\nsqlite3.dll version: ") + version
            << -1;
    }
    void executeReportsFailures() {
        QFETCH(QString, setup);
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QFETCH(int, rowsAfter);

        const QString path = f->dir.filePath(QStringLiteral("other.db3"));
        if (setup == QStringLiteral("other"))
            TestConnection(path).Exec(QStringLiteral("CREATE TABLE T (X)"));
        SLConnection own(setup == QStringLiteral("missing") || setup == QStringLiteral("other") ? path : QString());
        SLConnection* connection = setup == QStringLiteral("shared") ? &SLConnection::Shared()
                                   : setup == QStringLiteral("none") ? nullptr
                                                                     : &own;
        SLQuery query(nullptr, {}, connection);
        query.AddField(std::make_unique<IntegerField>(QStringLiteral("ITEM_ID")));
        query.SetAutoConnect(setup != QStringLiteral("manual"));
        if (rowsAfter >= 0) {
            query.SetSQL(QStringLiteral("SELECT * FROM ITEM"));
            QVERIFY(query.Execute());
        }
        query.SetSQL(sql);
        QVERIFY(!query.Execute());
        const QString expected = message.contains(QStringLiteral("%1")) ? message.arg(path) : message;
        QCOMPARE(f->prompt.messages, QStringList{expected});
        QCOMPARE(query.LastError(), expected);
        QCOMPARE(query.RowCount(), std::max(rowsAfter, 0));
        QVERIFY(TDatabase::GetInstance().IsConnected());
    }

    void joinsTheProgramConnection() {
        TDatabase::GetInstance().Disconnect();
        ItemRecord record;
        QVERIFY(record.Query().Execute());
        QCOMPARE(record.Query().RowCount(), 3);
        QCOMPARE(record.Query().Connection(), &SLConnection::Shared());
        QVERIFY(TDatabase::GetInstance().IsConnected());
        QCOMPARE(record.Query().Connection()->Handle(), Handle());

        // Statements take part in a transaction of the program's connection.
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("BEGIN")));
        QCOMPARE(record.Query().ExecuteDirect(QStringLiteral("DELETE FROM ITEM")), SQLITE_DONE);
        QVERIFY(record.Query().Execute());
        QCOMPARE(record.Query().RowCount(), 0);
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("ROLLBACK")));
        QVERIFY(record.Query().Execute());
        QCOMPARE(record.Query().RowCount(), 3);
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void savesRows_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("statements"); // as the engine reports them: up to the semicolon
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("rows");

        QTest::newRow("update") << "update"
                                << QStringList{"UPDATE ITEM SET \nITEM_NAME = :ITEM_NAME, \nITEM_QTY = "
                                               ":ITEM_QTY\nWHERE ITEM_ID = :ITEM_ID\n;",
                                               "UPDATE ITEM SET \nITEM_NAME = :ITEM_NAME, \nITEM_QTY = "
                                               ":ITEM_QTY\nWHERE ITEM_ID = :ITEM_ID\n;"}
                                << "1|Apple|5;2|Plum|7;3|NULL|9" << 3;
        QTest::newRow("excluded column kept")
            << "update excluded" << QStringList{"UPDATE ITEM SET \nITEM_NAME = :ITEM_NAME\nWHERE ITEM_ID = :ITEM_ID\n;"}
            << "1|Apple|5;2|Plum|7;3|NULL|NULL" << 3;
        QTest::newRow("owner's update text")
            << "update owner" << QStringList{"UPDATE ITEM SET ITEM_NAME = upper(:ITEM_NAME) WHERE ITEM_ID = :ITEM_ID"}
            << "1|Apple|5;2|PLUM|7;3|NULL|NULL" << 3;
        QTest::newRow("insert") << "insert"
                                << QStringList{"INSERT INTO ITEM ( \nITEM_ID, \nITEM_NAME, \nITEM_QTY\n) VALUES ( "
                                               "\n:ITEM_ID, \n:ITEM_NAME, \n:ITEM_QTY\n);"}
                                << "1|Apple|5;2|Pear|7;3|NULL|NULL;4|Fig|NULL" << 4;
        QTest::newRow("delete") << "delete" << QStringList{"DELETE FROM ITEM \nWHERE ITEM_ID = :ITEM_ID\n;"}
                                << "1|Apple|5;3|NULL|NULL" << 2;
    }
    void savesRows() {
        QFETCH(QString, action);
        QFETCH(QStringList, statements);
        QFETCH(QString, items);
        QFETCH(int, rows);

        ItemRecord record(action == QStringLiteral("update excluded") ? FieldDef::NoUpdate : 0);
        if (action == QStringLiteral("update owner"))
            record.updateText = statements.first();
        SLQuery& query = record.Query();
        QVERIFY(query.Execute());
        const auto field = [&](const char* name) {
            return query.FindCurrentField(QString::fromLatin1(name));
        };
        if (action.startsWith(QStringLiteral("update"))) {
            query.Next();
            field("ITEM_NAME")->SetFromString(QStringLiteral("Plum"));
            if (action == QStringLiteral("update")) {
                query.Next();
                static_cast<IntegerField*>(field("ITEM_QTY"))->SetValue(9);
            } else {
                field("ITEM_QTY")->SetFromString(QStringLiteral("8"));
            }
        } else if (action == QStringLiteral("insert")) {
            query.AppendRow();
            field("ITEM_ID")->SetFromString(QStringLiteral("4"));
            field("ITEM_NAME")->SetFromString(QStringLiteral("Fig"));
            field("ITEM_QTY")->SetNull();
        } else {
            query.Next();
            query.CurrentRow()->SetState(DataRow::Deleted);
        }

        QStringList traced;
        sqlite3_trace_v2(Handle(), SQLITE_TRACE_STMT, TraceStatement, &traced);
        const bool saved = query.SaveRows();
        sqlite3_trace_v2(Handle(), 0, nullptr, nullptr);
        QVERIFY(saved);
        QCOMPARE(traced, statements);
        QCOMPARE(Items(), items);
        QCOMPARE(query.RowCount(), rows);
        for (const auto& row : query.Rows())
            QCOMPARE(row->State(), int(DataRow::Loaded));
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void saveFailsOnAFailingStatement() {
        ItemRecord record;
        SLQuery& query = record.Query();
        QVERIFY(query.Execute());
        query.AppendRow();
        query.FindCurrentField(QStringLiteral("ITEM_ID"))->SetFromString(QStringLiteral("1"));
        QVERIFY(!query.SaveRows());
        QVERIFY(query.LastError().contains(QStringLiteral("UNIQUE")));
        QCOMPARE(query.CurrentRow()->State(), int(DataRow::Inserted));
        QCOMPARE(Items(), QStringLiteral("1|Apple|5;2|Pear|7;3|NULL|NULL"));
    }

    // A changed or deleted row the database no longer holds is a failure, not a silent success.
    void saveFailsWhenNoRowMatches_data() {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("update") << false;
        QTest::newRow("delete") << true;
    }
    void saveFailsWhenNoRowMatches() {
        QFETCH(bool, deleting);
        ItemRecord record;
        SLQuery& query = record.Query();
        QVERIFY(query.Execute());
        query.Next();
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("DELETE FROM ITEM WHERE ITEM_ID = 2")));
        if (deleting)
            query.CurrentRow()->SetState(DataRow::Deleted);
        else
            query.FindCurrentField(QStringLiteral("ITEM_NAME"))->SetFromString(QStringLiteral("Quince"));
        QVERIFY(!query.SaveRows());
        QVERIFY(query.LastError().contains(QStringLiteral("ITEM")));
        QVERIFY(query.CurrentRow()->State() != int(DataRow::Loaded));
    }

    // A row over two tables is written to both or to neither; a new row's empty fields are NULL.
    void rowOverTwoTablesIsOneStep() {
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("CREATE TABLE NOTE (NOTE_ID INTEGER PRIMARY KEY, "
                                                          "NOTE_TEXT VARCHAR(20) CHECK (NOTE_TEXT <> 'nein'), "
                                                          "NOTE_SIZE INTEGER)")));
        ItemRecord record;
        SLQuery& query = record.Query();
        query.AddField(
            std::make_unique<IntegerField>(QStringLiteral("NOTE_ID"), QStringLiteral("NOTE"), FieldDef::Key));
        query.AddField(std::make_unique<StringField>(QStringLiteral("NOTE_TEXT"), QStringLiteral("NOTE")));
        query.AddField(std::make_unique<IntegerField>(QStringLiteral("NOTE_SIZE"), QStringLiteral("NOTE")));
        QVERIFY(query.Execute());
        auto append = [&](int id, const QString& note) {
            query.AppendRow();
            static_cast<IntegerField*>(query.FindCurrentField(QStringLiteral("ITEM_ID")))->SetValue(id);
            static_cast<IntegerField*>(query.FindCurrentField(QStringLiteral("NOTE_ID")))->SetValue(id);
            query.FindCurrentField(QStringLiteral("NOTE_TEXT"))->SetFromString(note);
        };
        append(4, QStringLiteral("ja"));
        QVERIFY(query.FindCurrentField(QStringLiteral("ITEM_QTY"))->IsNull());
        QVERIFY2(query.SaveRows(), qPrintable(query.LastError()));
        append(5, QStringLiteral("nein"));
        QVERIFY(!query.SaveRows());
        QVERIFY(query.LastError().contains(QStringLiteral("CHECK")));
        QCOMPARE(Items(), QStringLiteral("1|Apple|5;2|Pear|7;3|NULL|NULL;4|NULL|NULL"));
        TestConnection c(f->databaseFile);
        QCOMPARE(
            c.Value(QStringLiteral("SELECT group_concat(NOTE_ID || NOTE_TEXT || ifnull(NOTE_SIZE, '-')) FROM NOTE"))
                .toString(),
            QStringLiteral("4ja-"));
    }
};

QTEST_GUILESS_MAIN(TestSQLiteDB)
#include "tst_sqlitedb.moc"
