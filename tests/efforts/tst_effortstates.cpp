/*
 * Checks the icons and colours of the effort states: their factory values, the filter actions
 * built from the states, the reset, and the settings page that edits them. Each test works on its
 * own copy of a new database, and a separate connection changes and reads the table directly, so
 * results are compared with what is stored and not only with what the objects hold. Answers are
 * queued on the fixture's prompt before the action that asks, and the colour choice is replaced by
 * a function, so no test waits for a person.
 */
#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffortstates.h"
#include "efforts/views/TFrameSettingEffortstate.h"
#include "invoicing/TInvoicestates.h"
#include "invoicing/views/TFrameSettingInvoicestate.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// "ID=icon/colour" of every state, in identifier order.
QString Looks(TestConnection& db) {
    // NULL has to become '-': joining text with NULL gives NULL in SQL, and group_concat skips
    // NULL, so the state would vanish from the result. State 4 without an icon and with colour 255
    // reads "4=-/255".
    return db
        .Value(QStringLiteral("SELECT group_concat(EFFORTSTATE_ID || '=' || IFNULL(EFFORTSTATE_ICON, '-') || '/' || "
                              "IFNULL(EFFORTSTATE_COLOR, '-'), ' ') FROM (SELECT * FROM SYSTEM_EFFORTSTATE ORDER BY "
                              "EFFORTSTATE_ID)"))
        .toString();
}
// A colour is one integer with red in the lowest byte. State 2's 13106431 is 0xC7FCFF, which means
// red FF, green FC and blue C7.
const QString FactoryLooks = QStringLiteral("1=458/974828 2=631/13106431 3=377/978122 4=375/9629408 5=568/11912899");
} // namespace

// Holds the fixture and the checking connection that init builds anew for each test function, and
// for each data row of a data-driven one.
class TestEffortstates : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is destroyed before the fixture even without cleanup.
    std::unique_ptr<TestConnection> db;

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        // A failure here leaves init before the connection is opened, and Qt Test then skips the
        // test function.
        QVERIFY(f->CopyOfNewDatabase());
        db = std::make_unique<TestConnection>(f->databaseFile);
    }
    void cleanup() {
        // The connection goes first because it works on the fixture's database file.
        db.reset();
        f.reset();
    }

    void factoryLooksAreThoseOfANewDatabase() {
        QCOMPARE(Looks(*db), FactoryLooks);
        // Identifiers run from 1 to 5; the neighbours on both sides must give no look at all.
        QVERIFY(!TEffortstates::FactoryLook(0));
        QVERIFY(!TEffortstates::FactoryLook(6));
    }

    void filterActions_data() {
        QTest::addColumn<int>("initialMask");
        QTest::addColumn<bool>("withoutOrphans");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("mask");
        const QStringList all{"ActionEffortstate1", "ActionEffortstate2", "ActionEffortstate3", "ActionEffortstate4",
                              "ActionEffortstate5"};
        // State n owns the bit 2^(n-1). The mask -1 has every bit set, but only the five states
        // count: 1+2+4+8+16 = 31.
        QTest::newRow("all") << -1 << false << all << 31;
        // State 1 has no action here, so its bit cannot appear in the mask: 31 - 1 = 30.
        QTest::newRow("customer list: no orphans") << -1 << true << all.mid(1) << 30;
        QTest::newRow("orphan list: new only") << 2 << false << all << 2;
        QTest::newRow("mask 0") << 0 << false << all << 0;
        // The orphan bit is asked for but has no action to hold it, so 13 shrinks to 4+8 = 12.
        QTest::newRow("open and billed") << (4 | 8 | 1) << true << all.mid(1) << 12;
    }
    void filterActions() {
        QFETCH(int, initialMask);
        QFETCH(bool, withoutOrphans);
        QFETCH(QStringList, names);
        QFETCH(int, mask);
        TEffortstates states;
        int refreshed = 0;
        const QList<QAction*> actions =
            states.CreateFilterActions(initialMask, withoutOrphans, [&refreshed] { ++refreshed; });
        QStringList made;
        for (QAction* action : actions) {
            made << action->objectName();
            QVERIFY(action->isCheckable());
            QVERIFY(action->isEnabled());
            QCOMPARE(action->text(), action->toolTip());
        }
        QCOMPARE(made, names);
        QCOMPARE(actions.first()->text(), withoutOrphans ? QStringLiteral("Neu") : QStringLiteral("Empfängerlos"));
        // The action carries its mask bit as data, 16 for state 5, and the state's icon number 568
        // as its image index.
        QCOMPARE(actions.last()->data().toInt(), 16);
        QCOMPARE(actions.last()->property("imageIndex").toInt(), 568);
        QCOMPARE(states.FilterMask(), mask);
        // Executing one flips it and asks the list to refresh.
        QAction* paid = actions.last();
        const bool wasChecked = paid->isChecked();
        // Triggering a checkable action toggles it first, so the expected mask is the old one with
        // bit 16 flipped: 31 becomes 15, and 2 becomes 18.
        paid->trigger();
        QCOMPARE(paid->isChecked(), !wasChecked);
        QCOMPARE(refreshed, 1);
        QCOMPARE(states.FilterMask(), mask ^ 16);
        for (QAction* action : actions)
            action->setChecked(false);
        // The mask follows the current check marks, even when they are set by code and not by a
        // click.
        QCOMPARE(states.FilterMask(), 0);
    }

    void resetToFactory_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetToFactory() {
        QFETCH(bool, yes);
        // Every state is moved off its factory look, and state 4 also loses its icon, so the reset
        // has to fill an empty value as well as overwrite others. This runs before the states
        // object is built, so that it starts from the changed rows.
        QCOMPARE(db->Exec("UPDATE SYSTEM_EFFORTSTATE SET EFFORTSTATE_ICON = 1, EFFORTSTATE_COLOR = 255; "
                          "UPDATE SYSTEM_EFFORTSTATE SET EFFORTSTATE_ICON = NULL WHERE EFFORTSTATE_ID = 4"),
                 QString());
        const QString changed = Looks(*db);
        TEffortstates states;
        RowSet& rows = states.ClientDataSet();
        // A row other than the first is made current, so that the later check on identifier 3
        // shows that the reset keeps the position.
        QVERIFY(rows.Locate("EFFORTSTATE_ID", 3));
        f->prompt.answers << (yes ? IPrompt::Answer::Yes : IPrompt::Answer::No);
        states.ActionReset()->trigger();
        QCOMPARE(f->prompt.questions,
                 QStringList({"Möchten sie die Icons und Farben auf Werkseinstellung zurück setzen?"}));
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        QCOMPARE(Looks(*db), yes ? FactoryLooks : changed);
        QCOMPARE(rows.AsInteger("EFFORTSTATE_ID"), 3);
        // The object's own rows must follow the table: 377 after a reset, still the 1 set above
        // after a refusal.
        QCOMPARE(rows.AsInteger("EFFORTSTATE_ICON"), yes ? 377 : 1);
        // The reset stores its values itself and leaves nothing to be saved.
        QVERIFY(!states.HasChanges());
    }

    void customColoursText() {
        const QList<QColor> colors{QColor(0x12, 0x34, 0x56), QColor(Qt::white), QColor(0, 0, 1)};
        const QString text = TFrameSettingEffortstate::CustomColorsText(colors);
        // The digits stand in the order blue, green, red, so red 12, green 34, blue 56 is written
        // as 563412. The names ColorA, ColorB and so on follow the order of the list.
        QCOMPARE(text, QStringLiteral("ColorA=563412\nColorB=FFFFFF\nColorC=010000"));
        QCOMPARE(TFrameSettingEffortstate::CustomColorsFromText(text), colors);
        QVERIFY(TFrameSettingEffortstate::CustomColorsFromText(QString()).isEmpty());
    }

    // The page of the settings dialog: choose a colour and an icon, save, reset.
    void settingsPage() {
        auto owner = std::make_unique<TFrameSettingEffortstate>();
        TFrameSettingEffortstate* page = owner.get();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("Leistungsstatus 'Empfängerlos'"));
        auto* save = page->findChild<QToolButton*>("ToolButtonSave");
        QVERIFY(!save->isEnabled());
        // Visibility is asked relative to the page, so the result shows whether the button itself
        // is hidden and does not depend on the page being on screen.
        QVERIFY(!page->findChild<QToolButton*>("ToolButtonAdd")->isVisibleTo(page));
        QVERIFY(!page->findChild<QToolButton*>("ToolButtonDelete")->isVisibleTo(page));
        QCOMPARE(page->Grid()->model()->rowCount(), 5);

        // The second state: its description, colour and icon.
        const QModelIndex second = page->Grid()->model()->index(1, 2);
        // The click goes to the viewport because visualRect gives viewport coordinates. It makes
        // the second state current, and the editors below must follow.
        QTest::mouseClick(page->Grid()->viewport(), Qt::LeftButton, {}, page->Grid()->visualRect(second).center());
        RowSet& rows = page->Effortstates().ClientDataSet();
        QCOMPARE(rows.AsInteger("EFFORTSTATE_ID"), 2);
        auto* description = page->findChild<QPlainTextEdit*>("Edit_EFFORTSTATE_DESCRIPTION");
        QVERIFY(description->isReadOnly());
        QVERIFY(description->toPlainText().startsWith("Die Leistung ist einem Kunden"));
        auto* color = page->findChild<QPushButton*>("ButtonColor");
        auto* icon = page->findChild<QComboBox*>("ComboIcon");
        QVERIFY(color->styleSheet().contains("#fffcc7")); // 13106431 = 0x00C7FCFF
        QCOMPARE(icon->currentData().toInt(), 631);

        QColor offered;
        // Stands in for the colour dialog: it notes the colour it is offered, which must be the
        // state's present one, and returns a fixed choice.
        page->Look().ChooseColor = [&offered](const QColor& initial) {
            offered = initial;
            return QColor(0x12, 0x34, 0x56);
        };
        QTest::mouseClick(color, Qt::LeftButton);
        QCOMPARE(offered, QColor(0xFF, 0xFC, 0xC7));
        const int item = icon->findData(629);
        QVERIFY(item >= 0);
        icon->setCurrentIndex(item);
        // QComboBox emits activated only for a choice made by the user, so after setCurrentIndex
        // the signal is sent by hand.
        emit icon->activated(item);
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        QVERIFY(!save->isEnabled());
        // The chosen colour 12, 34, 56 is stored with red lowest, as 0x563412, which the query
        // returns in decimal: "629/5649426".
        QCOMPARE(db->Value("SELECT EFFORTSTATE_ICON || '/' || EFFORTSTATE_COLOR FROM SYSTEM_EFFORTSTATE "
                           "WHERE EFFORTSTATE_ID = 2")
                     .toString(),
                 QStringLiteral("629/%1").arg(0x563412));

        // A state without an icon shows neither colour nor icon.
        QCOMPARE(db->Exec("UPDATE SYSTEM_EFFORTSTATE SET EFFORTSTATE_ICON = NULL WHERE EFFORTSTATE_ID = 2"), QString());
        // The table was changed behind the page's back, so its rows are read again. The colour is
        // still stored, yet the missing icon alone must empty both displays.
        page->Effortstates().RefreshData(false);
        QCOMPARE(rows.AsInteger("EFFORTSTATE_ID"), 2);
        QVERIFY(color->styleSheet().isEmpty());
        QCOMPARE(icon->currentIndex(), -1);

        // The reset brings the program's looks back and stays on the state.
        f->prompt.answers << IPrompt::Answer::Yes;
        QTest::mouseClick(page->findChild<QToolButton*>("ButtonReset"), Qt::LeftButton);
        QCOMPARE(Looks(*db), FactoryLooks);
        QCOMPARE(rows.AsInteger("EFFORTSTATE_ID"), 2);
        QVERIFY(color->styleSheet().contains("#fffcc7"));
        QCOMPARE(icon->currentData().toInt(), 631);
        QVERIFY(!save->isEnabled());
    }

    // The invoice states' page is the same page on the invoice states and their own colours.
    void invoiceStatePage() {
        auto page = std::make_unique<TFrameSettingInvoicestate>();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QCOMPARE(page->windowTitle(), QStringLiteral("Rechnungsstatus 'Empfängerlos'"));
        QCOMPARE(page->Grid()->model()->rowCount(), 8);
        QVERIFY(page->findChild<QPlainTextEdit*>("Edit_INVOICESTATE_DESCRIPTION")
                    ->toPlainText()
                    .startsWith("Die Rechnung ist ein"));
        page->Look().ChooseColor = [](const QColor&) {
            return QColor(0x12, 0x34, 0x56);
        };
        QTest::mouseClick(page->findChild<QPushButton*>("ButtonColor"), Qt::LeftButton);
        QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonSave"), Qt::LeftButton);
        // No row was clicked, so the colour goes to the state that is current when the page opens,
        // number 1.
        QCOMPARE(db->Value("SELECT INVOICESTATE_COLOR FROM SYSTEM_INVOICESTATE WHERE INVOICESTATE_ID = 1").toInt(),
                 0x563412);
        QCOMPARE(Looks(*db), FactoryLooks); // the effort states are left alone
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestEffortstates)
#include "tst_effortstates.moc"
