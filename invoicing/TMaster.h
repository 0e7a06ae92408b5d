#pragma once

#include "data/TDataModuleBase.h"

#include <QStringList>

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
    // The yes/no columns saying which optional blocks a master prints.
    static const QStringList PrintFlags;

private:
    TMaster();
};
