/*
 * Names the observer lists through which data modules tell others about changes, each alias
 * pairing a subject class with the interface its receivers implement. An alias creates nothing by
 * itself: GetRegistry with that alias yields the one list of the process, on which receivers
 * register and the subject calls Notify. Two aliases with the same pair would therefore share one
 * list. Connection events differ: they share subject and interface, so their lists are separate
 * objects that carry the operation to call. Forward declarations suffice here because the lists
 * handle pointers only.
 */
#pragma once

#include "core/Observers.h"
#include "core/TObservers.h"

#include <QList>
#include <QString>

// Subject classes; their modules declare them fully.
class TArticle;
class TCompanies;
class TCostcenters;
class TCustomer;
class TCustomers;
class TEffort;
class TEfforts;
class TEffortOrphans;
class TEfforttemplate;
class TInvoice;
class TInvoices;
class TJournal;
class TDatabase;
class TAuthentication;

namespace SQLiteDB {
class DataRow;
class SLQuery;
} // namespace SQLiteDB

using ArticleSavedObserver = TObservers<TArticle, IObservationReceiverSaved<TArticle>>;
using CompanySavedObserver = TObservers<TCompanies, IObservationReceiverSaved<TCompanies>>;
using CostcenterChangedObserver = TObservers<TCostcenters, IObservationReceiverChanged<TCostcenters>>;
using CustomerChangedObserver = TObservers<TCustomer, IObservationReceiverChanged<TCustomer>>;
using CustomerRestatedObserver = TObservers<TCustomer, IObservationReceiverRestated<TCustomer>>;
using CustomerSavedObserver = TObservers<TCustomer, IObservationReceiverSaved<TCustomer>>;
using CustomersCountObserver = TObservers<TCustomers, IObservationReceiverCountChanged<TCustomers>>;
using EffortChangedObserver = TObservers<TEffort, IObservationReceiverChanged<TEffort>>;
using EffortSavedObserver = TObservers<TEffort, IObservationReceiverSaved<TEffort>>;
using EffortOrphansSavedObserver = TObservers<TEffortOrphans, IObservationReceiverSaved<TEffortOrphans>>;
using EffortsSavedObserver = TObservers<TEfforts, IObservationReceiverSaved<TEfforts>>;
using EffortsCountObserver = TObservers<TEfforts, IObservationReceiverCountChanged<TEfforts>>;
using EffortsChangedObserver = TObservers<TEfforts, IObservationReceiverChanged<TEfforts>>;
using EfforttemplateSavedObserver = TObservers<TEfforttemplate, IObservationReceiverSaved<TEfforttemplate>>;
using InvoiceChangedObserver = TObservers<TInvoice, IObservationReceiverChanged<TInvoice>>;
using InvoiceSavedObserver = TObservers<TInvoice, IObservationReceiverSaved<TInvoice>>;
using InvoicesSavedObserver = TObservers<TInvoices, IObservationReceiverSaved<TInvoices>>;
using JournalChangedObserver = TObservers<TJournal, IObservationReceiverChanged<TJournal>>;

namespace SQLiteDB {
using DataRowChangedObserver = TObservers<DataRow, IObservationReceiverDataRowChanged<DataRow>>;
using DataChangedObserver = TObservers<SLQuery, IObservationReceiverChanged<SLQuery>>;
} // namespace SQLiteDB

// The connection registry of one database event: the list decides which operation is called.
class TConnectionObservers : public TObservers<TDatabase, IConnectionObserver> {
public:
    using Operation = void (IConnectionObserver::*)();
    // The operation is fixed for the life of the list: one built with
    // &IConnectionObserver::BeforeConnect calls BeforeConnect on its receivers and nothing else.
    explicit TConnectionObservers(Operation operation)
        : operation_(operation) {}
    // Hides the Notify of the base class, which needs a static Deliver that IConnectionObserver
    // does not have. The call through the member pointer is virtual, so it reaches the receiver's
    // override, and NotifyWith keeps the usual rules for receivers added or removed during a pass.
    void Notify() {
        NotifyWith([this](IConnectionObserver* receiver) { (receiver->*operation_)(); });
    }

private:
    Operation operation_;
};

using AuthenticationObservers = TObservers<TAuthentication, IAuthenticationObserver>;

// Name and current receiver count of one data-module registry, for diagnostics.
struct RegistryCount {
    QString name;
    int count;
};

// The registries of the data-module classes in their fixed diagnostic order; asking creates
// registries that do not exist yet.
QList<RegistryCount> DataModuleRegistryCounts();
