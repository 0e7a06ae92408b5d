#pragma once

#include "data/TDataModuleBase.h"

#include <memory>

// The currencies; one is the default currency of new invoices.
class TCurrencies : public TDataModuleBase {
    Q_OBJECT

public:
    static TCurrencies& GetInstance();

    // CURRENCY_ID of the default currency (empty while the database is closed).
    QString GetDefaultCurrencyId();
    // Its symbol, cached for the module's life.
    QString GetDefaultCurrencySymbol();
    // The symbol of a currency; "€" for an unknown one.
    QString GetCurrencySymbolOf(const QString& currencyId);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    TCurrencies();
    RowSet* DefaultCursor();

    std::unique_ptr<RowSet> defaultCursor_;
    QString defaultSymbol_;
};
