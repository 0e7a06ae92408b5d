#pragma once

#include <QDateTime>

// The one source of "now" for everything the program stamps (creation times, dates printed on
// documents, backup names), so that tests can fix the day.
class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime Now() const = 0;
};

// Local time now, from the installed clock or the system clock.
QDateTime Now();
// Installs a clock (not owned); nullptr returns to the system clock.
void SetClock(const IClock* clock);
// Called first thing in main: the system's time zone is read once for the process instead of at
// every conversion to local time (the C library looks at /etc/localtime again each time unless TZ
// names it). A zone given in TZ stays; a change of the system's zone shows after a restart.
void KeepLocalTimeZone();

// A clock standing still at a given moment until moved.
class TFixedClock : public IClock {
public:
    explicit TFixedClock(QDateTime now)
        : now_(std::move(now)) {}
    QDateTime Now() const override { return now_; }
    void Set(QDateTime now) { now_ = std::move(now); }
    void AddSecs(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_;
};
