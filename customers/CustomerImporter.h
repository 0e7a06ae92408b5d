#pragma once

#include "database/CsvReader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class RowSet;
class TCustomers;
class TDataModuleBase;

// What the importer needs to know of the list it brings records into, beyond the list's columns.
struct ImportTarget {
    TDataModuleBase* list = nullptr; // lends its columns, its connection and its update table
    QString idColumn;                // gets a new identifier when the column list leaves it out
    // Columns with the value they get when the column list leaves them out.
    QList<std::pair<QString, QVariant>> defaults;
    // Columns that take only the values the statement reads (its first column); upperCase keeps
    // the values in capitals.
    struct Reference {
        QString column;
        QString sql;
        bool upperCase = false;
    };
    QList<Reference> references;
    // A column whose values no two rows share, compared without regard to case and surrounding
    // blanks; uniqueTaken (with %1 for the value) says why a value is refused.
    QString uniqueColumn;
    QString uniqueTaken;
    // "%1 ... importiert."
    QString importedText;
    // Tells the lists to read the new rows.
    std::function<void()> announce;
};

// Brings customers (or the rows of another list, see ImportTarget) from a delimited text file into
// their table. The column list says
// which column receives the n-th value of a record; an empty entry skips that value. Every record
// is checked before anything is written, and the rows are written in one transaction: a file
// either comes in whole or not at all.
class CustomerImporter {
    Q_DECLARE_TR_FUNCTIONS(CustomerImporter)

public:
    struct Result {
        int imported = 0;
        int line = 0;         // the line (as an editor counts it) of the record that stopped the import
        QString column;       // the column that stopped it
        QString problem;      // empty when the import went through
        QString importedText; // the target's text for the count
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
    // The same for any list: checks every record, then writes them all in one transaction and
    // announces them.
    static Result Import(const ImportTarget& target, const std::vector<CsvReader::Record>& records,
                         const QStringList& columns, bool skipFirstLine, const Progress& progress = {});
    // What the customer list gives the importer.
    static ImportTarget CustomerTarget(TCustomers& list);
};
