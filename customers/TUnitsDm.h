#pragma once

#include "data/TDataModuleBase.h"

// The units of quantity with their names in the user-interface language and how often efforts
// and templates use them. A new unit's name is stored for every language.
class TUnitsDm : public TDataModuleBase {
    Q_OBJECT

public:
    static TUnitsDm& GetInstance();

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    TUnitsDm();
    void SetDefaults();
    void UpdateActions();
};
