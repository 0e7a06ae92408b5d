#pragma once

#include "core/Observers.h"
#include "data/RowSet.h"
#include "data/RowSetProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class TSavepoint;

// Base of every list and record module: a select statement with named parameters, a provider,
// an in-memory row set with change log, the four actions (add, save, delete, refresh), and the
// reaction to the database connection opening and closing.
class TDataModuleBase : public QObject, public IConnectionObserver {
    Q_OBJECT

public:
    TDataModuleBase(QObject* owner, bool doNotOpen, QString keyField = {}, QString nameField = {});
    ~TDataModuleBase() override;

    RowSet& ClientDataSet() { return *clientDataSet_; }
    RowSetProvider& Provider() { return provider_; }

    // The module's actions, made on first request (tools without a window never need them).
    QAction* ActionAdd();
    QAction* ActionSave();
    QAction* ActionDelete();
    QAction* ActionRefresh();

    void OpenData();
    // Steps the statement the list would open with, with the same parameters, and hands each row
    // to visit without keeping it: for lists too long to hold (the command line prints them so).
    // False when the statement fails.
    bool StreamRows(const std::function<void(const class QueryRow&)>& visit);
    // Opens or closes every row set of the module; the first error stops and is shown.
    void ToggleConnections(bool active);
    void AppendRecord();
    void EditCurrent();
    void PostCurrent();
    bool ApplyChanges();
    // What the save action does; modules with more to do on saving override it.
    virtual bool ExecuteSave() { return ApplyChanges(); }
    void DeleteCurrent();
    // Asks before deleting the current row.
    void DeleteWithConfirmation();
    void RefreshData(bool saveFirst);

    int RecordCount() const;
    bool IsEditing() const;
    bool HasChanges() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    bool HasSavedRecord() const { return !IsEmpty() && !HasChanges(); }
    bool NeedsPost() const { return NewRecordPending && clientDataSet_->ChangeCount() == 0; }
    QString GetDisplayName() const;

    void SetSortField(const QString& name);
    void SetSortFieldNo(int number);
    void SetSortDirection(const QString& direction) { sortDirection_ = direction; }
    QString SortDirection() const { return sortDirection_; }
    void ApplySort();
    // A click on a column title: flips the direction, then sorts by that column.
    void SortByColumn(int column);
    // The name of the sort index for a field number and direction.
    static QString SortIndexName(int fieldNumber, const QString& direction);

    // The result field of the first row whose flag field is 1, read on a second cursor.
    QString GetDefaultRowValue(const QString& resultField, const QString& flagField);
    // A value for the field that no row of the list has yet: base, then base + suffix(1), ...
    static QString UniqueValue(TDataModuleBase& list, const QString& base, const QString& fieldName,
                               const QString& suffixFormat);
    // One labelled line for printouts, or empty when the field is empty or switched off.
    QString GetPrintField(const QString& fieldName);
    virtual QString GetCurrencySymbol();

    // An action whose work comes with a later part of the program says so in its hints.
    static void MarkNotAvailable(QAction* action);
    // The hint of MarkNotAvailable while the action's work is missing, none once it is there.
    static void ShowAvailability(QAction* action, bool available);
    // The row an edit was on went away elsewhere; says so.
    static void ReportCancelledEdit();
    // While the main window closes, modules leave their rows alone.
    static void SetApplicationClosing(bool closing);

    void AfterConnect() override { ToggleConnections(true); }
    void BeforeDisconnect() override { ToggleConnections(false); }

    bool NewRecordPending = false;
    bool Ready = false;
    QString NameField;
    QString KeyField;
    bool DoNotOpen = false;
    // The rows carry names in the interface language: an open list without changes reads them
    // again when the language switches.
    bool NamesFollowLanguage = false;

protected:
    // An action of this module named for tests and settings, with an icon of the desktop theme.
    QAction* MakeAction(const char* name, const char* themeIcon);
    // Whether the actions were made (they are made on first request, in a GUI application).
    bool HasActions() const { return actionAdd_ != nullptr; }
    // Keeps one row marked by the flag field (one per value of the group field, when given): a
    // row whose flag becomes 1 clears it on the other rows when it is saved, in one transaction
    // with the save, and the list is read again.
    void KeepOneDefault(const QString& flagField, const QString& groupField = {});
    // Derived modules call this at the end of their constructor, once their statement and
    // fields are set: display formats are applied and the rows opened when connected.
    void CompleteConstruction();
    // Called with the number of rows whenever the data change; the customer list announces it.
    virtual void RecordCountHook(int) {}
    // Before a row set of the module is opened or refreshed: the module binds its parameters.
    virtual void BeforeOpen(RowSet&, RowSetProvider&) {}
    // Before the change log is written: the module may still adjust the logged rows; false keeps
    // the log unwritten.
    virtual bool BeforeApply() { return true; }
    // After the change log was written without a failed row.
    virtual void AfterApply() {}
    // Before the current row is deleted: false keeps it.
    virtual bool BeforeDelete() { return true; }
    // The label of a field on printouts (the module's text for it).
    virtual QString FieldLabel(const QString& fieldName) const;
    // Deletes the current row and writes the deletion inside the open savepoint, which it
    // releases; on a failure the row comes back and *error says why.
    bool DeleteAndApply(TSavepoint& savepoint, QString* error);
    // Further row sets of the module that follow the connection.
    void AddRowSet(RowSet* rows, RowSetProvider* provider);
    // Shows "Database Error: %s - %s".
    static void ReportDatabaseError(const QString& handler, const QString& text);
    bool event(QEvent* event) override;

private:
    void ApplyDisplayFormats();
    void CreateActions();
    void RetranslateActions();

    RowSet* clientDataSet_;
    RowSetProvider provider_;
    std::vector<std::pair<RowSet*, RowSetProvider*>> rowSets_;
    QAction* actionAdd_ = nullptr;
    QAction* actionSave_ = nullptr;
    QAction* actionDelete_ = nullptr;
    QAction* actionRefresh_ = nullptr;
    QString sortField_;
    int sortFieldNo_ = -1;
    QString sortDirection_;
    QString currencySymbol_;
    QString defaultFlag_;
    QString defaultGroup_;

    QString DefaultResetSql() const;
    std::vector<QMap<QString, QVariant>> NewlyMarkedDefaults() const;
};

// A record module that edits a row of another module's row set in place: its row set is a second
// cursor sharing the rows and the change log of the other.
class TDataModuleCloneBase : public QObject {
    Q_OBJECT

public:
    explicit TDataModuleCloneBase(QObject* owner);

    RowSet& ClientDataSet() { return *clientDataSet_; }
    // Makes the row set a second cursor on the source and applies this module's display formats.
    void CloneFrom(RowSet& source);

    bool NewRecordPending = false;
    bool Ready = false;
    bool Flag = false;

private:
    RowSet* clientDataSet_;
};
