#pragma once

#include "data/TDataModuleBase.h"

// The bank accounts of all companies, each with its holder's name and its printable text. One
// account per company is the company's default; the first account of a company becomes it.
class TAccounts : public TDataModuleBase {
    Q_OBJECT

public:
    static TAccounts& GetInstance();

    // Print switch of the invoice layout, read from the database-held settings on every call.
    static bool PrintAccountPositionFooter();

protected:
    QString FieldLabel(const QString& fieldName) const override;
    bool BeforeApply() override;

private:
    TAccounts();
    void SetDefaults();
    void UpdateActions();
};
