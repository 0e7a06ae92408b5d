#pragma once

#include "data/Cells.h"
#include "data/Field.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// One row of a row set: the engine's values by field position (calculated fields hold nothing),
// and, while the row is changed and not yet written back, the values it was loaded with.
struct Row {
    enum Status : quint8 { Unchanged, Inserted, Modified, Deleted };

    Cells values;
    std::unique_ptr<std::vector<QVariant>> original;
    Status status = Unchanged;
    bool inArena = false;
    quint32 serial = 0;      // unique within its row set, for caches over the rows
    quint64 changeOrder = 0; // order in the change log
};

// Rows of a load live in the load's arena; only rows made later are freed one by one.
struct RowDeleter {
    void operator()(Row* row) const;
};
using RowPtr = std::unique_ptr<Row, RowDeleter>;
// A new row in the arena (or on the heap without one).
RowPtr NewRow(CellArena* arena = nullptr);

class RowSet;

// Read access to one row for filters and calculations.
class RowRef {
public:
    // The row as stored, or its edit buffer.
    RowRef(const RowSet& set, const Row& row, const std::vector<QVariant>* buffer = nullptr)
        : set_(set)
        , row_(row)
        , buffer_(buffer) {}
    QVariant Value(int field) const;
    QVariant Value(const QString& field) const;
    QString AsString(const QString& field) const { return Value(field).toString(); }
    qint64 AsInteger(const QString& field) const { return Value(field).toLongLong(); }
    qint64 AsDecimal(const QString& field) const { return DecimalOf(Value(field)); }
    const Row& GetRow() const { return row_; }

private:
    const RowSet& set_;
    const Row& row_;
    const std::vector<QVariant>* buffer_;
};

// Values of the calculated fields of one row, filled by the module's calculation handler.
class CalcValues {
public:
    CalcValues(const RowSet& set, std::vector<QVariant>& values)
        : set_(set)
        , values_(values) {}
    void Set(const QString& field, const QVariant& value);

private:
    const RowSet& set_;
    std::vector<QVariant>& values_;
};

// All rows of a statement in memory, with a cursor, the browse/edit/insert states, a change log
// of inserted, modified and deleted rows, calculated fields, named sort indexes and filters.
// Several cursors can share one set of rows and one change log (CloneCursor).
class RowSet : public QObject {
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };
    using CalcHandler = std::function<void(const RowRef& row, CalcValues& calculated)>;
    using Filter = std::function<bool(const RowRef& row)>;

    explicit RowSet(QObject* parent = nullptr);
    ~RowSet() override;

    // Makes this cursor a second cursor on the rows, change log and fields of another one.
    void CloneCursor(RowSet& source);

    // Fields. Declared before the set is opened; an open set takes its fields from its
    // statement when none were declared.
    void AddField(FieldDef field);
    // A column of the table the set writes to, and a column of a joined table (shown, never written).
    void AddStoredField(const char* name, FieldType type, int size, const QString& title = {}) {
        AddField(FieldDef::Of(QString::fromLatin1(name), type, size).WithLabel(title));
    }
    void AddJoinedField(const char* name, FieldType type, int size, const QString& title = {}) {
        AddField(FieldDef::Of(QString::fromLatin1(name), type, size).AsLookup().WithLabel(title));
    }
    void AddStoredField(const QString& name, FieldType type, int size, const QString& title = {}) {
        AddField(FieldDef::Of(name, type, size).WithLabel(title));
    }
    void AddJoinedField(const QString& name, FieldType type, int size, const QString& title = {}) {
        AddField(FieldDef::Of(name, type, size).AsLookup().WithLabel(title));
    }
    void ClearFields();
    // The fields of another set, for a module that declares the same fields for every record it
    // reads: declared there once, copied here.
    void CopyFieldsFrom(const RowSet& other);
    const std::vector<FieldDef>& Fields() const;
    FieldDef& FieldAt(int index);
    int FieldCount() const;
    // Position of a field by name (any case), or -1.
    int FieldIndex(const QString& name) const;
    void SetCalcHandler(CalcHandler handler);
    // Runs before an edited or new row is posted, while its values can still be set.
    void SetBeforePost(std::function<void(RowSet& rows)> handler);

    // Opening and closing. Load takes the rows of a statement (with the arena their cells live
    // in) and makes the set active.
    void Load(std::vector<RowPtr> rows, std::unique_ptr<CellArena> arena = {});
    void Close();
    bool IsActive() const;
    State GetState() const { return state_; }

    // The rows this cursor shows (filtered, in index order).
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    // Position of the current row, -1 when there is none.
    int RecNo() const;
    bool First();
    bool Last();
    bool Next();
    bool Prior();
    bool MoveTo(int position);
    // Moves to the first row whose field equals the value; false when there is none.
    bool Locate(const QString& field, const QVariant& value);
    bool HasCurrentRow() const;

    // Values of the current row (of the edit buffer while editing).
    QVariant Value(int field) const;
    QVariant Value(const QString& field) const;
    QString AsString(const QString& field) const { return Value(field).toString(); }
    qint64 AsInteger(const QString& field) const { return Value(field).toLongLong(); }
    qint64 AsDecimal(const QString& field) const { return ::DecimalOf(Value(field)); }
    // A decimal field of a row in ten-thousandths, read where the row keeps it.
    qint64 DecimalOf(const Row& row, int field) const;
    bool IsNull(const QString& field) const;
    QString DisplayText(int field) const;
    // Values of any shown row without moving the cursor (the edit buffer for the edited row).
    QVariant ValueAt(int position, int field) const;
    QString DisplayTextAt(int position, int field) const;
    // A display format of this cursor only, over the field's own.
    void SetDisplayFormat(int field, const QString& format) { displayFormats_.insert(field, format); }
    // Sets a value of the current row; a row in browse state goes into edit state first.
    // False (with a reason) when the field is read-only or there is no row.
    bool SetValue(int field, const QVariant& value, QString* error = nullptr);
    bool SetValue(const QString& field, const QVariant& value, QString* error = nullptr);
    bool SetDecimal(const QString& field, qint64 tenThousandths) {
        return SetValue(field, DecimalValue(tenThousandths));
    }

    // Editing.
    bool Edit(QString* error = nullptr);
    bool Append(QString* error = nullptr);
    // Moves the edited or new row into the rows and the change log; false (with a reason) when a
    // required field is empty.
    bool Post(QString* error = nullptr);
    void Cancel();
    // Removes the current row; a loaded row stays in the change log until written back.
    bool Delete(QString* error = nullptr);

    // Change log.
    int ChangeCount() const;
    // Rows of the change log in the order they were changed: inserted and modified rows still
    // in the set, and deleted rows.
    std::vector<Row*> ChangedRows() const;
    // After a successful write-back: the row is part of the database as it is now.
    void MergeChange(Row* row);
    // The same for a write-back inside a transaction that is still open: the row leaves the log
    // now and comes back to it when that transaction is rolled back (EndTransaction).
    void MergeChangeInTransaction(Row* row);
    // Names this cursor's shared rows for EndTransaction without keeping them alive.
    std::weak_ptr<void> TransactionToken() const;
    // The transaction of earlier MergeChangeInTransaction calls ended. Changes only memory and
    // announces the change later, so it may run inside the engine's commit and rollback hooks.
    static void EndTransaction(const std::weak_ptr<void>& token, bool committed);
    // Replaces the values of a row with what the database stored (its defaults after an insert);
    // ValuesWritten announces the new values once for all rows.
    void SetStoredValues(Row* row, const std::vector<QVariant>& values);
    void ValuesWritten() { ValuesChanged(); }
    // Drops the change log and restores every row as it was loaded.
    void CancelUpdates();
    // Undoes the change of one row of the change log.
    void RevertRow(Row* row);

    // Sorting: named indexes over one field; case-insensitive for texts.
    void AddIndex(const QString& name, int field, bool descending, bool caseInsensitive = true);
    bool HasIndex(const QString& name) const;
    void SetIndexName(const QString& name);
    QString IndexName() const { return indexName_; }

    void SetFilter(Filter filter);
    void ClearFilter() { SetFilter({}); }

    // Every row of the set in load order, whatever this cursor filters.
    void ForEachRow(const std::function<void(const Row&)>& visit) const;
    // Grows whenever rows or values change; caches over the rows compare it.
    quint64 ContentVersion() const;

    // The current row (nullptr when there is none) and a reference for calculations.
    Row* CurrentRow() const;
    RowRef Ref(const Row& row) const;
    // The value of a field in any row (or its edit buffer), calculated fields included.
    QVariant ValueOf(const Row& row, int field, const std::vector<QVariant>* buffer = nullptr) const;
    // The stored UTF-8 bytes of a text field of a row, without converting them; false when the
    // field is calculated or the value is no text (NULL, a number).
    bool TextOf(const Row& row, int field, std::string_view* text) const;
    // Appends the folded text of a field of a row (numbers as their text), for searching and sorting.
    void AppendFoldedValue(std::string& target, const Row& row, int field) const;

    // Whether the RowsReset being sent follows a change told row by row.
    bool ChangeWasTold() const { return changeTold_; }

signals:
    // The current row or a value changed; field -1 when no single field is meant (moving,
    // posting, cancelling, loading).
    void DataChanged(int field);
    void StateChanged();
    // The rows shown changed as a whole (loading, sorting, filtering, adding, removing). When
    // RowsRemoved and RowsInserted told the change row by row just before, ChangeWasTold() is true.
    void RowsReset();
    // Rows of this cursor's view went away (given back to front) or came (front to back): first
    // is the position in the view as it stands between the steps.
    void RowsRemoved(int first, int count);
    void RowsInserted(int first, int count);
    // A new row was appended and waits for its defaults.
    void NewRecord();
    // The row this cursor edited went away (reverted or reloaded elsewhere); its edit was dropped.
    void EditCancelled();

private:
    struct Shared;
    struct IndexDef {
        int field;
        bool descending;
        bool caseInsensitive;
    };

    struct PendingMerge;
    void Attach(std::shared_ptr<Shared> shared);
    void RollbackMerges();
    // An editing cursor whose row left the set drops its edit.
    void CancelOrphanedEdit();
    void Detach();
    void EnsureView() const;
    // The rows changed as a whole: every cursor rebuilds what it shows and says so.
    void RowsChanged();
    void ValuesChanged();
    void SetState(State state);
    void MoveCurrent(Row* row);
    bool CheckRequired(QString* error) const;
    void SortView() const;
    // Tells the change from before to the current view as removed and inserted runs; false, having
    // told nothing, when it is no such change (a new order, many rows).
    bool TellChange(const std::vector<Row*>& before);

    std::shared_ptr<Shared> shared_;
    State state_ = State::Inactive;
    std::vector<QVariant> buffer_;
    Row* current_ = nullptr;
    QString indexName_;
    Filter filter_;
    mutable std::vector<Row*> view_;
    mutable quint64 viewGeneration_ = 0;
    mutable bool viewValid_ = false;
    bool changeTold_ = false;
    mutable int position_ = -1;
    QHash<int, QString> displayFormats_;
};
