#pragma once

#include "data/TDataModuleBase.h"

class TJournaltypeLocalized;

// The kinds of journal entries with their group and their name in the interface language.
class TJournaltype : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TJournaltype(QObject* owner = nullptr, bool doNotOpen = false);

    // The JOURNALTYPE_ID of the kind with that group and kind code, or empty when there is none.
    QString LookupId(const QString& groupCode, const QString& kindCode);
    // Sets JOURNALTYPE_COLOR of the current kind (a 0x00BBGGRR number).
    void SetColor(int color);
    // The names of the current kind in every language; follows the current kind.
    TJournaltypeLocalized& Localized();
    // Saves the kinds, then their names.
    bool ExecuteSave() override;

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    TJournaltypeLocalized* localized_ = nullptr;
};

// The names of one journal kind in each language.
class TJournaltypeLocalized : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TJournaltypeLocalized(QObject* owner = nullptr);

    // Binds the kind; the names are read again when the kind differs from the one bound last.
    void FollowKind(const QString& journaltypeId);

private:
    QString bound_;
};
