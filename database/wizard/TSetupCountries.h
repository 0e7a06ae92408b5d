#pragma once

#include "data/TDataModuleBase.h"

#include <memory>

class TSetupTaxrates;

// The countries whose tax-rate proposals the setup can install: those of the user-interface
// language first, then the others, each group by name. Moving through the list tells the
// proposal list which country to show.
class TSetupCountries : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TSetupCountries(QObject* owner = nullptr);
    ~TSetupCountries() override;

    // The proposals of the current country, made on first need.
    TSetupTaxrates& Taxrates();
    QString CurrentCode() const;
    // Moves to the country with that code (any case); false when it is not listed.
    bool LocateCountry(const QString& code);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void PassCountry();

    TSetupTaxrates* taxrates_ = nullptr;
};

// The tax-rate proposals of one country (all countries for the empty code), read-only.
class TSetupTaxrates : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TSetupTaxrates(QObject* owner = nullptr);

    // Shows the proposals of the country; the same code again changes nothing.
    void SetCountryCode(const QString& code);
    const QString& CountryCode() const { return countryCode_; }
    // Replaces every rate no effort uses by the proposals of the shown country, in one
    // transaction; a failure is rolled back and reported to nobody.
    bool Install();

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    QString countryCode_;
};
