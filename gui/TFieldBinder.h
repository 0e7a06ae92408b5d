#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class TDataModuleBase;
class TSkontoEdit;
class QDateEdit;
class QDoubleSpinBox;
class QSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class RowSet;

// Binds edit controls to fields of a row set: each shows the current row's value and writes what
// the user types into the row's edit buffer (the row enters edit state). Read-only fields are
// shown read-only.
class TFieldBinder : public QObject {
    Q_OBJECT

public:
    TFieldBinder(RowSet& rows, QObject* parent);

    void Bind(QLineEdit* edit, const QString& field);
    void Bind(QPlainTextEdit* edit, const QString& field);
    // Checked is 1, unchecked 0.
    void Bind(QCheckBox* box, const QString& field);
    // A decimal field (ten-thousandths in the row set).
    void Bind(QDoubleSpinBox* box, const QString& field);
    // A whole number.
    void Bind(QSpinBox* box, const QString& field);
    // A date (stored as yyyy-MM-dd); the lowest date of the box stands for "none" and shows blank.
    void Bind(QDateEdit* edit, const QString& field);
    // Payment terms with a discount: its percentage and its days.
    void Bind(TSkontoEdit* edit, const QString& percentField, const QString& daysField);
    // How a choice lists its entries: in the list's order, or by the shown name as people sort
    // (Österreich under O), with one entry first.
    struct ChoiceOrder {
        bool byName = false;
        QString firstKey;
    };
    // A choice from another list: shows its display field, stores its key field.
    void Bind(QComboBox* box, const QString& field, TDataModuleBase& list, const QString& displayField,
              const QString& keyField, const ChoiceOrder& order);
    void Bind(QComboBox* box, const QString& field, TDataModuleBase& list, const QString& displayField,
              const QString& keyField) {
        Bind(box, field, list, displayField, keyField, ChoiceOrder());
    }
    // A choice of fixed entries (shown text, stored value); an empty field shows the entry of
    // nullValue (a column whose NULL means one of the values).
    void Bind(QComboBox* box, const QString& field, const std::vector<std::pair<QString, QString>>& entries,
              const QString& nullValue);
    // Shows the current row in every control.
    void Refresh();
    // Writes what is typed into a number or date box but not yet taken (the box takes it when
    // left): a save must not lose it.
    void Commit();
    // The first bound control, for the focus after a row was added.
    QWidget* FirstControl() const;

private:
    struct Binding {
        QWidget* widget;
        int field;
        int second = -1;   // a control over two fields
        QString nullValue; // a fixed choice: the entry an empty field shows
    };
    int Field(QWidget* widget, const QString& name);
    void Write(int field, const QVariant& value);

    RowSet& rows_;
    std::vector<Binding> bindings_;
    bool refreshing_ = false;
};

// A button that runs an action and follows its enabled state, without taking over the action's
// shortcut (the settings dialog keeps those on its own proxies).
void BindButton(QAbstractButton* button, QAction* action);
