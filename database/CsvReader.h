#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// Reads delimited text files as spreadsheets and other programs write them (RFC 4180): a field
// in double quotes may hold the delimiter and line breaks, and a doubled quote inside it is one
// quote; blanks belong to the value. Everything is kept in memory; files of a few hundred
// thousand lines are fine.
class CsvReader {
public:
    struct Record {
        int line; // the line the record starts on, counted from 1
        QStringList fields;
    };

    // The text of a file: the encoding its byte-order mark names (UTF-8, UTF-16 LE or BE); else
    // UTF-8, or Windows-1252 when the bytes hold no UTF-8 letter (older spreadsheet exports). A
    // UTF-8 file with a broken byte is refused: the text is empty and *badLine its line (else 0).
    static QString Decode(const QByteArray& bytes, int* badLine = nullptr);
    // ';' when the first line holds more semicolons than commas (German spreadsheet exports),
    // else ','.
    static QChar DetectDelimiter(QStringView text);
    // Splits the text into records; empty lines are left out. False when a quoted field is not
    // closed: *errorLine is then the line it starts on.
    static bool Parse(QStringView text, QChar delimiter, std::vector<Record>* records, int* errorLine);
};
