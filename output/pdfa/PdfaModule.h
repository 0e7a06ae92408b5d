#pragma once

#include <QByteArray>
#include <QString>

// The table of the module brivano-pdfa, which holds what needs libqpdf (core/Modules.h).
struct PdfaModule {
    int version;
    QByteArray (*attach)(const QByteArray& pdfA1b, const QByteArray& xml, QString* error, const QString& profile);
};

inline constexpr int PdfaModuleVersion = 1;
inline constexpr char PdfaModuleEntry[] = "BrivanoPdfa";
