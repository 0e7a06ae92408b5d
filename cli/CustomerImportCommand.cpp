/*
 * Imports customers from a file into the database. RunCustomerImport connects and supplies the
 * customer list as target; RunImport reads the options, settles the column order, reads the whole
 * file and hands the records to CustomerImporter. On success the number of imported records is
 * printed.
 */
#include "cli/CliSupport.h"

#include "customers/CustomerImporter.h"
#include "customers/TCustomers.h"
#include "data/TDataModuleBase.h"

// The noun only completes the usage text, so the function itself is not tied to customers.
int RunImport(CliContext& context, const ImportTarget& target, const QString& noun) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--mapping"}, {"--skip-first-line"}, &arguments) ||
        arguments.positional.size() != 1)
        return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] %1 import DATEI "
                                              "[--mapping DATEI] [--skip-first-line]")
                                   .arg(noun));
    // The list only lends its columns; it is not read. Without a mapping the file holds the
    // table's own columns in their order: the read-only ones of the list can never be imported.
    QStringList columns;
    const RowSet& rows = target.list->ClientDataSet();
    for (const QString& column : CustomerImporter::DataColumns(rows))
        if (!rows.Fields()[rows.FieldIndex(column)].readOnly)
            columns << column;
    QString error;
    // LoadMapping gets the default columns and may change them; the result decides which column
    // each field of a record goes to.
    if (arguments.values.contains("--mapping") &&
        !CustomerImporter::LoadMapping(arguments.values.value("--mapping"), &columns, &error))
        return Refuse(context, QStringLiteral("%1: %2").arg(arguments.values.value("--mapping"), error));
    std::vector<CsvReader::Record> records;
    const QString file = arguments.positional.first();
    // The file is read completely before the import starts, so an unreadable one changes nothing.
    if (!CustomerImporter::ReadFile(file, &records, &error))
        return Refuse(context, QStringLiteral("%1: %2").arg(file, error));
    const CustomerImporter::Result result =
        CustomerImporter::Import(target, records, columns, arguments.switches.contains("--skip-first-line"));
    if (!result.Ok())
        return Refuse(context, result.Text());
    context.out << result.imported << Qt::endl;
    return ExitOk;
}

int RunCustomerImport(CliContext& context) {
    if (!ConnectDatabase(context))
        return ExitUsage;
    // The list must outlive the import, because the target refers to it.
    TCustomers list(nullptr, true);
    return RunImport(context, CustomerImporter::CustomerTarget(list), QStringLiteral("customer"));
}
