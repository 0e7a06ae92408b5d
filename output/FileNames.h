#pragma once

#include <QString>

// A proposed file name made safe to offer in a save dialog: a customer name or an invoice number
// must not choose the folder nor hold characters a file system refuses. Path separators and the
// characters Windows refuses (: * ? " < > |) and control characters become "_"; leading and
// trailing blanks and dots go. An empty result becomes fallback.
QString SafeFileName(const QString& proposed, const QString& fallback = QStringLiteral("Dokument.pdf"));
