#pragma once

#include "data/TDataModuleBase.h"

#include <functional>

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

    // The printed texts of a company, from its columns by name (the country name in German, as
    // the list holds it): the address block, the same with the tax numbers, the one line above the
    // envelope window, and the contact and register lines as the print switches choose them.
    struct Printed {
        QString address, addressWithIds, inlineAddress, contact, registerLines;
    };
    static Printed PrintedTexts(const std::function<QString(const QString&)>& value);
    // The label a printed text gives a field, or nothing for a field without one.
    static QString Label(const QString& fieldName);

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
