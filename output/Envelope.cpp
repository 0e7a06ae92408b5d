#include "output/Envelope.h"

#include "core/FileWriting.h"
#include "database/Columns.h"

#include "customers/Customerbase.h"
#include "customers/TCompanies.h"
#include "customers/TCustomers.h"
#include "output/FileNames.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr qreal MarginMm = 10;
constexpr qreal FontPoints = 12;

// Stored addresses end their lines with CR LF; the painter breaks at LF alone.
QString Lines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}
} // namespace

const EnvelopeLayout& LayoutOf(EnvelopeFormat format) {
    static const EnvelopeLayout c5{QPageSize::C5E, QRectF(0, 0, 119, 31), QRectF(68, 67, 141, 40)};
    static const EnvelopeLayout dl{QPageSize::DLE, QRectF(0, 0, 119, 31), QRectF(90, 46, 108, 40)};
    return format == EnvelopeFormat::C5 ? c5 : dl;
}

QPageLayout EnvelopePageLayout(EnvelopeFormat format) {
    return QPageLayout(QPageSize(LayoutOf(format).paper), QPageLayout::Landscape,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

bool ParseEnvelopeFormat(const QString& text, EnvelopeFormat* format) {
    const QString code = text.trimmed().toUpper();
    if (code == QLatin1String("C5"))
        *format = EnvelopeFormat::C5;
    else if (code == QLatin1String("DL"))
        *format = EnvelopeFormat::DL;
    else
        return false;
    return true;
}

QString CompanySender(const QString& companyId) {
    const RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    const QString printable = QStringLiteral("COMPANY_ADDRESSPRINTABLE");
    if (!rows.IsActive())
        return {};
    if (companyId.isEmpty())
        return rows.HasCurrentRow() ? rows.AsString(printable) : QString();
    const int id = rows.FieldIndex(USER_COMPANY::COMPANY_ID);
    const int field = rows.FieldIndex(printable);
    QString sender;
    rows.ForEachRow([&](const Row& row) {
        if (sender.isEmpty() && rows.ValueOf(row, id).toString().compare(companyId, Qt::CaseInsensitive) == 0)
            sender = rows.ValueOf(row, field).toString();
    });
    return sender;
}

bool CustomerAddressee(const QString& customerId, QString* addressee) {
    TCustomers customers(nullptr, true);
    customers.SetFilterMode(TCustomers::ShowAll);
    customers.OpenData();
    RowSet& rows = customers.ClientDataSet();
    if (!rows.IsActive() || !rows.Locate(DATA_CUSTOMER::CUSTOMER_ID, customerId.trimmed().toUpper()))
        return false;
    *addressee = Customerbase::AddressPrintable(rows.Ref(*rows.CurrentRow()));
    return true;
}

QString EnvelopeFileName(const QString& customerName) {
    return SafeFileName(QStringLiteral("Envelope_") + customerName + QStringLiteral(".pdf"),
                        QStringLiteral("Envelope.pdf"));
}

void DrawEnvelope(QPainter& painter, EnvelopeFormat format, const EnvelopeTexts& texts) {
    const EnvelopeLayout& layout = LayoutOf(format);
    const QPaintDevice* device = painter.device();
    const qreal xPerMm = device->logicalDpiX() / 25.4;
    const qreal yPerMm = device->logicalDpiY() / 25.4;
    const auto onDevice = [&](const QRectF& mm) {
        return QRectF(mm.x() * xPerMm, mm.y() * yPerMm, mm.width() * xPerMm, mm.height() * yPerMm);
    };
    painter.save();
    QFont font;
    // Arial where there is one, its metric twin elsewhere.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(FontPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Each block keeps to its place: what does not fit is cut off rather than run into the other.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    painter.drawText(onDevice(layout.sender), flags, Lines(texts.sender));
    painter.drawText(onDevice(layout.addressee), flags, Lines(texts.addressee));
    painter.restore();
}

bool WriteEnvelopePdf(const QString& path, EnvelopeFormat format, const EnvelopeTexts& texts, QString* error) {
    // Drawn into memory first: the file is written whole or not at all.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("BRIVANO"));
        writer.setTitle(QFileInfo(path).completeBaseName());
        if (!writer.setPageLayout(EnvelopePageLayout(format))) {
            if (error)
                *error = QStringLiteral("Das Seitenformat des Kuverts wird nicht unterstützt.");
            return false;
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(path);
            return false;
        }
        DrawEnvelope(painter, format, texts);
    }
    return WriteWholeFile(path, pdf, error);
}
