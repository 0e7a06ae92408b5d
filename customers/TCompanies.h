#pragma once

#include "data/TDataModuleBase.h"

// The user's own companies, the issuers of invoices, each with its address, contact and register
// particulars and the printable texts the invoice printout takes from them. One list for the
// whole program.
class TCompanies : public TDataModuleBase {
    Q_OBJECT

public:
    static TCompanies& GetInstance();

    // Saves, tells the company receivers (whether or not the save succeeded, so that they reread
    // what is really stored) and reads the list again.
    bool ExecuteSave() override;

    // Print switches of the invoice layout, read from the database-held settings on every call.
    static bool PrintCompanyAddressFooter();
    static bool PrintContactFooter();
    static bool PrintContactHeaderRight();
    static bool PrintRegisterFooter();

protected:
    QString FieldLabel(const QString& fieldName) const override;

private:
    TCompanies();
    void SetDefaults();
    void UpdateActions();
};
