#pragma once

#include "data/TDataModuleBase.h"

// The print masters: one row per kind of document an invoice prints as (offer, invoice,
// annulation, three reminders) with its title, default header and footer and the optional
// blocks it prints. One list for the whole program, ordered by MASTER_ID.
class TMaster : public TDataModuleBase {
    Q_OBJECT

public:
    static TMaster& GetInstance();

    // The codes with a meaning of their own in the program.
    static const QString Invoice;
    static const QString Annulation;

private:
    TMaster();
};
