#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

// The two envelopes a customer's address is printed on: landscape pages with 10 mm margins, the
// sender's address top left and the addressee's in the window, both in Arial 12 pt. The same
// drawing serves the preview, the printer and the PDF file.
enum class EnvelopeFormat { C5, DL };

struct EnvelopeLayout {
    QPageSize::PageSizeId paper; // C5: 229 x 162 mm (Windows paper 28), DL: 220 x 110 mm (27)
    QRectF sender;               // millimetres from the top-left corner inside the margins
    QRectF addressee;
};

const EnvelopeLayout& LayoutOf(EnvelopeFormat format);
// The landscape page of an envelope with its margins, for a printer or a PDF writer.
QPageLayout EnvelopePageLayout(EnvelopeFormat format);
// "C5" or "DL" (any case); false for anything else.
bool ParseEnvelopeFormat(const QString& text, EnvelopeFormat* format);

// What an envelope shows: two address texts, lines separated by line breaks.
struct EnvelopeTexts {
    QString sender;
    QString addressee;
};

// COMPANY_ADDRESSPRINTABLE of a company of the shared company list (its current row when the
// identifier is empty); empty when there is none. The list's cursor does not move.
QString CompanySender(const QString& companyId = {});
// CUSTOMER_ADDRESSPRINTABLE of a customer; false when there is no such customer.
bool CustomerAddressee(const QString& customerId, QString* addressee);

// The file name an envelope's PDF is offered under: "Envelope_<name>.pdf", made safe so that the
// customer's name cannot choose the folder.
QString EnvelopeFileName(const QString& customerName);

// Draws the envelope onto a painter whose origin is the top-left corner inside the margins of a
// page laid out as EnvelopePageLayout says (a printer or PDF writer with that layout).
void DrawEnvelope(QPainter& painter, EnvelopeFormat format, const EnvelopeTexts& texts);
// Writes the envelope as a one-page PDF file; false (with a reason) when it cannot be written.
bool WriteEnvelopePdf(const QString& path, EnvelopeFormat format, const EnvelopeTexts& texts, QString* error = nullptr);
