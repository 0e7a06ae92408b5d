#pragma once

#include "data/TDataModuleBase.h"

// The tax rates in use, ordered by rate, each with the number of efforts that use it. Every
// owner (effort record, template list, settings page) has its own instance.
class TTaxrates : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TTaxrates(QObject* owner = nullptr, bool doNotOpen = false);

    // Moves to the first default rate; without one the cursor stays.
    bool LocateDefaultTaxrate();

private:
    void SetDefaults();
    void UpdateActions();
};
