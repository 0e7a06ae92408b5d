#include "app/TFormSetting.h"
#include "data/grid/TDBGridOlvesk.h"
#include "journal/TJournaltype.h"
#include "journal/views/TFrameSettingJournaltype.h"
#include "tests/support/DatabaseFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
const QString Printed = QStringLiteral("F34D22BD-5B9F-4E5B-9F51-843AF555381F");  // colour 12252411, icon 765
const QString Reminder = QStringLiteral("E94C6C4B-1E17-45D7-AF62-847C44FD3C04"); // colour 33023

// The row showing a record, found by a field's value.
int RowOf(RowSet& rows, const char* field, const QString& value) {
    const int index = rows.FieldIndex(QLatin1String(field));
    for (int row = 0; row < rows.RecordCount(); ++row)
        if (rows.ValueAt(row, index).toString() == value)
            return row;
    return -1;
}

// Clicks a row of a grid as the user does.
void ClickRow(TDBGridOlvesk* grid, int row, int column) {
    QVERIFY(row >= 0);
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}
} // namespace

class TestJournaltypePage : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormSetting> dialog;
    TFrameSettingJournaltype* page = nullptr;

    RowSet& Kinds() { return page->Journaltype().ClientDataSet(); }
    RowSet& Names() { return page->Journaltype().Localized().ClientDataSet(); }
    QToolButton* Save() { return page->findChild<QToolButton*>("ToolButtonSave"); }
    void ChooseKind(const QString& id) {
        ClickRow(page->Grid(), RowOf(Kinds(), "JOURNALTYPE_ID", id), 3);
        QCOMPARE(Kinds().AsString(QStringLiteral("JOURNALTYPE_ID")), id);
    }

private slots:
    void initTestCase() {
        TFormSetting::RegisterPage(TFormSetting::Journaltype,
                                   [](QWidget* parent) { return new TFrameSettingJournaltype(parent); });
    }
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        dialog = std::make_unique<TFormSetting>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->ShowPage(TFormSetting::Journaltype);
        page = qobject_cast<TFrameSettingJournaltype*>(dialog->CurrentFrame());
        QVERIFY(page);
        QCoreApplication::processEvents();
    }
    void cleanup() {
        dialog.reset();
        f.reset();
    }

    void movingToAnotherKindShowsItsColourIconAndNames() {
        QVERIFY(!Save()->isEnabled());
        QVERIFY(!page->findChild<QToolButton*>("ToolButtonAdd")->isVisibleTo(page));
        QVERIFY(!page->findChild<QToolButton*>("ToolButtonDelete")->isVisibleTo(page));
        auto* color = page->findChild<QPushButton*>("ButtonColor");
        auto* icon = page->findChild<QComboBox*>("ComboIcon");
        ChooseKind(Printed);
        QCOMPARE(page->findChild<QLineEdit*>("Edit_JOURNALGROUP_CODE")->text(), QStringLiteral("PRINT_INVOICE"));
        QVERIFY(color->styleSheet().contains(QStringLiteral("#fbf4ba"))); // 12252411 = 0x00BAF4FB
        QCOMPARE(icon->currentData().toInt(), 765);
        QCOMPARE(page->GridLocalized()->model()->rowCount(), 2);
        QStringList names;
        for (int row = 0; row < 2; ++row)
            names << page->GridLocalized()->model()->index(row, 1).data().toString();
        names.sort();
        QCOMPARE(names, QStringList({"Die Rechnung wurde gedruckt", "The invoice has been printed"}));

        ChooseKind(Reminder);
        QVERIFY(color->styleSheet().contains(QStringLiteral("#ff8000"))); // 33023 = 0x000080FF
        QCOMPARE(icon->currentData().toInt(), 420);
        QVERIFY(page->findChild<QLineEdit*>("Edit_JOURNALTYPENAME_TEXT")->text().contains("3."));
        QVERIFY(!Save()->isEnabled());
    }

    void colourAndIconAreStored() {
        ChooseKind(Reminder);
        QColor offered;
        page->ChooseColor = [&offered](const QColor& initial) {
            offered = initial;
            return QColor(0x12, 0x34, 0x56);
        };
        QTest::mouseClick(page->findChild<QPushButton*>("ButtonColor"), Qt::LeftButton);
        QCOMPARE(offered, QColor(0xFF, 0x80, 0x00));
        auto* icon = page->findChild<QComboBox*>("ComboIcon");
        const int item = icon->findData(629);
        QVERIFY(item >= 0);
        icon->setCurrentIndex(item);
        emit icon->activated(item);
        QVERIFY(Save()->isEnabled());
        QTest::mouseClick(Save(), Qt::LeftButton);
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        QVERIFY(!Save()->isEnabled());
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value(QStringLiteral("SELECT JOURNALTYPE_COLOR || '/' || JOURNALTYPE_ICON FROM SYSTEM_JOURNALTYPE "
                                         "WHERE JOURNALTYPE_ID = '%1'")
                              .arg(Reminder))
                     .toString(),
                 QStringLiteral("%1/629").arg(0x563412));
        // A cancelled dialog changes nothing.
        page->ChooseColor = [](const QColor&) {
            return QColor();
        };
        QTest::mouseClick(page->findChild<QPushButton*>("ButtonColor"), Qt::LeftButton);
        QVERIFY(!Save()->isEnabled());
    }

    // A name typed for one language and saved with Ctrl+S.
    void nameIsStoredWithCtrlS() {
        ChooseKind(Printed);
        const int english = RowOf(Names(), "LANGUAGE_CODE", QStringLiteral("EN"));
        ClickRow(page->GridLocalized(), english, 1);
        auto* edit = page->findChild<QLineEdit*>("Edit_JOURNALTYPENAME_TEXT");
        QCOMPARE(edit->text(), QStringLiteral("The invoice has been printed"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "Invoice printed");
        QVERIFY(Save()->isEnabled());
        QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        QVERIFY(!Save()->isEnabled());
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value(QStringLiteral("SELECT group_concat(LANGUAGE_CODE || '=' || JOURNALTYPENAME_TEXT, '|') "
                                         "FROM (SELECT * FROM SYSTEM_JOURNALTYPENAME WHERE JOURNALTYPE_ID = '%1' "
                                         "ORDER BY LANGUAGE_CODE)")
                              .arg(Printed))
                     .toString(),
                 QStringLiteral("DE=Die Rechnung wurde gedruckt|EN=Invoice printed"));
    }
};

QTEST_MAIN(TestJournaltypePage)
#include "tst_journaltypepage.moc"
