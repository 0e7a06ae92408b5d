#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// An ordered list of receivers of interface I for subject class T.
//
// Delivery re-reads the number of receivers before every call, so a receiver added during a
// pass is called in the same pass, and a receiver that removes itself (or an earlier one) makes
// the following receiver be skipped. Callers rely on exactly this behaviour.
template <typename T, typename I> class TObservers {
public:
    using Subject = T;
    using Interface = I;

    void Add(I* receiver) { receivers_.push_back(receiver); }

    void Remove(I* receiver) {
        auto it = std::find(receivers_.begin(), receivers_.end(), receiver);
        if (it != receivers_.end())
            receivers_.erase(it);
    }

    template <typename... Args> void Notify(Args... args) {
        NotifyWith([&](I* receiver) { I::Deliver(receiver, args...); });
    }

    template <typename F> void NotifyWith(F&& call) {
        for (std::size_t i = 0; i < receivers_.size(); ++i)
            call(receivers_[i]);
    }

    int Count() const { return static_cast<int>(receivers_.size()); }

private:
    std::vector<I*> receivers_;
};

// Holds the one registry of a subject class and interface for the whole process; created on
// first use and kept until the process ends.
template <typename T, typename I> class TNotificationHandler {
public:
    static TObservers<T, I>& Get() {
        static TObservers<T, I> registry;
        return registry;
    }
};

// The process-wide registry behind a registry alias such as CustomerSavedObserver.
template <typename Registry> TObservers<typename Registry::Subject, typename Registry::Interface>& GetRegistry() {
    return TNotificationHandler<typename Registry::Subject, typename Registry::Interface>::Get();
}

// Registers a receiver for the lifetime of this object: the pairing of Add and Remove that every
// receiver must keep.
template <typename T, typename I> class TObserverRegistration {
public:
    TObserverRegistration(TObservers<T, I>& registry, I* receiver)
        : registry_(registry)
        , receiver_(receiver) {
        registry_.Add(receiver_);
    }
    ~TObserverRegistration() { registry_.Remove(receiver_); }
    TObserverRegistration(const TObserverRegistration&) = delete;
    TObserverRegistration& operator=(const TObserverRegistration&) = delete;

private:
    TObservers<T, I>& registry_;
    I* receiver_;
};
