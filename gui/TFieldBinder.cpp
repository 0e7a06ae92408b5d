/*
 * Keeps edit controls and the current row of a row set in step, in both directions. Each Bind
 * overload records its control in bindings_ and connects the control's change signal to Write,
 * which stores the value; the row set's own signals lead to Refresh, which walks bindings_ and
 * fills each control by its type. Both directions share refreshing_, which stops one from setting
 * off the other. Commit pushes out text that a box still holds back, so it belongs before a save.
 * BindButton stands apart and ties a button to an action.
 */
#include "gui/TFieldBinder.h"

#include "data/RowSet.h"
#include "data/TDataModuleBase.h"
#include "gui/TSkontoEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <vector>

TFieldBinder::TFieldBinder(RowSet& rows, QObject* parent)
    : QObject(parent)
    , rows_(rows) {
    // The changed field's number is dropped, because Refresh reads all bound fields again. The row
    // set is held by reference and must outlive the binder.
    connect(&rows_, &RowSet::DataChanged, this, [this](int) { Refresh(); });
    connect(&rows_, &RowSet::StateChanged, this, &TFieldBinder::Refresh);
}

int TFieldBinder::Field(QWidget* widget, const QString& name) {
    const int field = rows_.FieldIndex(name);
    // The new entry goes to the end, so an overload that needs second or nullValue can fill it
    // through bindings_.back() straight after this call.
    bindings_.push_back({widget, field, -1, QString()});
    widget->setProperty("field", name);
    return field;
}

void TFieldBinder::Write(int field, const QVariant& value) {
    // While Refresh fills the controls, their change signals arrive here too and must not count as
    // typing. An unknown field or a closed row set takes no value either.
    if (refreshing_ || field < 0 || !rows_.IsActive())
        return;
    refreshing_ = true; // the row set's change signal must not overwrite what is being typed
    rows_.SetValue(field, value);
    refreshing_ = false;
}

void TFieldBinder::Bind(QLineEdit* edit, const QString& name) {
    const int field = Field(edit, name);
    // A read-only field needs no length limit, and a size of 0 keeps Qt's default limit.
    if (field >= 0 && rows_.Fields()[field].readOnly)
        edit->setReadOnly(true);
    else if (field >= 0 && rows_.Fields()[field].size > 0)
        edit->setMaxLength(rows_.Fields()[field].size);
    // textEdited fires for typing but not for setText, so Refresh does not come through here.
    // Clearing the edit writes a null, not an empty text.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { Write(field, text.isEmpty() ? QVariant() : QVariant(text)); });
}

void TFieldBinder::Bind(QPlainTextEdit* edit, const QString& name) {
    const int field = Field(edit, name);
    // This control has no signal for typing alone: textChanged also fires on setPlainText. The
    // focus test therefore lets through only changes made while the user is in the control.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, field] {
        if (!refreshing_ && edit->hasFocus())
            Write(field, edit->toPlainText());
    });
}

void TFieldBinder::Bind(QCheckBox* box, const QString& name) {
    const int field = Field(box, name);
    // clicked does not fire on setChecked, so only the user's clicks write.
    connect(box, &QCheckBox::clicked, this, [this, field](bool checked) { Write(field, checked ? 1 : 0); });
}

void TFieldBinder::Bind(QDoubleSpinBox* box, const QString& name) {
    const int field = Field(box, name);
    // Without keyboard tracking the value is reported when the box is left or Enter is pressed,
    // not at each digit; until then only Commit can fetch it.
    box->setKeyboardTracking(false);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, field](double value) {
        // 12.34 becomes 123400. Rounding matters because a product that lands just below the whole
        // number would lose one ten-thousandth in a plain cast.
        Write(field, DecimalValue(static_cast<qint64>(std::llround(value * 10000.0))));
    });
}

void TFieldBinder::Bind(QSpinBox* box, const QString& name) {
    const int field = Field(box, name);
    box->setKeyboardTracking(false);
    connect(box, &QSpinBox::valueChanged, this, [this, field](int value) { Write(field, value); });
}

void TFieldBinder::Bind(QDateEdit* edit, const QString& name) {
    const int field = Field(edit, name);
    edit->setMinimumDate(QDate(1900, 1, 1));
    // Qt shows this text in place of the minimum date, and an empty text would switch that off,
    // hence the blank. The minimum itself is written as null, so it cannot be stored as a real
    // date.
    edit->setSpecialValueText(QStringLiteral(" "));
    connect(edit, &QDateEdit::dateChanged, this, [this, edit, field](const QDate& date) {
        Write(field, date == edit->minimumDate() ? QVariant() : QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))));
    });
}

void TFieldBinder::Bind(TSkontoEdit* edit, const QString& percentField, const QString& daysField) {
    // The days become the binding's main field and the percentage its second one; Refresh relies
    // on this when it calls SetTerms with the percentage first.
    const int days = Field(edit, daysField);
    const int percent = rows_.FieldIndex(percentField);
    bindings_.back().second = percent;
    connect(edit, &TSkontoEdit::TermsEdited, this, [this, percent, days](const QVariant& rate, const QVariant& within) {
        // refreshing_ is up during each of the two writes, so the control is not refilled with the
        // new rate and the old days in between.
        Write(percent, rate);
        Write(days, within);
    });
}

void TFieldBinder::Bind(QComboBox* box, const QString& name, TDataModuleBase& list, const QString& displayField,
                        const QString& keyField, const ChoiceOrder& order) {
    const int field = Field(box, name);
    list.OpenData();
    RowSet cursor;
    // A local cursor does the walking, so the list's own current row is not moved by filling the
    // box. The entries are taken over once; rows added to the list later do not appear in a box
    // already bound.
    cursor.CloneCursor(list.ClientDataSet());
    std::vector<std::pair<QString, QVariant>> entries;
    for (bool more = cursor.First(); more; more = cursor.Next())
        entries.emplace_back(cursor.AsString(displayField), cursor.Value(keyField));
    if (order.byName) {
        QCollator collator(QLocale(QLocale::German));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const QString& first = order.firstKey;
        // The entry with firstKey goes to the top and the rest follow by name. With firstKey "DE",
        // the names Belgien, Österreich, Deutschland and Zypern come out as Deutschland, Belgien,
        // Österreich, Zypern. Equal names keep the list's order. Without byName this block is
        // skipped and firstKey has no effect.
        std::stable_sort(entries.begin(), entries.end(), [&collator, &first](const auto& a, const auto& b) {
            const bool aFirst = !first.isEmpty() && a.second.toString() == first;
            const bool bFirst = !first.isEmpty() && b.second.toString() == first;
            if (aFirst != bFirst)
                return aFirst;
            return collator.compare(a.first, b.first) < 0;
        });
    }
    for (const auto& [text, key] : entries)
        box->addItem(text, key);
    // The longest entry (a country's official name) does not decide how wide the form is.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    // activated fires only when the user picks an entry, not on setCurrentIndex in Refresh.
    connect(box, &QComboBox::activated, this, [this, box, field](int index) { Write(field, box->itemData(index)); });
}

void TFieldBinder::Bind(QComboBox* box, const QString& name, const std::vector<std::pair<QString, QString>>& entries,
                        const QString& nullValue) {
    const int field = Field(box, name);
    bindings_.back().nullValue = nullValue;
    for (const auto& [text, value] : entries)
        box->addItem(text, value);
    connect(box, &QComboBox::activated, this, [this, box, field](int index) { Write(field, box->itemData(index)); });
}

void TFieldBinder::Refresh() {
    if (refreshing_)
        return;
    refreshing_ = true;
    // A row being inserted counts even when the row set reports no current row. With no row at
    // all, the controls are disabled and emptied below.
    const bool hasRow = rows_.IsActive() && (rows_.HasCurrentRow() || rows_.GetState() == RowSet::State::Insert);
    for (const Binding& binding : bindings_) {
        const QVariant value = hasRow ? rows_.Value(binding.field) : QVariant();
        binding.widget->setEnabled(hasRow);
        if (auto* edit = qobject_cast<QLineEdit*>(binding.widget)) {
            // A date shown for reading appears in the field's display format; an empty one blank.
            const FieldType type = rows_.Fields()[binding.field].type;
            const bool date = type == FieldType::Date || type == FieldType::DateTime;
            // An editable date field keeps the raw value, because its text is what Write would
            // store again.
            const QString text =
                hasRow && date && edit->isReadOnly() ? rows_.DisplayText(binding.field) : value.toString();
            // setText moves the cursor to the end and drops the undo history, so an unchanged text
            // is left alone.
            if (edit->text() != text)
                edit->setText(text);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(binding.widget)) {
            if (text->toPlainText() != value.toString())
                text->setPlainText(value.toString());
        } else if (auto* box = qobject_cast<QCheckBox*>(binding.widget)) {
            box->setChecked(value.toLongLong() == 1);
        } else if (auto* combo = qobject_cast<QComboBox*>(binding.widget)) {
            const bool empty = value.isNull() || value.toString().isEmpty();
            // With a nullValue of "0", an empty field selects the entry whose value is "0", but
            // nothing is written to the row. A value that no entry has gives index -1, and the box
            // shows no choice.
            combo->setCurrentIndex(combo->findData(empty && !binding.nullValue.isEmpty() ? binding.nullValue : value));
        } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(binding.widget)) {
            spin->setValue(static_cast<double>(DecimalOf(value)) / 10000.0);
        } else if (auto* whole = qobject_cast<QSpinBox*>(binding.widget)) {
            whole->setValue(value.toInt());
        } else if (auto* skonto = qobject_cast<TSkontoEdit*>(binding.widget)) {
            skonto->SetTerms(hasRow ? rows_.Value(binding.second) : QVariant(), value);
        } else if (auto* date = qobject_cast<QDateEdit*>(binding.widget)) {
            // Only the ten characters of yyyy-MM-dd are read, so a time behind them does no harm;
            // an empty or unreadable value falls back to the minimum date, which shows blank.
            const QDate day = QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
            date->setDate(day.isValid() ? day : date->minimumDate());
        }
    }
    refreshing_ = false;
}

void TFieldBinder::Commit() {
    for (const Binding& binding : bindings_) {
        QList<QAbstractSpinBox*> boxes;
        // Number and date boxes share this base class. The boxes inside a TSkontoEdit are not in
        // bindings_ themselves, so they are looked up among its children.
        if (auto* box = qobject_cast<QAbstractSpinBox*>(binding.widget))
            boxes << box;
        else if (qobject_cast<TSkontoEdit*>(binding.widget))
            boxes = binding.widget->findChildren<QAbstractSpinBox*>();
        for (QAbstractSpinBox* box : boxes)
            if (box->isEnabled() && !box->isReadOnly())
                box->interpretText();
    }
}

QWidget* TFieldBinder::FirstControl() const {
    return bindings_.empty() ? nullptr : bindings_.front().widget;
}

namespace {
// A button on a tool bar follows the bar's action for it, which the bar applies when shown.
void SetButtonEnabled(QAbstractButton* button, bool enabled) {
    if (auto* bar = qobject_cast<QToolBar*>(button->parentWidget()))
        for (QAction* action : bar->actions())
            if (bar->widgetForAction(action) == button)
                action->setEnabled(enabled);
    button->setEnabled(enabled);
}
} // namespace

void BindButton(QAbstractButton* button, QAction* action) {
    // changed reports only later changes, so the starting state is copied by hand.
    SetButtonEnabled(button, action->isEnabled());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { SetButtonEnabled(button, action->isEnabled()); });
}
