#pragma once

#include <string_view>

#include "core/Currency.h"

#include <QString>
#include <QVariant>

// The types a row-set field can have. Decimal values are read and written as whole numbers of
// ten-thousandths (the money type's unit); the engine's own value is kept untouched in the row.
enum class FieldType { Integer, Float, Decimal, String, Memo, Date, DateTime, Boolean, Blob };

// A declared column of a row set.
struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0; // characters of a text, digits after the point of a decimal
    bool required = false;
    bool readOnly = false;
    bool writeBack = true; // written back to the update table
    bool key = false;      // locates the row in the update table
    bool calculated = false;
    QString displayLabel;
    QString displayFormat; // "#,##0.00" for numbers, "dd.mm.yyyy" for dates
    // How a stored text is shown (a name the program came with, in the interface language).
    QString (*shownText)(const QString& stored) = nullptr;

    QString Label() const { return displayLabel.isEmpty() ? name : displayLabel; }

    // Declaration helpers: FieldDef::Of("CUSTOMER_ID", FieldType::String, 36).AsKey().
    static FieldDef Of(QString name, FieldType type, int size = 0) {
        FieldDef field;
        field.name = std::move(name);
        field.type = type;
        field.size = size;
        return field;
    }
    FieldDef& AsKey() {
        key = true;
        required = true;
        return *this;
    }
    FieldDef& AsRequired() {
        required = true;
        return *this;
    }
    // A column of a joined table: shown, never written.
    FieldDef& AsLookup() {
        readOnly = true;
        writeBack = false;
        return *this;
    }
    FieldDef& AsCalculated() {
        calculated = true;
        readOnly = true;
        writeBack = false;
        return *this;
    }
    FieldDef& WithLabel(QString label) {
        displayLabel = std::move(label);
        return *this;
    }
};

// Splits a result column named "NAME::TYPE" into its name and its declared type; a column
// without "::" keeps its name and has no declared type.
struct ColumnAlias {
    QString name;
    bool hasType = false;
    FieldType type = FieldType::String;
    int size = 0;
};
ColumnAlias ParseColumnAlias(const QString& column);
// The field type of an SQL type text ("INT", "DECIMAL(12,4)", "VARCHAR(100)", "TIMESTAMP", ...).
FieldType FieldTypeOfSql(const QString& sqlType, int* size = nullptr);

// Conversions between the engine's values and the typed view of a field.
qint64 DecimalOf(const QVariant& value); // ten-thousandths, rounded
// The same for a decimal text as stored (UTF-8): whole part and up to four places, exact.
qint64 DecimalOfText(std::string_view text);
// The same as an amount of money.
inline Currency CurrencyOf(const QVariant& value) {
    return Currency::FromTenThousandths(DecimalOf(value));
}
QVariant DecimalValue(qint64 tenThousandths);
// A value as the user sees it, with the field's display format (German number and date forms
// of the current locale).
QString DisplayText(const FieldDef& field, const QVariant& value);
// Formats ten-thousandths with a number format such as "#,##0.00" or "#0.00".
QString FormatDecimal(qint64 tenThousandths, const QString& format);
// Turns a date format of the form "dd.mm.yyyy hh:nn:ss" into Qt's form.
QString QtDateFormat(const QString& format);
