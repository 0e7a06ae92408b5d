#pragma once

#include "data/TStatelist.h"

// The states an invoice can be in, with their looks and the invoice lists' state filter.
class TInvoicestates : public TStatelist {
    Q_OBJECT

public:
    explicit TInvoicestates(QObject* owner = nullptr, bool doNotOpen = false);

    // The states shown by the settings page, made on first use.
    static TInvoicestates& GetInstance();
};
