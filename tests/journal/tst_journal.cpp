#include "core/Registries.h"
#include "journal/TJournal.h"
#include "journal/TJournaltype.h"
#include "tests/users/UserRows.h"

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
const QString Company = QStringLiteral("6A1C7E52-0D3B-4F7A-9E21-3C5B8D4F0A11");
const QString Costcenter = QStringLiteral("CC000000-0000-4000-8000-000000000001");

QString Customer(int n) {
    return QStringLiteral("C0000000-0000-4000-8000-00000000000%1").arg(n);
}
QString Invoice(int n) {
    return QStringLiteral("I0000000-0000-4000-8000-00000000000%1").arg(n);
}

class Announcements : public IObservationReceiverChanged<TJournal> {
public:
    Announcements() { GetRegistry<JournalChangedObserver>().Add(this); }
    ~Announcements() override { GetRegistry<JournalChangedObserver>().Remove(this); }
    void Changed(TJournal*) override { ++count; }
    int count = 0;
};
} // namespace

class TestJournal : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // Events (German names) and outlines of a journal, newest first.
    static QStringList Entries(TJournal& journal) {
        QStringList entries;
        RowSet& rows = journal.ClientDataSet();
        for (bool more = rows.First(); more; more = rows.Next())
            entries << rows.AsString("JOURNALTYPENAME_TEXT") + " | " + rows.AsString("CUSTOMER_OUTLINE") + " | " +
                           rows.AsString("INVOICE_OUTLINE");
        return entries;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // Customer 1 lives in Graz, customer 2 has no city; invoice 3 has no number.
        QString error;
        const bool ok = ExecuteBatch(
            TDatabase::GetInstance().Handle(),
            QStringLiteral(
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) VALUES "
                "('%1', 'Firma', 'AT', '%2');"
                "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID) "
                "VALUES ('%3', 'KS', 1, '%1');"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, "
                "COUNTRY_CODEISO2) VALUES ('%4', 'Huber', 'Graz', 1, 'AT'), ('%5', 'Maier', NULL, 1, 'AT');"
                "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, CUSTOMER_ID, COSTCENTER_ID, "
                "CURRENCY_ID) VALUES ('%6', 'Fenster', 'RE-2026-1', '%4', '%3', 'EUR'), "
                "('%7', 'Türen', 'RE-2026-2', '%5', '%3', 'EUR'), ('%8', 'Entwurf', NULL, '%4', '%3', 'EUR');")
                .arg(Company, Anna, Costcenter, Customer(1), Customer(2), Invoice(1), Invoice(2), Invoice(3)),
            {}, &error);
        QVERIFY2(ok, qPrintable(error));
    }
    void cleanup() {
        TAuthentication::GetInstance().Logout();
        f.reset();
    }

    void kindsAreFoundByGroupAndCode() {
        TJournaltype kinds;
        QCOMPARE(kinds.LookupId("PRINT_INVOICE", "INVOICE"), QStringLiteral("F34D22BD-5B9F-4E5B-9F51-843AF555381F"));
        QCOMPARE(kinds.LookupId("EXPORT_INVOICE", "INVOICE"), QStringLiteral("22D7ADC3-4993-4BD2-9254-58F66024D1D3"));
        QCOMPARE(kinds.LookupId("CHANGE_STATE", "PRINTED"), QString());
        QCOMPARE(kinds.LookupId("MAIL", "INVOICE"), QStringLiteral("7A3E9B12-4C8D-4F0A-B6E5-1D2C3B4A5F61"));
        QCOMPARE(kinds.RecordCount(), 28);
        // The names of the current kind in both languages follow the kind.
        kinds.ClientDataSet().Locate("JOURNALTYPE_ID", "5552BBE4-509C-4BDE-A6B8-AF0FC878D047");
        QCOMPARE(kinds.Localized().RecordCount(), 2);
        kinds.ClientDataSet().Next();
        QVERIFY(kinds.Localized().ClientDataSet().AsString("JOURNALTYPE_ID") !=
                QStringLiteral("5552BBE4-509C-4BDE-A6B8-AF0FC878D047"));
    }

    void entriesOfAnInvoiceACustomerAndAll() {
        Announcements announcements;
        TJournal first(nullptr, Invoice(1), {});
        QVERIFY(first.AddEntry("CHANGE_STATE", "CREATED", {}));
        f->clock.AddSecs(60);
        QVERIFY(first.AddEntry("CHANGE_STATE", "CONCLUDED",
                               QStringLiteral("Die Rechnung wurde mit der Rechnungsnummer 'RE-2026-1' ausgestattet.")));
        QVERIFY(announcements.count > 0);
        f->clock.AddSecs(60);
        TJournal draft(nullptr, Invoice(3), {});
        QVERIFY(draft.AddEntry("PRINT_INVOICE", "OFFER", {}));
        f->clock.AddSecs(60);
        TJournal other(nullptr, Invoice(2), {});
        QVERIFY(other.AddEntry("EXPORT_INVOICE", "INVOICE", {}));

        QCOMPARE(first.RecordCount(), 2);
        QCOMPARE(first.ClientDataSet().AsString("JOURNAL_NOTE"),
                 QStringLiteral("Die Rechnung wurde mit der Rechnungsnummer 'RE-2026-1' ausgestattet."));
        QCOMPARE(first.ClientDataSet().AsString("AUTHENTICATION_ACRONYM"), QStringLiteral("anna"));

        TJournal customer(nullptr, {}, Customer(1));
        QCOMPARE(Entries(customer), (QStringList{
                                        "Das Angebot wurde gedruckt | Huber, \r\nGraz | Entwurf (" + Invoice(3) + ")",
                                        "Die Rechnung wurde vervollständigt und mit einer Rechnungsnummer ausgestattet "
                                        "| Huber, \r\nGraz | RE-2026-1",
                                        "Die Rechnung wurde erstellt | Huber, \r\nGraz | RE-2026-1",
                                    }));
        TJournal all(nullptr, {}, {});
        QCOMPARE(all.RecordCount(), 4);
        QCOMPARE(Entries(all).first(), QStringLiteral("Die Rechnung wurde exportiert (PDF) | Maier | RE-2026-2"));

        // In English after the next refresh.
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        all.RefreshData(false);
        all.ClientDataSet().First();
        QCOMPARE(all.ClientDataSet().AsString("JOURNALTYPENAME_TEXT"),
                 QStringLiteral("The invoice has been exported to PDF"));
    }

    void unknownKindWritesNothing() {
        TJournal journal(nullptr, Invoice(1), {});
        QVERIFY(!journal.AddEntry("MEMO", "BLUE", {}));
        QCOMPARE(f->prompt.messages.size(), 1);
        QCOMPARE(journal.RecordCount(), 0);
        QCOMPARE(journal.ClientDataSet().ChangeCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
