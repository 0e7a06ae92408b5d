#include "output/InvoiceFacts.h"

#include "core/Currency.h"
#include "core/FileWriting.h"
#include "core/IPrompt.h"
#include "invoicing/InvoiceDocument.h"

#include <QCoreApplication>

namespace InvoiceFacts {

QString Decimal(qint64 tenThousandths, int places) {
    return InvoiceDocuments::Decimal(Currency::FromTenThousandths(tenThousandths), places);
}

QString Price(qint64 tenThousandths) {
    return tenThousandths % 100 == 0 ? Decimal(tenThousandths, 2) : Decimal(tenThousandths, 4);
}

bool RefuseIssued(const QString& number, QString* error) {
    if (error)
        *error += QLatin1Char('\n') + QCoreApplication::translate(
                                          "InvoiceFacts",
                                          "Die Rechnung %1 wurde ohne diese Angabe ausgestellt, und ihr Beleg bleibt, "
                                          "wie er ausgestellt wurde. Ergänzen Sie die Angabe, stornieren Sie die "
                                          "Rechnung und stellen Sie eine neue aus.")
                                          .arg(number);
    return false;
}

bool WriteDocument(const QString& fileName, const QByteArray& document, QString* error) {
    return WriteWholeFile(fileName, document, error);
}

bool ExportAsked(const std::function<bool(QString* error)>& ready, const QString& caption, const QString& proposal,
                 const QString& filter, const std::function<bool(const QString& fileName, QString* error)>& write) {
    QString error;
    if (!ready(&error)) {
        Prompt().Error(error);
        return false;
    }
    const QString file = Prompt().SaveFileName(caption, proposal, filter);
    if (file.isEmpty())
        return false;
    if (!write(file, &error)) {
        Prompt().Error(error);
        return false;
    }
    return true;
}

} // namespace InvoiceFacts
