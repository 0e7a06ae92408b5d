#pragma once

#include "database/CsvReader.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <vector>

class RowSet;
class TCustomers;

// Brings customers from a delimited text file into the customer table. The column list says
// which column receives the n-th value of a record; an empty entry skips that value. Every record
// is checked before anything is written, and the rows are written in one transaction: a file
// either comes in whole or not at all.
class CustomerImporter {
    Q_DECLARE_TR_FUNCTIONS(CustomerImporter)

public:
    struct Result {
        int imported = 0;
        int line = 0;    // the line (as an editor counts it) of the record that stopped the import
        QString column;  // the column that stopped it
        QString problem; // empty when the import went through
        bool Ok() const { return problem.isEmpty(); }
        // "12 Kunden importiert." or the line, the column and the problem.
        QString Text() const;
    };
    // Called now and then with the steps done and the steps in all; each record counts once
    // when checked and once when written.
    using Progress = std::function<void(int done, int total)>;

    // The columns of the list that hold data (stored and joined, not calculated), in the list's
    // order: the column list to start from.
    static QStringList DataColumns(const RowSet& rows);

    // A mapping file holds one entry of the column list per line, an empty line for an empty
    // entry. False with the file's error.
    static bool SaveMapping(const QString& path, const QStringList& columns, QString* error);
    static bool LoadMapping(const QString& path, QStringList* columns, QString* error);
    // Why a UTF-8 file with a broken byte on that line is refused.
    static QString Undecodable(int line);

    // The records of a text file (UTF-8 or Windows-1252, comma or semicolon). False with a reason.
    static bool ReadFile(const QString& path, std::vector<CsvReader::Record>* records, QString* error);

    // Checks every record, then writes them all in one transaction and tells the customer lists
    // (the one given included) to show them. Columns the entries leave out get what a row
    // appended to the list gets (a new identifier, active), and the default country.
    static Result Import(TCustomers& list, const std::vector<CsvReader::Record>& records, const QStringList& columns,
                         bool skipFirstLine, const Progress& progress = {});
};
