#include "output/FacturXPdf.h"

#include "core/Modules.h"
#include "output/pdfa/PdfaModule.h"

namespace FacturXPdf {

// libqpdf is loaded with the first e-invoice PDF, from the module brivano-pdfa.
QByteArray Attach(const QByteArray& pdfA1b, const QByteArray& xml, QString* error, const QString& profile) {
    const PdfaModule* module = ModuleTableOf<PdfaModule>("brivano-pdfa", PdfaModuleEntry, PdfaModuleVersion, error);
    return module ? module->attach(pdfA1b, xml, error, profile) : QByteArray();
}

} // namespace FacturXPdf
