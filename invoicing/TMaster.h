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
    // The name a master is shown with: the stored one, in the interface language while it is
    // still the one the program came with.
    static QString ShownName(const QString& masterId, const QString& storedName);

private:
    TMaster();
};
