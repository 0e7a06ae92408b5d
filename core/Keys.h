#pragma once

#include <QByteArray>
#include <QString>

// A new record key: a random GUID as 36 upper-case hexadecimal characters with hyphens, without
// braces (for example "B39381D8-1F01-4461-B463-DBA0F927E306").
QString NewGuid();
QByteArray NewGuidNarrow();

// Whether a text has the form of an e-mail address the program accepts.
bool IsValidEmail(const QString& text);
