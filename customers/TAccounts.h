#pragma once

#include "data/TDataModuleBase.h"

#include <functional>

// The bank accounts of all companies, each with its holder's name and its printable text. One
// account per company is the company's default; the first account of a company becomes it.
class TAccounts : public TDataModuleBase {
    Q_OBJECT

public:
    static TAccounts& GetInstance();

    // The printed text of an account (bank, holder, IBAN, BIC as the print switches choose them),
    // from its columns by name; the holder is the company's name.
    static QString PrintedText(const std::function<QString(const QString&)>& value);
    // The label the printed text gives a field, or nothing for a field without one.
    static QString Label(const QString& fieldName);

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
