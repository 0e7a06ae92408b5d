/*
 * Checks in which order, how often and whether observers are called. Receivers go into a registry,
 * Notify runs a pass, and the names they wrote into a shared log are compared with the expected
 * list, so a skipped, repeated or early call shows up as a difference. Notify is given a null
 * subject, as the receivers never look at it. The last tests cover scoped registration, connection
 * observers and the fixed list of data module registries.
 */
#include "core/Registries.h"

#include <QTest>
#include <functional>

namespace {
class TSubject {};
using SubjectSaved = TObservers<TSubject, IObservationReceiverSaved<TSubject>>;

// A receiver that records its calls into a shared log and may run an action when called.
class Receiver : public IObservationReceiverSaved<TSubject> {
public:
    Receiver(QString name, QStringList& log)
        : name_(std::move(name))
        , log_(log) {}
    void Saved(TSubject*) override {
        // The name goes in before the action runs, so calls made by a nested announcement are
        // logged after the one that caused them.
        log_ << name_;
        if (action)
            action();
    }
    std::function<void()> action;

private:
    QString name_;
    // Held by reference, so the log has to outlive the receiver; the tests declare the log first.
    QStringList& log_;
};

class ConnectionReceiver : public IConnectionObserver {
public:
    QStringList calls;
    void AfterConnect() override { calls << QStringLiteral("after connect"); }
    void BeforeDisconnect() override { calls << QStringLiteral("before disconnect"); }
};
} // namespace

class TestNotification : public QObject {
    Q_OBJECT

private slots:
    void deliversInRegistrationOrder() {
        SubjectSaved registry;
        QStringList log;
        Receiver a(QStringLiteral("a"), log), b(QStringLiteral("b"), log);
        registry.Add(&a);
        registry.Add(&b);
        registry.Add(&a); // no duplicate check: called twice
        registry.Notify(nullptr);
        QCOMPARE(log, (QStringList{"a", "b", "a"}));
        registry.Remove(&a); // first occurrence only
        log.clear();
        registry.Notify(nullptr);
        QCOMPARE(log, (QStringList{"b", "a"}));
        QCOMPARE(registry.Count(), 2);
    }

    void receiverAddedDuringPassIsCalledInIt() {
        SubjectSaved registry;
        QStringList log;
        Receiver a(QStringLiteral("a"), log), late(QStringLiteral("late"), log);
        a.action = [&] {
            // Without the count check, a further pass would register late a second time.
            if (registry.Count() == 1)
                registry.Add(&late);
        };
        registry.Add(&a);
        registry.Notify(nullptr);
        // One Notify is enough for late: the pass reaches entries that are appended while it runs.
        QCOMPARE(log, (QStringList{"a", "late"}));
    }

    void selfRemovalSkipsTheNextReceiver() {
        SubjectSaved registry;
        QStringList log;
        Receiver a(QStringLiteral("a"), log), b(QStringLiteral("b"), log), c(QStringLiteral("c"), log);
        b.action = [&] {
            // b sits at index 1. Once it is gone, c moves from 2 to 1, behind the position the
            // pass goes on to, and is missed until the next Notify.
            registry.Remove(&b);
        };
        registry.Add(&a);
        registry.Add(&b);
        registry.Add(&c);
        registry.Notify(nullptr);
        QCOMPARE(log, (QStringList{"a", "b"}));
        log.clear();
        registry.Notify(nullptr);
        QCOMPARE(log, (QStringList{"a", "c"}));
    }

    void removingUnknownReceiverDoesNothing() {
        SubjectSaved registry;
        QStringList log;
        Receiver a(QStringLiteral("a"), log), stranger(QStringLiteral("x"), log);
        registry.Add(&a);
        registry.Remove(&stranger);
        QCOMPARE(registry.Count(), 1);
    }

    void nestedAnnouncementsRunToCompletionFirst() {
        SubjectSaved outer, inner;
        QStringList log;
        Receiver a(QStringLiteral("a"), log), b(QStringLiteral("b"), log), x(QStringLiteral("x"), log),
            y(QStringLiteral("y"), log);
        a.action = [&] {
            // The inner pass runs inside a's call, so x and y are logged before b gets its turn.
            inner.Notify(nullptr);
        };
        outer.Add(&a);
        outer.Add(&b);
        inner.Add(&x);
        inner.Add(&y);
        outer.Notify(nullptr);
        QCOMPARE(log, (QStringList{"a", "x", "y", "b"}));
    }

    void emptyRegistryDoesNothing() {
        SubjectSaved registry;
        registry.Notify(nullptr);
        QCOMPARE(registry.Count(), 0);
    }

    void oneRegistryPerSubjectAndInterface() {
        QStringList log;
        Receiver a(QStringLiteral("a"), log);
        {
            // The registration adds the receiver when constructed and takes it out at the end of
            // the block, so the count is 1 inside and 0 after. Reading the 1 through
            // TNotificationHandler shows that both ways lead to the same registry.
            TObserverRegistration<TSubject, IObservationReceiverSaved<TSubject>> registration(
                GetRegistry<SubjectSaved>(), &a);
            QCOMPARE((TNotificationHandler<TSubject, IObservationReceiverSaved<TSubject>>::Get().Count()), 1);
            GetRegistry<SubjectSaved>().Notify(nullptr);
        }
        QCOMPARE(GetRegistry<SubjectSaved>().Count(), 0);
        QCOMPARE(log, QStringList{"a"});
    }

    void connectionListDecidesTheOperation() {
        // The member pointer fixes which method Notify calls, so one receiver can sit in both
        // lists.
        TConnectionObservers afterConnect(&IConnectionObserver::AfterConnect);
        TConnectionObservers beforeDisconnect(&IConnectionObserver::BeforeDisconnect);
        ConnectionReceiver receiver;
        afterConnect.Add(&receiver);
        beforeDisconnect.Add(&receiver);
        afterConnect.Notify();
        beforeDisconnect.Notify();
        afterConnect.Notify();
        QCOMPARE(receiver.calls, (QStringList{"after connect", "before disconnect", "after connect"}));
    }

    void dataModuleRegistriesAreListedInFixedOrder() {
        const auto counts = DataModuleRegistryCounts();
        QCOMPARE(counts.size(), 17);
        QCOMPARE(counts.first().name, QStringLiteral("CustomerChangedObserver"));
        QCOMPARE(counts.last().name, QStringLiteral("EffortOrphansSavedObserver"));
        QCOMPARE(counts.at(9).name, QStringLiteral("EffortsChangedObserver"));
        // Index 9 is the tenth entry; no test here registers a receiver for it.
        QCOMPARE(counts.at(9).count, 0);
    }
};

QTEST_GUILESS_MAIN(TestNotification)
#include "tst_notification.moc"
