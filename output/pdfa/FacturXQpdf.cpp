/*
 * Turns a finished PDF/A-1b invoice into a PDF/A-3b that carries the invoice XML as an attachment,
 * working in memory from start to end. The exported entry function hands out a table whose
 * function pointer leads to AttachWithQpdf. That parses the PDF, checks the catalog, lets ToPdfA3
 * rewrite the XMP text, stores the XML as an associated file and writes the result to a new byte
 * array. The metadata is settled before anything is attached, so a PDF that lacks it is refused
 * early. Failures, libqpdf's exceptions included, come back as an empty array with a German
 * message.
 */
#include "output/FacturXPdf.h"
#include "output/pdfa/PdfaModule.h"

#include <QCoreApplication>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <exception>

namespace {

// Gives the free functions a tr() in the translation context FacturXPdf. Translations are looked
// up by that name, so changing it would lose them.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(FacturXPdf)
};

// PDF/A accepts a custom XMP property only when an extension schema in the same packet declares it.
constexpr char InvoiceMetadata[] =
    R"(    <rdf:Description xmlns:fx="urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#" rdf:about="">
      <fx:DocumentType>INVOICE</fx:DocumentType>
      <fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>
      <fx:Version>1.0</fx:Version>
      <fx:ConformanceLevel>%PROFILE%</fx:ConformanceLevel>
    </rdf:Description>
    <rdf:Description xmlns:pdfaExtension="http://www.aiim.org/pdfa/ns/extension/" xmlns:pdfaSchema="http://www.aiim.org/pdfa/ns/schema#" xmlns:pdfaProperty="http://www.aiim.org/pdfa/ns/property#" rdf:about="">
      <pdfaExtension:schemas>
        <rdf:Bag>
          <rdf:li rdf:parseType="Resource">
            <pdfaSchema:schema>Factur-X PDFA Extension Schema</pdfaSchema:schema>
            <pdfaSchema:namespaceURI>urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#</pdfaSchema:namespaceURI>
            <pdfaSchema:prefix>fx</pdfaSchema:prefix>
            <pdfaSchema:property>
              <rdf:Seq>
                <rdf:li rdf:parseType="Resource">
                  <pdfaProperty:name>DocumentFileName</pdfaProperty:name>
                  <pdfaProperty:valueType>Text</pdfaProperty:valueType>
                  <pdfaProperty:category>external</pdfaProperty:category>
                  <pdfaProperty:description>The name of the embedded XML document</pdfaProperty:description>
                </rdf:li>
                <rdf:li rdf:parseType="Resource">
                  <pdfaProperty:name>DocumentType</pdfaProperty:name>
                  <pdfaProperty:valueType>Text</pdfaProperty:valueType>
                  <pdfaProperty:category>external</pdfaProperty:category>
                  <pdfaProperty:description>The type of the hybrid document in capital letters, e.g. INVOICE or ORDER</pdfaProperty:description>
                </rdf:li>
                <rdf:li rdf:parseType="Resource">
                  <pdfaProperty:name>Version</pdfaProperty:name>
                  <pdfaProperty:valueType>Text</pdfaProperty:valueType>
                  <pdfaProperty:category>external</pdfaProperty:category>
                  <pdfaProperty:description>The actual version of the standard applying to the embedded XML document</pdfaProperty:description>
                </rdf:li>
                <rdf:li rdf:parseType="Resource">
                  <pdfaProperty:name>ConformanceLevel</pdfaProperty:name>
                  <pdfaProperty:valueType>Text</pdfaProperty:valueType>
                  <pdfaProperty:category>external</pdfaProperty:category>
                  <pdfaProperty:description>The conformance level of the embedded XML document</pdfaProperty:description>
                </rdf:li>
              </rdf:Seq>
            </pdfaSchema:property>
          </rdf:li>
        </rdf:Bag>
      </pdfaExtension:schemas>
    </rdf:Description>
)";

// QPdfWriter's packet declares PDF/A-1b; the same packet declares PDF/A-3b and the invoice. The
// title and dates stay as they are, so the packet and the Info dictionary keep agreeing.
bool ToPdfA3(std::string* xmp, const QString& profile) {
    // Both anchors are matched as literal text: a packet that writes the part as an element or in
    // single quotes is not recognised.
    const std::string part = "pdfaid:part=\"1\"";
    const std::string end = "</rdf:RDF>";
    const size_t partAt = xmp->find(part);
    const size_t endAt = xmp->rfind(end);
    // Both searches run before any change, so a false return leaves the packet untouched.
    if (partAt == std::string::npos || endAt == std::string::npos || endAt < partAt)
        return false;
    // The block goes in at the start of the closing tag's line, which keeps the tag's own
    // indentation. With the tag at offset 902 and the line break at 899, it is inserted at 900.
    const size_t lineStart = xmp->rfind('\n', endAt);
    std::string metadata = InvoiceMetadata;
    const std::string marker = "%PROFILE%";
    // The profile goes in as it is, so it must be text that can stand in XML unescaped.
    metadata.replace(metadata.find(marker), marker.size(), profile.toStdString());
    xmp->insert(lineStart == std::string::npos ? endAt : lineStart + 1, metadata);
    // Just the part number changes; the conformance letter stays, so 1b becomes 3b.
    xmp->replace(partAt, part.size(), "pdfaid:part=\"3\"");
    return true;
}

} // namespace

namespace {

QByteArray AttachWithQpdf(const QByteArray& pdfA1b, const QByteArray& xml, QString* error, const QString& profile) {
    // Returns the empty array, so a refusal can be written as one return statement. With a null
    // error the empty array is the only sign of failure.
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = Texts::tr("Die ZUGFeRD-Rechnung konnte nicht erstellt werden: %1").arg(reason);
        return QByteArray();
    };
    // The caller reaches this function through a plain function pointer, so libqpdf's exceptions
    // are turned into the error text here.
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // The name serves qpdf's messages; no file is opened. qpdf reads objects from this buffer
        // on demand, so pdfA1b must stay alive until the write is done.
        pdf.processMemoryFile("invoice.pdf", pdfA1b.constData(), size_t(pdfA1b.size()));
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle metadata = root.getKey("/Metadata");
        // An ordinary PDF without XMP metadata or an output intent stops here instead of being
        // labelled PDF/A-3.
        if (!metadata.isStream() || !root.getKey("/OutputIntents").isArray())
            return fail(Texts::tr("Dem PDF fehlen die PDF/A-Metadaten."));
        // The data comes back decoded, so the text search also works on a compressed stream.
        std::shared_ptr<Buffer> packet = metadata.getStreamData();
        std::string xmp(reinterpret_cast<const char*>(packet->getBuffer()), packet->getSize());
        if (!ToPdfA3(&xmp, profile))
            return fail(Texts::tr("Dem PDF fehlen die PDF/A-Metadaten."));
        // Null filter and decode parameters mark the new data as unfiltered. Entries left from the
        // old stream would make a reader try to decompress plain XML.
        metadata.replaceStreamData(xmp, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());

        const std::string now = QUtil::qpdf_time_to_pdf_time(QUtil::get_current_qpdf_time());
        auto stream = QPDFEFStreamObjectHelper::createEFStream(pdf, xml.toStdString());
        stream.setSubtype("text/xml").setCreationDate(now).setModDate(now);
        // The attachment's entry: named in the embedded-files tree and, as the invoice's
        // associated file, in the catalog.
        auto attachment = QPDFFileSpecObjectHelper::createFileSpec(pdf, FacturXPdf::FileName, stream);
        attachment.setDescription("Factur-X/ZUGFeRD invoice");
        QPDFObjectHandle entry = attachment.getObjectHandle();
        // Tells readers that the XML is the same invoice in another form. PDF/A-3 requires a
        // relationship entry on an embedded file.
        entry.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Alternative"));
        QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(FacturXPdf::FileName, attachment);
        root.replaceKey("/AF", QPDFObjectHandle::newArray({entry}));

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // PDF/A-3 rests on PDF 1.7 and wants an end-of-line marker before every "endstream".
        writer.setMinimumPDFVersion("1.7");
        writer.setNewlineBeforeEndstream(true);
        writer.write();
        // The buffer is available only after write(). The byte array copies it and so outlives the
        // writer.
        std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception& e) {
        return fail(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace

// The module's one exported symbol (everything else is hidden).
extern "C" Q_DECL_EXPORT const PdfaModule* BrivanoPdfa() {
    // The static table lives as long as the module is loaded, so the returned pointer stays valid.
    // The version travels beside the function pointer, so a loader can compare it before calling.
    static const PdfaModule table{PdfaModuleVersion, &AttachWithQpdf};
    return &table;
}
