#pragma once

#include "data/TDataModuleBase.h"

// The countries that have a name in the user-interface language, by that name. One row is the
// default country, proposed for new customers and companies.
class TCountries : public TDataModuleBase {
    Q_OBJECT

public:
    static TCountries& GetInstance();

    // The code of the default country ("DE" when none is marked), cached for the module's life.
    QString GetDefaultCountryCode();
    // Makes the current row the default country and saves at once.
    bool SetCurrentCountryAsDefault();
    // Makes the country with that code (any case) the default; without one, the current row.
    bool SetDefaultCountry(const QString& code);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    TCountries();

    QString defaultCode_;
};
