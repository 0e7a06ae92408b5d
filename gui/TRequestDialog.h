#pragma once

#include <QCoreApplication>
#include <QMessageBox>

// A confirmation that the user can switch off for good: the dialog carries the check box
// "Meldung nicht mehr anzeigen"; once ticked, the request answers with its default at once.
class TRequestDialog {
    Q_DECLARE_TR_FUNCTIONS(TRequestDialog)

public:
    static TRequestDialog& GetInstance();

    QMessageBox::StandardButton ShowRequest(const QString& requestName, const QString& message,
                                            QMessageBox::StandardButton defaultResult, QMessageBox::Icon dialogType,
                                            QMessageBox::StandardButtons buttons, QWidget* parent = nullptr);

private:
    TRequestDialog() = default;
};
