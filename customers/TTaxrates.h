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
    // Replaces every rate no effort uses by the proposals of a country (SETUP_TAXRATE), in one
    // transaction; false, with the engine's text, when it was rolled back.
    static bool InstallCountryRates(const QString& countryCode, QString* error);

private:
    void SetDefaults();
    void UpdateActions();
};
