#pragma once

#include "data/TStatelist.h"

// The states an effort can be in, with their looks and the effort lists' state filter.
class TEffortstates : public TStatelist {
    Q_OBJECT

public:
    // The program's own icon and colour of a state by EFFORTSTATE_ID (1 to 5); none for others.
    static std::optional<Look> FactoryLook(int stateId);

    explicit TEffortstates(QObject* owner = nullptr, bool doNotOpen = false);

    // The states shown by the settings page, made on first use.
    static TEffortstates& GetInstance();
};
