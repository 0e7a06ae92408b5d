/*
 * Checks rows that are loaded from SQLite, edited in memory and written back through a provider. A
 * new database, a filled item table and a fresh provider are set up before each test, so a test
 * may alter them freely. The provider's SELECT fills a RowSet, Post moves edits from a buffer into
 * a change log, and Apply turns that log into SQL. Further tests cover what works on these rows or
 * beside them: clone cursors, filters, sort indexes, word search, memory blocks, and decimal and
 * date texts. Saved results are read back with plain queries instead of being trusted from memory.
 */
#include "data/RowSetProvider.h"
#include "data/WordSearch.h"
#include "tests/data/ItemTable.h"

#include <QLocale>
#include <QSignalSpy>

class TestRowSet : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Borrowed from TDatabase and fetched again by init, because each test gets its own database.
    // Nothing in this class closes it.
    sqlite3* db = nullptr;
    RowSetProvider provider;

    // The items with declared fields, opened.
    void Open(RowSet& rows) {
        // Declared first, so that the provider fills these fields instead of deriving its own from
        // the statement. The calculated TOTAL, which the SELECT does not return, is there for the
        // tests that use this helper.
        DeclareItemFields(rows);
        QString error;
        QVERIFY2(provider.Open(rows, &error), qPrintable(error));
    }

    // Asks the database and not the row set, so a change that exists only in memory cannot pass
    // for a saved one. A query that finds no row gives an invalid QVariant, which the check for a
    // deleted item relies on.
    QVariant Stored(const QString& sql) { return QueryValue(db, sql); }

private slots:
    // The formatted numbers expected further down are German, with a decimal comma and dots
    // between thousands, whatever locale the machine has.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        db = TDatabase::GetInstance().Handle();
        CreateItemTable(db);
        // Drops what the test before has set, such as LocateBy or UpdateSql, which would change
        // how the next test saves.
        provider = RowSetProvider();
        // ORDER BY ID makes item 1 the current row after opening, and some tests edit it without a
        // Locate. EXTRA matches no declared field, so Open also meets a column that it has to
        // skip.
        provider.SelectSql = QStringLiteral("SELECT ID, NAME, PRICE, QTY, CREATED, ACTIVE, 'x' AS EXTRA FROM T_ITEM "
                                            "ORDER BY ID");
        provider.UpdateTable = QStringLiteral("T_ITEM");
    }
    void cleanup() { f.reset(); }

    void fieldsFromTheStatement() {
        RowSetProvider p;
        // An alias can carry a type behind "::", for an expression has no declared column type:
        // "DOUBLE::INT" becomes an integer field named DOUBLE, and DECIMAL(12,4) gives a size of
        // 4. The parameter :ID is set once and serves both places. Since count(*) stands without
        // GROUP BY, there is exactly one result row.
        p.SelectSql = QStringLiteral("SELECT ID, PRICE, QTY * 2 AS \"DOUBLE::INT\", count(*) AS \"N::DECIMAL(12,4)\", "
                                     "CREATED FROM T_ITEM WHERE ID = :ID OR NAME = :ID");
        p.Params.insert(QStringLiteral("ID"), QStringLiteral("2"));
        RowSet rows;
        QString error;
        QVERIFY2(p.Open(rows, &error), qPrintable(error));
        QCOMPARE(rows.FieldCount(), 5);
        QCOMPARE(rows.Fields()[1].type, FieldType::Decimal);
        QCOMPARE(rows.Fields()[2].name, QStringLiteral("DOUBLE"));
        QCOMPARE(rows.Fields()[2].type, FieldType::Integer);
        QCOMPARE(rows.Fields()[3].type, FieldType::Decimal);
        QCOMPARE(rows.Fields()[3].size, 4);
        QCOMPARE(rows.Fields()[4].type, FieldType::DateTime);
        QCOMPARE(rows.RecordCount(), 1);
        QCOMPARE(rows.AsInteger("DOUBLE"), 20);
        // Decimals are handled as whole ten-thousandths, so 3500 stands for 0.35.
        QCOMPARE(rows.AsDecimal("PRICE"), 3500);

        RowSet declared;
        Open(declared); // the EXTRA column has no field and is left out
        QCOMPARE(declared.FieldIndex(QStringLiteral("EXTRA")), -1);
        QCOMPARE(declared.RecordCount(), 4);
        QVERIFY(declared.IsNull("CREATED") == false);
        // The same provider and an already filled row set are used again, so the failure has to
        // come from this statement alone, and its message names the missing column.
        p.SelectSql = QStringLiteral("SELECT NOPE FROM T_ITEM");
        QVERIFY(!p.Open(declared, &error));
        QVERIFY(error.contains(QStringLiteral("NOPE")));
    }

    // "SELECT *" over a join names a column twice: the first table's value is the field's.
    void firstColumnOfANameWins() {
        RowSetProvider p;
        p.SelectSql =
            QStringLiteral("SELECT T_ITEM.*, T_CHILD.* FROM T_ITEM JOIN T_CHILD ON T_CHILD.ITEM_ID = T_ITEM.ID");
        // Fields derived from the statement and fields declared beforehand have to settle on the
        // same ID column, the one at index 0.
        for (bool declared : {false, true}) {
            RowSet rows;
            if (declared)
                DeclareItemFields(rows);
            QString error;
            QVERIFY2(p.Open(rows, &error), qPrintable(error));
            QCOMPARE(rows.AsString("ID"), QStringLiteral("3"));
            QCOMPARE(rows.FieldIndex("ID"), 0);
        }
    }

    void editPostCancelAndTheChangeLog() {
        RowSet rows;
        Open(rows);
        QCOMPARE(rows.GetState(), RowSet::State::Browse);
        QVERIFY(rows.Locate("ID", "2"));
        QVERIFY(rows.SetValue("NAME", "Apfel rot")); // enters edit state
        QCOMPARE(rows.GetState(), RowSet::State::Edit);
        // An edit stays in the buffer until Post, so nothing is logged yet and Cancel has only the
        // buffer to drop.
        QCOMPARE(rows.ChangeCount(), 0);
        rows.Cancel();
        QCOMPARE(rows.AsString("NAME"), QStringLiteral("Apfel"));

        QVERIFY(rows.SetValue("NAME", "Apfel rot"));
        QVERIFY(rows.Post());
        QCOMPARE(rows.ChangeCount(), 1);
        QVERIFY(rows.Edit());
        QVERIFY(rows.SetValue("QTY", 11));
        QVERIFY(rows.Post());
        QCOMPARE(rows.ChangeCount(), 1); // the same row, still one entry

        QVERIFY(rows.Append());
        QCOMPARE(rows.GetState(), RowSet::State::Insert);
        QString error;
        QVERIFY(!rows.SetValue("TOTAL", 1, &error)); // calculated
        rows.SetValue("ID", "5");
        rows.SetValue("NAME", "Dattel");
        QVERIFY(rows.Post());
        QCOMPARE(rows.RecordCount(), 5);
        QCOMPARE(rows.AsString("ID"), QStringLiteral("5"));

        QVERIFY(rows.Locate("ID", "1"));
        QVERIFY(rows.Delete());
        QCOMPARE(rows.RecordCount(), 4);
        QCOMPARE(rows.AsString("ID"), QStringLiteral("2")); // the next row moved up
        QCOMPARE(rows.ChangeCount(), 3);
        // The log is ordered by when a row first changed: item 2 modified, item 5 inserted, item 1
        // deleted. The deleted row is still listed here, although RecordCount no longer includes
        // it.
        const auto changed = rows.ChangedRows();
        QCOMPARE(changed.size(), std::size_t(3));
        QCOMPARE(changed[0]->status, Row::Modified);
        QCOMPARE(changed[1]->status, Row::Inserted);
        QCOMPARE(changed[2]->status, Row::Deleted);

        // Takes back all three entries at once: item 5 goes, item 1 returns and item 2 has its
        // loaded name, which makes four rows again.
        rows.CancelUpdates();
        QCOMPARE(rows.ChangeCount(), 0);
        QCOMPARE(rows.RecordCount(), 4);
        QVERIFY(rows.Locate("ID", "2"));
        QCOMPARE(rows.AsString("NAME"), QStringLiteral("Apfel"));
    }

    void requiredFieldsRefuseToPost() {
        RowSet rows;
        Open(rows);
        QVERIFY(rows.Append());
        rows.SetValue("NAME", "ohne Schlüssel");
        QString error;
        QVERIFY(!rows.Post(&error));
        QVERIFY(error.contains(QStringLiteral("ID")));
        // A refused Post leaves the row in the insert state, so the missing ID can still be filled
        // in and posted.
        QCOMPARE(rows.GetState(), RowSet::State::Insert);
    }

    void applyWritesInsertsUpdatesAndDeletes() {
        RowSet rows;
        Open(rows);
        QVERIFY(rows.Locate("ID", "4"));
        rows.SetDecimal("PRICE", 1012345); // 101.2345
        rows.Post();
        QVERIFY(rows.Locate("ID", "2"));
        rows.Delete();
        rows.Append();
        rows.SetValue("ID", "9");
        rows.SetValue("NAME", "Feige");
        rows.Post();
        // One update, one delete and one insert are logged, hence three applied rows. Rows that
        // were written leave the log.
        const auto result = provider.Apply(rows);
        QCOMPARE(result.failed, 0);
        QCOMPARE(result.applied, 3);
        QCOMPARE(rows.ChangeCount(), 0);
        // QCOMPARE allows doubles a small tolerance, so this shows only that the value arrived;
        // the exact comparison follows below in ten-thousandths.
        QCOMPARE(Stored("SELECT PRICE FROM T_ITEM WHERE ID = '4'").toDouble(), 101.2345);
        QVERIFY(!Stored("SELECT ID FROM T_ITEM WHERE ID = '2'").isValid());
        QCOMPARE(Stored("SELECT ACTIVE FROM T_ITEM WHERE ID = '9'").toInt(), 1); // empty columns take defaults

        // Reloaded, the decimal reads back exactly.
        RowSet again;
        Open(again);
        QVERIFY(again.Locate("ID", "4"));
        QCOMPARE(again.AsDecimal("PRICE"), 1012345);
    }

    void rowChangedUnderneathIsReportedAndKept() {
        RowSet rows;
        Open(rows);
        QVERIFY(rows.Locate("ID", "1"));
        rows.SetValue("NAME", "Birne");
        rows.Post();
        QVERIFY(rows.Locate("ID", "3"));
        rows.SetValue("QTY", 3);
        rows.Post();
        // Changes item 1 behind the row set's back, in a column the user did not touch. The
        // default way of locating a row still notices it, so it compares more than the key and the
        // edited column.
        QVERIFY(ExecuteStatement(db, "UPDATE T_ITEM SET QTY = 99 WHERE ID = '1'"));

        auto result = provider.Apply(rows);
        QCOMPARE(result.failed, 1);
        // One row that fails does not hold back the others: item 3 is written, while item 1 stays
        // in the log and can be applied again.
        QCOMPARE(result.applied, 1);
        QCOMPARE(result.errors.size(), 1);
        QCOMPARE(rows.ChangeCount(), 1);
        QVERIFY(rows.Locate("ID", "1"));
        QCOMPARE(rows.AsString("NAME"), QStringLiteral("Birne")); // the user's change stays
        QCOMPARE(Stored("SELECT NAME FROM T_ITEM WHERE ID = '1'").toString(), QStringLiteral("birne"));
        QCOMPARE(Stored("SELECT QTY FROM T_ITEM WHERE ID = '3'").toInt(), 3);

        // Located by the key alone, the change goes through.
        provider.LocateBy = RowSetProvider::Locate::KeyOnly;
        result = provider.Apply(rows);
        QCOMPARE(result.failed, 0);
        // The 99 written from outside survives, because the update sets the changed NAME and
        // leaves QTY alone.
        QCOMPARE(Stored("SELECT NAME || QTY FROM T_ITEM WHERE ID = '1'").toString(), QStringLiteral("Birne99"));
    }

    void ownStatementsWithNewAndOldValues() {
        RowSet rows;
        Open(rows);
        // The key itself changes from 1 to 1a, so the statement needs both values: OLD_ID finds
        // the stored row and NEW_ID is written to it.
        provider.UpdateSql = QStringLiteral("UPDATE T_ITEM SET ID = :NEW_ID, NAME = :NAME WHERE ID = :OLD_ID");
        QVERIFY(rows.Locate("ID", "1"));
        rows.SetValue("ID", "1a");
        rows.SetValue("NAME", "Nashi");
        rows.Post();
        QCOMPARE(provider.Apply(rows).failed, 0);
        QCOMPARE(Stored("SELECT NAME FROM T_ITEM WHERE ID = '1a'").toString(), QStringLiteral("Nashi"));
    }

    void applyInsideTheCallersTransaction() {
        RowSet rows;
        Open(rows);
        QVERIFY(ExecuteStatement(db, "BEGIN"));
        rows.SetValue("NAME", "zurückgerollt");
        rows.Post();
        QCOMPARE(provider.Apply(rows).failed, 0);
        QCOMPARE(sqlite3_get_autocommit(db), 0); // still the caller's transaction
        QVERIFY(ExecuteStatement(db, "ROLLBACK"));
        QCOMPARE(Stored("SELECT NAME FROM T_ITEM WHERE ID = '1'").toString(), QStringLiteral("birne"));
    }

    // A caller's rollback gives the rows back to the change log, so that they can still be saved.
    void changesStayLoggedUntilTheCallerCommits_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("rollback") << false;
        QTest::newRow("commit") << true;
    }
    void changesStayLoggedUntilTheCallerCommits() {
        QFETCH(bool, commit);
        RowSet rows;
        Open(rows);
        QVERIFY(ExecuteStatement(db, "BEGIN"));
        QVERIFY(rows.Locate("ID", "1"));
        rows.SetValue("NAME", "Birne");
        rows.Post();
        QVERIFY(rows.Locate("ID", "2"));
        rows.Delete();
        rows.Append();
        rows.SetValue("ID", "9");
        rows.Post();
        // Written, but not final: the transaction belongs to the caller, so the row set has to be
        // able to take these three changes back.
        QCOMPARE(provider.Apply(rows).failed, 0);
        // Changed again inside the same transaction and written a second time.
        QVERIFY(rows.Locate("ID", "1"));
        rows.SetValue("QTY", 40);
        rows.Post();
        QVERIFY(rows.Locate("ID", "9"));
        rows.SetValue("NAME", "Feige");
        rows.Post();
        QCOMPARE(provider.Apply(rows).failed, 0);
        QCOMPARE(rows.ChangeCount(), 0);
        QVERIFY(ExecuteStatement(db, commit ? "COMMIT" : "ROLLBACK"));
        // Five edits make three entries after the rollback, one for each row: item 1 with both its
        // edits, item 9 as a single insert that includes the later NAME, and the deletion of item
        // 2.
        QCOMPARE(rows.ChangeCount(), commit ? 0 : 3);
        if (!commit) {
            QCOMPARE(Stored("SELECT count(*) FROM T_ITEM").toInt(), 4);
            const auto result = provider.Apply(rows);
            QCOMPARE(result.failed, 0);
            QCOMPARE(result.applied, 3);
        }
        QCOMPARE(rows.ChangeCount(), 0);
        // In SQL, joining text with NULL gives NULL, and group_concat skips NULLs. Without ifnull,
        // item 4 with its missing NAME would vanish from the result instead of showing as "4::2".
        QCOMPARE(Stored("SELECT group_concat(ID || ':' || ifnull(NAME, '') || ':' || ifnull(QTY, ''), ',') FROM "
                        "(SELECT * FROM T_ITEM ORDER BY ID)")
                     .toString(),
                 QStringLiteral("1:Birne:40,3:Chili:1,4::2,9:Feige:"));
    }

    // After an insert the row holds what the database stored, so it can be changed and saved again.
    void insertedRowCanBeSavedAgain() {
        RowSet rows;
        Open(rows);
        rows.Append();
        rows.SetValue("ID", "9");
        rows.SetValue("NAME", "Feige");
        rows.Post();
        QCOMPARE(provider.Apply(rows).failed, 0);
        QCOMPARE(rows.AsInteger("ACTIVE"), 1); // the table's default
        // The second save has to find the row by what the database holds. Had ACTIVE stayed empty
        // in memory while the table stored 1, the comparison with the loaded values could miss the
        // row.
        rows.SetValue("NAME", "Feige getrocknet");
        rows.Post();
        const auto result = provider.Apply(rows);
        QCOMPARE(result.failed, 0);
        QCOMPARE(Stored("SELECT NAME FROM T_ITEM WHERE ID = '9'").toString(), QStringLiteral("Feige getrocknet"));
    }

    // An error that ends the whole transaction stops the write: no later row lands in autocommit.
    void rolledBackTransactionStopsTheWrite_data() {
        QTest::addColumn<bool>("callersTransaction");
        QTest::newRow("own transaction") << false;
        QTest::newRow("caller's transaction") << true;
    }
    void rolledBackTransactionStopsTheWrite() {
        QFETCH(bool, callersTransaction);
        // RAISE(ROLLBACK) ends the whole transaction, not just the statement, and puts SQLite back
        // into autocommit. The WHEN clause limits this to the row that gets a QTY of 666.
        QVERIFY(ExecuteStatement(db, "CREATE TRIGGER T_ITEM_STOP BEFORE UPDATE ON T_ITEM WHEN NEW.QTY = 666 "
                                     "BEGIN SELECT RAISE(ROLLBACK, 'abgelehnt'); END"));
        RowSet rows;
        Open(rows);
        if (callersTransaction)
            QVERIFY(ExecuteStatement(db, "BEGIN"));
        QVERIFY(rows.Locate("ID", "1"));
        rows.SetValue("QTY", 666);
        rows.Post();
        QVERIFY(rows.Locate("ID", "3"));
        rows.SetValue("NAME", "Chili scharf");
        rows.Post();
        // Item 1 was posted first and trips the trigger. Writing item 3 after that would store it
        // for good outside any transaction, so both rows count as failed and both stay logged.
        const auto result = provider.Apply(rows);
        QCOMPARE(result.applied, 0);
        QCOMPARE(result.failed, 2);
        QCOMPARE(rows.ChangeCount(), 2);
        QCOMPARE(sqlite3_get_autocommit(db), 1);
        QCOMPARE(Stored("SELECT NAME FROM T_ITEM WHERE ID = '3'").toString(), QStringLiteral("Chili"));
    }

    // A cursor that edits a row keeps it: another cursor may not delete it, and a row that goes
    // anyway ends the edit with a notice instead of moving the edit onto a neighbour.
    void editingCursorKeepsItsRow() {
        RowSet rows;
        Open(rows);
        RowSet editor;
        editor.CloneCursor(rows);
        QVERIFY(editor.Locate("ID", "2"));
        editor.SetValue("NAME", "Apfel grün");
        QVERIFY(rows.Locate("ID", "2"));
        QString error;
        // The row is held by the other cursor's open edit, so the deletion is refused with a
        // message and the edit goes on undisturbed.
        QVERIFY(!rows.Delete(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(rows.Locate("ID", "1"));
        QVERIFY(rows.Delete()); // another row may go
        // Deleting item 1 shifts the positions of the rows behind it, yet the editing cursor is
        // still on item 2.
        QCOMPARE(editor.GetState(), RowSet::State::Edit);
        QCOMPARE(editor.AsString("ID"), QStringLiteral("2"));
        QVERIFY(editor.Post());
        QCOMPARE(provider.Apply(rows).failed, 0);
        QCOMPARE(Stored("SELECT group_concat(ID || ':' || ifnull(NAME, ''), ',') FROM (SELECT * FROM T_ITEM ORDER "
                        "BY ID)")
                     .toString(),
                 QStringLiteral("2:Apfel grün,3:Chili,4:"));

        // A new row reverted under an editing cursor.
        rows.Append();
        rows.SetValue("ID", "8");
        rows.Post();
        QVERIFY(editor.Locate("ID", "8"));
        editor.SetValue("NAME", "Kaki");
        QSignalSpy cancelled(&editor, &RowSet::EditCancelled);
        // The log was emptied by Apply, so its front entry is the new item 8. Reverting an insert
        // removes the row, which leaves the editor nothing to edit and ends its edit with a single
        // signal.
        rows.RevertRow(rows.ChangedRows().front());
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(editor.GetState(), RowSet::State::Browse);
        // With no edit open, Post succeeds and does nothing. The dropped "Kaki" must not come back
        // as a change.
        QVERIFY(editor.Post());
        QCOMPARE(rows.ChangeCount(), 0);
        QCOMPARE(provider.Apply(rows).applied, 0);
        QCOMPARE(Stored("SELECT count(*) FROM T_ITEM").toInt(), 3);
    }

    void clonesShareRowsAndChangeLog() {
        RowSet rows;
        Open(rows);
        RowSet clone;
        clone.CloneCursor(rows);
        QCOMPARE(clone.RecordCount(), 4);
        QVERIFY(clone.Locate("ID", "3"));
        QCOMPARE(rows.AsString("ID"), QStringLiteral("1")); // cursors move alone
        clone.SetValue("NAME", "Chili scharf");
        clone.Post();
        QCOMPARE(rows.ChangeCount(), 1);
        QVERIFY(rows.Locate("ID", "3"));
        QCOMPARE(rows.AsString("NAME"), QStringLiteral("Chili scharf"));
        // A filter belongs to one cursor. Items 1 and 2 with quantities 4 and 10 pass, items 3 and
        // 4 with 1 and 2 do not, and the other cursor still counts four rows.
        clone.SetFilter([](const RowRef& row) { return row.AsInteger("QTY") > 2; });
        QCOMPARE(clone.RecordCount(), 2);
        QCOMPARE(rows.RecordCount(), 4);
        rows.Append();
        rows.SetValue("ID", "7");
        rows.SetValue("QTY", 50);
        rows.Post();
        // The row added through the other cursor has a QTY of 50 and passes the filter, so the
        // clone shows it without being filtered anew.
        QCOMPARE(clone.RecordCount(), 3);
        QCOMPARE(provider.Apply(clone).failed, 0); // saving through either cursor writes both changes
        QCOMPARE(rows.ChangeCount(), 0);
        QCOMPARE(Stored("SELECT count(*) FROM T_ITEM").toInt(), 5);
    }

    // A small list takes a small block; a large one at most one chunk more than it fills.
    void arenaGrowsWithTheLoad() {
        for (int lists = 0; lists < 40; ++lists) {
            CellArena oneRow;
            oneRow.Allocate(sizeof(Row));
            oneRow.Allocate(120);
            // The limit is 16 KiB for one small row, so many short lists do not each hold a block
            // of full size.
            QVERIFY(oneRow.Reserved() <= 16 << 10);
        }
        std::size_t used = 0;
        {
            CellArena large;
            for (int row = 0; row < 100000; ++row) {
                large.Allocate(200);
                used += 200;
            }
            QVERIFY(large.Reserved() >= used);
            // The rows take 100000 * 200 = 20000000 bytes, and at most 4 MiB more may be reserved
            // for them.
            QVERIFY(large.Reserved() <= used + (4 << 20));
            // This request is not added to "used", which is why the next limit allows 14 MiB for
            // it on top of the 4 MiB from before.
            large.Allocate(10 << 20); // larger than a chunk
            QVERIFY(large.Reserved() <= used + (14 << 20) + (4 << 20));
        }
        // The arena has been destroyed at the end of the block. What is kept for reuse is limited
        // both by what the arena needed and by a fixed 64 MiB.
        QVERIFY(CellArena::PooledBytes() <= used + (4 << 20));
        QVERIFY(CellArena::PooledBytes() <= std::size_t(64) << 20);
    }

    void sortIndexes_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("order");
        // Comparing by character code would put "Chili" before "birne", since capitals come first.
        // Item 4 has no name and sorts before the others.
        QTest::newRow("text ignores case") << "NAME" << false << "4,2,1,3";
        QTest::newRow("text descending") << "NAME" << true << "3,1,2,4";
        QTest::newRow("decimal") << "PRICE" << false << "2,1,3,4";
        QTest::newRow("calculated") << "TOTAL" << true << "4,3,1,2";
    }

    void sortIndexes() {
        QFETCH(QString, field);
        QFETCH(bool, descending);
        QFETCH(QString, order);
        RowSet rows;
        Open(rows);
        rows.AddIndex("Idx", rows.FieldIndex(field), descending);
        rows.SetIndexName("Idx");
        QStringList ids;
        for (bool more = rows.First(); more; more = rows.Next())
            ids << rows.AsString("ID");
        QCOMPARE(ids.join(','), order);
    }

    void calculatedFieldsFollowTheEditBuffer() {
        RowSet rows;
        Open(rows);
        QVERIFY(rows.Locate("ID", "1"));
        QCOMPARE(rows.AsDecimal("TOTAL"), 60000);
        rows.SetValue("QTY", 5);
        // TOTAL follows the unposted quantity: 15000 ten-thousandths times 4 is 60000, and times 5
        // it is 75000.
        QCOMPARE(rows.AsDecimal("TOTAL"), 75000);
    }

    void wordSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ids");
        QTest::newRow("empty text: no filter") << "  "
                                               << "1,2,3,4";
        QTest::newRow("any case") << "APFEL"
                                  << "2";
        QTest::newRow("every word, any column") << "chili 12,9"
                                                << "";
        QTest::newRow("words in two columns") << "chili c"
                                              << "3";
        QTest::newRow("two blanks give no empty word") << "birne  rn"
                                                       << "1";
        // Item 1 has the name "birne" and the quantity 4, but a word has to lie within a single
        // column, so columns must not be joined without a separator.
        QTest::newRow("not across two columns") << "birne4"
                                                << "";
        QTest::newRow("part of a word") << "e"
                                        << "1,2";
        QTest::newRow("umlaut folded") << "ÄPFEL"
                                       << "";
    }

    void wordSearch() {
        QFETCH(QString, text);
        QFETCH(QString, ids);
        RowSet rows;
        Open(rows);
        // PRICE is not among the searched columns, so a price typed as a word finds nothing.
        WordSearch search(rows, {"NAME", "ID", "QTY"});
        rows.SetFilter(search.FilterFor(text));
        QStringList found;
        for (bool more = rows.First(); more; more = rows.Next())
            found << rows.AsString("ID");
        QCOMPARE(found.join(','), ids);
        // A changed value is searched as it is now, also by a filter already set.
        rows.SetFilter(search.FilterFor("ERDÄPFEL"));
        QCOMPARE(rows.RecordCount(), 0);
        RowSet editor;
        editor.CloneCursor(rows);
        // The clone finds item 4 although the filter of "rows" lets no row through at this point,
        // so CloneCursor does not take the filter along.
        QVERIFY(editor.Locate("ID", "4"));
        editor.SetValue("NAME", "Erdäpfel");
        editor.Post();
        QCOMPARE(rows.RecordCount(), 1);
    }

    // Folding byte by byte gives what QString folds, for the letters it handles and the others.
    void foldsAsQStringFolds_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << "Hauptstraße 12, WIEN";
        // The multiplication sign lies between the Latin-1 capitals, and the usual shift by 32
        // would turn it into the division sign. Both are no letters and have to stay as they are.
        QTest::newRow("latin-1 capitals") << "ÄÖÜ ÀÉÎ ØÞ × ÷ ÿ";
        QTest::newRow("micro sign and others") << "µ Ő Ł Σ İ";
        QTest::newRow("empty") << "";
    }
    void foldsAsQStringFolds() {
        QFETCH(QString, text);
        // Starts with a character in it, to show that the folded text is appended and does not
        // replace what is there.
        std::string folded = "x";
        AppendFolded(folded, text.toStdString());
        QCOMPARE(QString::fromStdString(folded), "x" + text.toCaseFolded());
    }

    void signalsNameTheField() {
        RowSet rows;
        Open(rows);
        QList<int> fields;
        connect(&rows, &RowSet::DataChanged, this, [&fields](int field) { fields << field; });
        rows.Next();
        rows.SetValue("QTY", 3);
        rows.SetValue("QTY", 3); // no change, no signal
        rows.Post();
        // A field index means that one field changed, -1 that the whole row may have: first for
        // the move to the next row, last for the Post. The connection is made after Open, so
        // loading does not count.
        QCOMPARE(fields, (QList<int>{-1, rows.FieldIndex("QTY"), -1}));
    }

    void decimalsAndFormats_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qlonglong>("tenThousandths");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("integer") << QVariant(12) << 120000LL << "#,##0.00"
                                 << "12,00";
        // A half is rounded up, from 101.135 to 101,14.
        QTest::newRow("real") << QVariant(101.135) << 1011350LL << "#,##0.00"
                              << "101,14";
        QTest::newRow("grouping") << QVariant(1234567.891) << 12345678910LL << "#,##0.00"
                                  << "1.234.567,89";
        QTest::newRow("no grouping") << QVariant(1234.5) << 12345000LL << "#0.00"
                                     << "1234,50";
        // Halves move away from zero for negative numbers too, so -0.005 becomes -0,01.
        QTest::newRow("negative") << QVariant(-0.005) << -50LL << "#,##0.00"
                                  << "-0,01";
        // The text has five decimals and only four are kept: -71234.5 ten-thousandths become
        // -71235.
        QTest::newRow("text") << QVariant(QStringLiteral("-7.12345")) << -71235LL << "#0.00"
                              << "-7,12";
        // A value that rounds to zero loses its minus sign.
        QTest::newRow("rounds to zero") << QVariant(-0.004) << -40LL << "#0.00"
                                        << "0,00";
        QTest::newRow("currency sign") << QVariant(50) << 500000LL << "#0.00 €"
                                       << "50,00 €";
        QTest::newRow("negative with sign") << QVariant(-1234.5) << -12345000LL << "#,##0.00 €"
                                            << "-1.234,50 €";
    }

    void decimalsAndFormats() {
        QFETCH(QVariant, stored);
        QFETCH(qlonglong, tenThousandths);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(DecimalOf(stored), tenThousandths);
        QCOMPARE(FormatDecimal(tenThousandths, format), shown);
        // Turning the number into a stored value and back must not change it, or saving a row
        // unchanged would alter its price.
        QCOMPARE(DecimalOf(DecimalValue(tenThousandths)), tenThousandths);
    }

    void dateFormats() {
        // In these formats "mm" is the month and "nn" the minute, while Qt uses "MM" and "mm".
        // Passed on unchanged, the month would show as minutes.
        QCOMPARE(QtDateFormat("dd.mm.yyyy"), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(QtDateFormat("dd.mm.yyyy hh:nn"), QStringLiteral("dd.MM.yyyy HH:mm"));
        FieldDef created = FieldDef::Of("CREATED", FieldType::DateTime);
        created.displayFormat = "dd.mm.yyyy";
        QCOMPARE(DisplayText(created, "2026-02-03 11:30:00"), QStringLiteral("03.02.2026"));
        // A stored date without a time is accepted for a DateTime field as well.
        QCOMPARE(DisplayText(created, "2026-02-03"), QStringLiteral("03.02.2026"));
    }
};

// No GUI is needed, so this starts a plain core application. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRowSet)
#include "tst_rowset.moc"
