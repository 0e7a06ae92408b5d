#include "core/Clock.h"

namespace {
const IClock* installed = nullptr;
}

QDateTime Now() {
    return installed ? installed->Now() : QDateTime::currentDateTime();
}

void SetClock(const IClock* clock) {
    installed = clock;
}

void KeepLocalTimeZone() {
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}
