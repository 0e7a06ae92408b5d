#include "output/InvoiceFacts.h"

#include "core/IPrompt.h"
#include "data/RowSet.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "core/Currency.h"
#include "invoicing/TInvoice.h"
#include "output/LayoutSettings.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <map>

namespace InvoiceFacts {

Taxation TaxationOf(TInvoice& invoice, QString* exemption) {
    RowSet& rows = invoice.ClientDataSet();
    TSettingDB& settings = TSettingDB::GetInstance();
    Taxation taxation = Taxation::Rates;
    QString text;
    if (rows.AsInteger(QStringLiteral("INVOICE_PRINT_SMALL_BUSINESS")) == 1 ||
        TSettingDB::IsTrue(settings.CompanyIsSmallBusiness)) {
        taxation = Taxation::SmallBusiness;
        text = settings.InvoiceTextSmallBusiness->Value();
    } else if (rows.AsInteger(QStringLiteral("INVOICE_PRINT_TAXFREE_DELIVERY")) == 1) {
        taxation = Taxation::TaxfreeDelivery;
        text = LayoutSettings::Value(QStringLiteral("INVOICE_TEXT_TAXFREE_DELIVERY"));
    }
    if (taxation != Taxation::Rates && text.trimmed().isEmpty())
        text = taxation == Taxation::SmallBusiness ? QStringLiteral("Kleinunternehmer")
                                                   : QStringLiteral("Innergemeinschaftliche Lieferung");
    if (exemption)
        *exemption = text.trimmed();
    return taxation;
}

QString Decimal(qint64 tenThousandths, int places) {
    qint64 count = tenThousandths;
    if (places == 2)
        count = Cents(count);
    const bool negative = count < 0;
    const quint64 magnitude = negative ? 0 - quint64(count) : quint64(count);
    QString fraction = QString::number(magnitude % 10000).rightJustified(4, QLatin1Char('0')).left(places);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(fraction);
}

QString Price(qint64 tenThousandths) {
    return tenThousandths % 100 == 0 ? Decimal(tenThousandths, 2) : Decimal(tenThousandths, 4);
}

qint64 Cents(qint64 tenThousandths) {
    return Currency::FromTenThousandths(tenThousandths).RoundedToCents().TenThousandths();
}

QString UnitCodeOf(const QString& unitCode) {
    static const std::map<QString, QString> codes = {
        {QStringLiteral("POSITION"), QStringLiteral("C62")}, {QStringLiteral("PIECES"), QStringLiteral("H87")},
        {QStringLiteral("KILOGRAM"), QStringLiteral("KGM")}, {QStringLiteral("LITER"), QStringLiteral("LTR")},
        {QStringLiteral("HOURS"), QStringLiteral("HUR")},    {QStringLiteral("PALETTES"), QStringLiteral("PF")},
        {QStringLiteral("BOXES"), QStringLiteral("BX")},     {QStringLiteral("DAYS"), QStringLiteral("DAY")},
        {QStringLiteral("WEEKS"), QStringLiteral("WEE")},    {QStringLiteral("KILOMETERS"), QStringLiteral("KMT")},
        {QStringLiteral("METERS"), QStringLiteral("MTR")},   {QStringLiteral("TONS"), QStringLiteral("TNE")}};
    const auto found = codes.find(unitCode);
    return found == codes.end() ? QStringLiteral("C62") : found->second;
}

QString UnitCode(const QString& unitId) {
    if (unitId.isEmpty())
        return UnitCodeOf(QString());
    return UnitCodeOf(QueryValue(TDatabase::GetInstance().Handle(),
                                 QStringLiteral("SELECT UNIT_CODE FROM SYSTEM_UNIT WHERE UNIT_ID = :UNIT_ID"),
                                 {{QStringLiteral("UNIT_ID"), unitId}})
                          .toString());
}

QDate DateOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

void DeliveryDates(const QString& period, const QDate& invoiceDate, QDate* from, QDate* to) {
    QList<QDate> dates;
    static const QRegularExpression date(
        QStringLiteral("(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})|(\\d{4})-(\\d{2})-(\\d{2})"));
    for (auto it = date.globalMatch(period); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate d = m.captured(1).isEmpty()
                            ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                            : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            dates << d;
    }
    *from = dates.isEmpty() ? invoiceDate : dates.first();
    *to = dates.size() >= 2 && dates.last() > *from ? dates.last() : QDate();
}

QDate DueDate(TInvoice& invoice, const QDate& invoiceDate) {
    RowSet& rows = invoice.ClientDataSet();
    QDate due = DateOf(rows.AsString(QStringLiteral("INVOICE_DATEDESIREDRESPITE")));
    if (!due.isValid())
        due = invoiceDate.addDays(rows.AsInteger(QStringLiteral("INVOICE_DESIREDRESPITE")));
    return due;
}

bool WriteDocument(const QString& fileName, const QByteArray& document, QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("InvoiceFacts", "Die Datei %1 konnte nicht geschrieben werden: %2")
                         .arg(fileName, file.errorString());
        return false;
    }
    return true;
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
