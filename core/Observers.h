#pragma once

// Observer interfaces through which modules announce changes. Receivers are never owned by a
// registry: they live by their owners, register in their constructor and unregister in their
// destructor.

template <typename T> class IObservationReceiverChanged {
public:
    virtual ~IObservationReceiverChanged() = default;
    virtual void Changed(T* sender) = 0;
    static void Deliver(IObservationReceiverChanged* receiver, T* sender) { receiver->Changed(sender); }
};

template <typename T> class IObservationReceiverSaved {
public:
    virtual ~IObservationReceiverSaved() = default;
    virtual void Saved(T* sender) = 0;
    static void Deliver(IObservationReceiverSaved* receiver, T* sender) { receiver->Saved(sender); }
};

template <typename T> class IObservationReceiverRestated {
public:
    virtual ~IObservationReceiverRestated() = default;
    virtual void Restated(T* sender) = 0;
    static void Deliver(IObservationReceiverRestated* receiver, T* sender) { receiver->Restated(sender); }
};

template <typename T> class IObservationReceiverCountChanged {
public:
    virtual ~IObservationReceiverCountChanged() = default;
    virtual void CountChanged(T* sender) = 0;
    static void Deliver(IObservationReceiverCountChanged* receiver, T* sender) { receiver->CountChanged(sender); }
};

// Kinds passed to DataRowChanged.
enum DataRowChangeKind { DataRowAdded = 1, DataRowRemoved = 2, DataRowModified = 3 };

template <typename T> class IObservationReceiverDataRowChanged {
public:
    virtual ~IObservationReceiverDataRowChanged() = default;
    virtual void DataRowChanged(T* row, int kind) = 0;
    static void Deliver(IObservationReceiverDataRowChanged* receiver, T* row, int kind) {
        receiver->DataRowChanged(row, kind);
    }
};

class IAuthenticationObserver {
public:
    virtual ~IAuthenticationObserver() = default;
    virtual void AuthenticationChanged() = 0;
    static void Deliver(IAuthenticationObserver* receiver) { receiver->AuthenticationChanged(); }
};

// A connection observer registers in each of the database's lists whose event it wants; the list
// decides which operation is called.
class IConnectionObserver {
public:
    virtual ~IConnectionObserver() = default;
    virtual void BeforeConnect() {}
    virtual void AfterConnect() {}
    virtual void BeforeDisconnect() {}
    virtual void AfterDisconnect() {}
};
