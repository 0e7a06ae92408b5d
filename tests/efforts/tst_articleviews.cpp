/*
 * Exercises the article and effort windows against a real database copy, checking through SQL what
 * ends up stored. For each test, init builds the main window, opens a new database and fills it
 * with two articles, a template and a customer; the tests count on exactly these rows. Dialogs
 * never wait for a person: answers and file names are queued in the fixture's prompt, the picker
 * is replaced by a function, and the modal importer is driven by a callback. These must be in
 * place before the action that needs them is triggered. Efforts made in different ways are
 * compared column by column over EffortColumns.
 */
#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormImporter.h"
#include "efforts/Effortbase.h"
#include "efforts/TArticles.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"
#include "efforts/TEfforttemplates.h"
#include "efforts/views/TDialogChoose.h"
#include "efforts/views/TFormArticle.h"
#include "efforts/views/TFormArticles.h"
#include "efforts/views/TFormEffort.h"
#include "efforts/views/TFrameArticles.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "tests/support/ChildWindows.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {
// The stored columns an effort takes from an article or a template, and its amounts.
const QStringList EffortColumns = {"EFFORT_ACRONYM",
                                   "EFFORT_DESCRIPTION",
                                   "UNIT_ID",
                                   "ARTICLE_ID",
                                   "TAXRATE_VALUE",
                                   "EFFORT_QUANTITY",
                                   "EFFORT_PRICE_NET",
                                   "EFFORT_PRICE_GROSS",
                                   "EFFORT_PRICE_TAX",
                                   "EFFORT_TOTAL_NET",
                                   "EFFORT_TOTAL_TAX_AS",
                                   "EFFORT_TOTAL_GROSS_AS",
                                   "EFFORT_TOTAL_TAX_PS",
                                   "EFFORT_TOTAL_GROSS_PS",
                                   "EFFORT_TOTAL_CALC_TYPE",
                                   "CUSTOMER_ID",
                                   "INVOICE_ID"};

sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

// Those columns of every effort, as the database holds them, newest last.
QList<QStringList> StoredEfforts() {
    QList<QStringList> efforts;
    // The SELECT is built from EffortColumns, so the value at index i of a row belongs to the
    // column at index i there. Reordering the list is harmless as long as values are looked up by
    // name.
    for (const QStringList& row :
         QueryRows(Db(), QStringLiteral("SELECT %1 FROM DATA_EFFORT ORDER BY rowid").arg(EffortColumns.join(", "))))
        efforts << row;
    return efforts;
}

// Gives the amount in ten-thousandths, so a stored 240 comes back as 2400000. The column has to be
// one of EffortColumns, since an unknown name gives index -1.
qint64 StoredDecimal(const QStringList& effort, const char* column) {
    return DecimalOf(QVariant(effort[EffortColumns.indexOf(QString::fromLatin1(column))]));
}

// The stored effort has the article's values and the amounts an entered effort with them gets.
void CompareWithCalculation(const QString& effortId, const ArticleValues& article) {
    // The expected amounts come from the article's own price and its net or gross flag, not from
    // the stored effort. A failed check leaves only this helper; the caller's loop goes on, with
    // the test already marked as failed.
    const std::optional<EffortAmounts> expected = CalculateAmounts(article.Entered(), article.priceIsNet);
    QVERIFY(expected);
    TEffort effort(nullptr, QString(), QString(), effortId);
    const RowSet& rows = effort.ClientDataSet();
    QCOMPARE(rows.RecordCount(), 1);
    QVERIFY(Effortbase::AmountsOf(rows) == *expected);
    QCOMPARE(rows.AsString("EFFORT_ACRONYM"), article.name);
    QCOMPARE(rows.AsString("EFFORT_DESCRIPTION"), article.description);
    QCOMPARE(rows.AsString("UNIT_ID"), article.unitId.toString());
    QCOMPARE(rows.AsString("ARTICLE_ID"), article.articleId);
}
} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so no test sees
// the rows of another, and counts start from the seeded data.
class TestArticleViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is also destroyed before it if cleanup has not already
    // done so.
    std::unique_ptr<TFormMain> window;
    QString hours_;

    // Looks the action up by its object name. The result is null for an unknown name and callers
    // use it directly, so the names here must match those in the window.
    QAction* MainAction(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Runs several statements separated by semicolons in one go; a failure shows the database's
    // own error text.
    void Exec(const QString& sql) {
        QString error;
        QVERIFY2(ExecuteBatch(Db(), sql, {}, &error), qPrintable(error));
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>(); // before the connection, as in the program
        QVERIFY(f->CopyOfNewDatabase());
        // Triggering a disabled QAction does nothing, so the tests that go through the main
        // window's actions depend on this.
        window->EnableActions(true);
        // The id is read from the copied database because the article and the template below have
        // to refer to the unit as it is stored there.
        hours_ = QueryValue(Db(), "SELECT UNIT_ID FROM SYSTEM_UNIT WHERE UNIT_CODE = 'HOURS'").toString();
        QVERIFY(!hours_.isEmpty());
        // A net article in hours at 20 %, a gross one at 10 %.
        Exec(QStringLiteral(
                 "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES "
                 "(20, 'Normal', 1), (10, 'Ermäßigt', 0);"
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) "
                 "VALUES ('C1', 'Huber', 1, 'AT');"
                 "INSERT INTO DATA_ARTICLE (ARTICLE_ID, ARTICLE_CODE, ARTICLE_ACRONYM, ARTICLE_PRICE, ARTICLE_ACTIVE, "
                 "ARTICLE_DESCRIPTION, TAXRATE_VALUE, ARTICLE_PRICEISNET, UNIT_ID) VALUES "
                 "('AN', 'BER-1', 'Beratung', 80.5, 1, 'je Stunde', 20, 1, '%1'), "
                 "('AG', 'BUCH-7', 'Handbuch', 33.33, 1, '', 10, 0, NULL);"
                 "INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, EFFORTTEMPLATE_PRICE, "
                 "EFFORTTEMPLATE_PRICEISNET, EFFORTTEMPLATE_QUANTITY, EFFORTTEMPLATE_DESCRIPTION, TAXRATE_VALUE, "
                 "UNIT_ID) VALUES ('T1', 'Schulung', 120, 0, 2, 'Ganztags', 20, '%1');")
                 .arg(hours_));
        // The rows above were written by SQL, past these two singletons, so they are told to load
        // again before a test uses them.
        TCustomers::GetInstance().RefreshData(false);
        TEfforttemplates::GetInstance().RefreshData(false);
    }
    // Runs after a failed test too. The window goes first because it works on the database the
    // fixture provides.
    void cleanup() {
        // The chooser is static and would outlive the test, while the one in effortsFromArticles
        // holds a reference to a local variable of that test.
        TDialogChoose::SetChooser({});
        window.reset();
        f.reset();
    }

    // A code is refused when it is empty or another article has it, whatever the case and the
    // blanks around it; the article's own code may stay.
    void codesAreUnique() {
        // The message quotes the code without its blanks but in the case it was typed: "  ber-1 "
        // is refused as "ber-1", although the stored code is BER-1.
        const struct {
            const char* code;
            QString refusal;
        } cases[] = {
            {"BER-1", "Die Artikelnummer \"BER-1\" ist bereits vergeben."},
            {"  ber-1 ", "Die Artikelnummer \"ber-1\" ist bereits vergeben."},
            {"Buch-7", "Die Artikelnummer \"Buch-7\" ist bereits vergeben."},
            {"   ", "Bitte geben Sie eine Artikelnummer an."},
            {" NEU-1 ", QString()},
        };
        // Each round starts a new article, so one refusal cannot affect the next. Only " NEU-1 "
        // gets stored, which makes three articles with the two from init.
        for (const auto& [code, refusal] : cases) {
            TArticle article(nullptr, QString());
            RowSet& rows = article.ClientDataSet();
            rows.SetValue("ARTICLE_CODE", QString::fromLatin1(code));
            rows.SetValue("ARTICLE_ACRONYM", "Neu");
            rows.SetDecimal("ARTICLE_PRICE", 10 * Currency::Unit);
            QString error;
            // Save must succeed exactly when no refusal is expected, and must then leave the error
            // text empty.
            QCOMPARE(article.Save(&error), refusal.isEmpty());
            QCOMPARE(error, refusal);
        }
        // Kept without the blanks; an existing article saves with its own code.
        QVERIFY(ReadArticleByCode("neu-1"));
        // Found by the lower-case code, yet stored in the case that was entered: only the blanks
        // are dropped.
        QCOMPARE(ReadArticleByCode("neu-1")->code, "NEU-1");
        // The code stays BER-1 and only the name changes, so a uniqueness check that counted the
        // article's own row would refuse this save.
        TArticle own(nullptr, "AN");
        own.ClientDataSet().SetValue("ARTICLE_ACRONYM", "Beratung vor Ort");
        QString error;
        QVERIFY2(own.Save(&error), qPrintable(error));
        // The window says why it does not save.
        TFormArticle form{QString()};
        QTest::keyClicks(form.findChild<QLineEdit*>("Edit_ARTICLE_CODE"), "buch-7");
        QTest::keyClicks(form.findChild<QLineEdit*>("Edit_ARTICLE_ACRONYM"), "Zweites Buch");
        form.Save();
        QCOMPARE(f->prompt.messages.last(), "Die Artikelnummer \"buch-7\" ist bereits vergeben.");
        // AN, AG and NEU-1: the refused window has added no row.
        QCOMPARE(QueryValue(Db(), "SELECT COUNT(*) FROM DATA_ARTICLE").toInt(), 3);
    }

    // An article efforts were made from is not deleted: the user is told to deactivate it.
    void usedArticlesAreDeactivatedNotDeleted() {
        // The effort comes first, because it is what makes AN a used article for the rest of the
        // test.
        TFrameEfforts efforts(nullptr, QString(), "C1");
        QVERIFY(efforts.AddFromArticle("AN"));
        MainAction("ActionArticlesShow")->trigger();
        QCOMPARE(Windows<TFormArticles>().size(), 1);
        TArticles& articles = Windows<TFormArticles>().first()->Frame()->Articles();
        QCOMPARE(articles.RecordCount(), 2);
        QVERIFY(articles.ClientDataSet().Locate("ARTICLE_ID", "AN"));
        // The answer is queued before the call that may ask. The article stays even though the
        // user says yes.
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(!articles.DeleteCurrentArticle());
        QVERIFY(f->prompt.messages.last().contains("Sie können ihn deaktivieren"));
        QVERIFY(articles.ToggleActivity());
        // AN was the current row and is now inactive, which leaves only AG in a list of active
        // articles.
        QCOMPARE(articles.RecordCount(), 1);
        QVERIFY(!ReadArticleByCode("BER-1")->active);
        // An inactive article makes no more efforts.
        QVERIFY(!efforts.AddFromArticle("AN"));
        TFormEffort form("C1", QString(), QString());
        QVERIFY(!form.TakeArticle("AN"));
        // The one effort is the one made at the start; neither refused attempt has added another.
        QCOMPARE(QueryValue(Db(), "SELECT COUNT(*) FROM DATA_EFFORT").toInt(), 1);
        articles.ActionShowInactive()->trigger();
        QCOMPARE(articles.RecordCount(), 1);
        articles.ActionShowAll()->trigger();
        QCOMPARE(articles.RecordCount(), 2);
        // An unused article goes.
        QVERIFY(articles.ClientDataSet().Locate("ARTICLE_ID", "AG"));
        // Deletion works on the current row, which the Locate above has just moved to AG.
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(articles.DeleteCurrentArticle());
        QCOMPARE(QueryValue(Db(), "SELECT COUNT(*) FROM DATA_ARTICLE").toInt(), 1);
    }

    // From a net and a gross article, by the list's button, by a drop and in the effort window:
    // the article's values and the amounts CalculateAmounts gives for them.
    void effortsFromArticles_data() {
        QTest::addColumn<QString>("articleId");
        QTest::newRow("net") << "AN";
        QTest::newRow("gross") << "AG";
    }
    void effortsFromArticles() {
        QFETCH(QString, articleId);
        // Read before any effort exists, as the fixed reference for the three efforts below.
        const std::optional<ArticleValues> article = ReadArticle(articleId);
        QVERIFY(article);
        TFrameEfforts frame(nullptr, QString(), "C1");
        // Stands in for the picker dialog. An unexpected list returns an empty id, which counts as
        // cancelling, so the button makes no effort and the later count would be 2 instead of 3.
        TDialogChoose::SetChooser([&](const QString&, const QList<std::pair<QString, QString>>& entries, QWidget*) {
            // The picker offers the active articles by code and name.
            const QList<std::pair<QString, QString>> offered = {{"AN", "BER-1 – Beratung"},
                                                                {"AG", "BUCH-7 – Handbuch"}};
            return entries == offered ? articleId : QString();
        });
        frame.ActionFromArticle()->trigger();
        // Builds the same data a drag out of the article list carries; the test keeps ownership
        // and the drop only gets a reference.
        std::unique_ptr<QMimeData> data(TFrameArticles::MakeDragData({articleId}));
        QVERIFY(DropOnGrid(frame, *data));

        TFormEffort form("C1", QString(), QString());
        QVERIFY(form.TakeArticle(articleId));
        form.Save();
        // One each from the button, the drop and the window. Nothing here refreshes the frame, so
        // the window's save has to reach the open list by itself.
        QCOMPARE(frame.Efforts().RecordCount(), 3);

        const QList<QStringList> stored = StoredEfforts();
        QCOMPARE(stored.size(), 3);
        for (const QStringList& effort : stored)
            QCOMPARE(effort, stored.first());
        // The ids are fetched on their own because they differ from effort to effort and are
        // therefore left out of EffortColumns.
        for (const QStringList& row : QueryRows(Db(), "SELECT EFFORT_ID FROM DATA_EFFORT"))
            CompareWithCalculation(row.first(), *article);
        QCOMPARE(stored.first()[EffortColumns.indexOf("CUSTOMER_ID")], "C1");
    }

    // "Leistung aus Vorlage", on the list and in the main menu, makes the effort a drop of the
    // template makes.
    void effortFromTemplateAsTheDragMakesIt() {
        TFrameEfforts frame(nullptr, QString(), "C1");
        std::unique_ptr<QMimeData> data(TFrameEfforttemplates::MakeDragData({"T1"}));
        // The drop is made first and so becomes stored[0], the reference for the one made through
        // the action.
        QVERIFY(DropOnGrid(frame, *data));
        TDialogChoose::SetChooser([](const QString&, const QList<std::pair<QString, QString>>& entries, QWidget*) {
            return entries == QList<std::pair<QString, QString>>{{"T1", "Schulung"}} ? QStringLiteral("T1") : QString();
        });
        frame.ActionFromTemplate()->trigger();
        QCOMPARE(frame.Efforts().RecordCount(), 2);
        const QList<QStringList> stored = StoredEfforts();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[1], stored[0]);
        // The template's 120 is a gross price and its quantity is 2. At 20 % the unit tax is 20
        // and the net price 100, so the gross total is 2 × 120 = 240.
        QCOMPARE(StoredDecimal(stored[0], "EFFORT_TOTAL_GROSS_AS"), 240 * Currency::Unit);

        // The main window's entry makes it for the customer chosen there (none here).
        QAction* fromTemplate = MainAction("ActionEffortFromTemplate");
        QVERIFY(fromTemplate->isEnabled());
        fromTemplate->trigger();
        QCOMPARE(StoredEfforts().size(), 3);
        // A copy of the dropped effort with only the customer blanked, so any other difference
        // still fails the comparison.
        QStringList unassigned = stored[0];
        unassigned[EffortColumns.indexOf("CUSTOMER_ID")] = QString();
        QCOMPARE(StoredEfforts().last(), unassigned);
        // Cancelled, nothing is made.
        TDialogChoose::SetChooser(
            [](const QString&, const QList<std::pair<QString, QString>>&, QWidget*) { return QString(); });
        frame.ActionFromTemplate()->trigger();
        fromTemplate->trigger();
        QCOMPARE(StoredEfforts().size(), 3);
    }

    // The list window's import: the importer for articles, a refused line said, nothing written.
    void listWindowImportsArticles() {
        MainAction("ActionArticlesShow")->trigger();
        TFrameArticles& frame = *Windows<TFormArticles>().first()->Frame();
        const QString path = f->dir.filePath("articles.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is valid and the second clashes with BER-1. The list staying at two
        // articles shows that one bad line holds back the good one as well.
        file.write("K-1;Kabel;2,50\nber-1;Beratung;1\n");
        file.close();
        QStringList results;
        // Runs while the importer is open and the triggering action has not returned. The result
        // label is read before reject closes the dialog.
        const auto import = [&](TFormImporter* importer) {
            importer->SetColumns({"ARTICLE_CODE", "ARTICLE_ACRONYM", "ARTICLE_PRICE"});
            // The file has no heading line; with the first row ignored, K-1 would never be
            // imported.
            importer->findChild<QCheckBox*>("CheckBoxIgnoreFirstRow")->setChecked(false);
            f->prompt.fileNames << path;
            importer->ActionOpenFile()->trigger();
            importer->findChild<QPushButton*>("ActionImport")->click();
            results << importer->findChild<QLabel*>("LabelResult")->text();
            importer->reject();
        };
        // Has to be set up before the trigger, which does not come back until the dialog is
        // closed.
        WhenModal<TFormImporter>(import);
        frame.Articles().ActionImport()->trigger();
        // value() gives an empty string if the importer never opened, so the comparison fails
        // instead of reading past the end.
        QCOMPARE(results.value(0), "Zeile 2, Spalte ARTICLE_CODE: Die Artikelnummer \"ber-1\" ist bereits vergeben.");
        QCOMPARE(frame.Articles().RecordCount(), 2);

        // WriteOnly empties the file first, so the second import sees just these two lines.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("K-1;Kabel;2,50\nK-2;Stecker;1\n");
        file.close();
        WhenModal<TFormImporter>(import);
        frame.Articles().ActionImport()->trigger();
        QCOMPARE(results.value(1), "2 Artikel importiert.");
        QCOMPARE(frame.Articles().RecordCount(), 4);
        // The word search narrows the list.
        frame.SearchBox()->setText("kab");
        // Typing does not filter at once; the search waits for this timer. With an interval of
        // zero it fires on the next turn of the event loop, which the retrying comparison below
        // keeps running.
        frame.SearchTimer()->setInterval(0);
        QTRY_COMPARE(frame.Articles().RecordCount(), 1);
        // The file's "2,50", with a decimal comma, becomes 2.5 or 25000 ten-thousandths.
        QCOMPARE(ReadArticleByCode("k-1")->price.TenThousandths(), 25000);
        // The file names no tax rate; 20 is the rate init marks as the default.
        QCOMPARE(ReadArticleByCode("k-1")->taxRate.toInt(), 20);
    }
};

// Creates the application object that widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestArticleViews)
#include "tst_articleviews.moc"
