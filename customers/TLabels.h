#pragma once

#include "data/TDataModuleBase.h"

// The reworded text labels of the printout in the user-interface language. A label that takes
// a value keeps its placeholder "%s".
class TLabels : public TDataModuleBase {
    Q_OBJECT

public:
    static TLabels& GetInstance();

    // The text of a label, empty when there is none.
    QString GetLabelText(const QString& labelId);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    TLabels();
    void CheckPlaceholder(RowSet& rows);
    void UpdateActions();
};
