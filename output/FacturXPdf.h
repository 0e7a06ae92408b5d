#pragma once

#include <QByteArray>
#include <QString>

// ZUGFeRD 2.x / Factur-X: a PDF/A-3b that carries its invoice as CII XML ("factur-x.xml", profile
// EN 16931). The printout draws the pages with QPdfWriter in PDF/A-1b mode, which embeds the fonts
// and writes the sRGB output intent and the XMP packet; this step turns that into PDF/A-3b and
// attaches the XML as the invoice's associated file.
namespace FacturXPdf {

// The name of the embedded file and of the XMP property fx:DocumentFileName.
inline constexpr char FileName[] = "factur-x.xml";

// The PDF with the XML attached, declared as the profile (fx:ConformanceLevel: "EN 16931", or
// "XRECHNUNG" for an XRechnung CII); empty with the reason in *error when the PDF cannot be read or
// does not come from QPdfWriter's PDF/A mode.
QByteArray Attach(const QByteArray& pdfA1b, const QByteArray& xml, QString* error,
                  const QString& profile = QStringLiteral("EN 16931"));

} // namespace FacturXPdf
