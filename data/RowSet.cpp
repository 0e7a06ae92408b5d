#include "data/RowSet.h"

#include <unordered_set>

#include <QCoreApplication>
#include <algorithm>

// What a write-back inside an open transaction changed in memory, to undo it on rollback.
struct RowSet::PendingMerge {
    Row* row;
    RowPtr deleted; // a deleted row stays alive until the transaction ends
    Row::Status status;
    std::unique_ptr<std::vector<QVariant>> original;
    quint64 changeOrder;
};

struct RowSet::Shared {
    std::vector<FieldDef> fields;
    QHash<QString, int> byName; // upper-case names
    CalcHandler calc;
    std::function<void(RowSet& rows)> beforePost;
    bool active = false;
    // Before the rows: members go in reverse order, and the rows live in the arena.
    std::unique_ptr<CellArena> arena;
    std::vector<RowPtr> rows;
    std::vector<RowPtr> deleted;
    quint32 nextSerial = 0;
    QHash<QString, IndexDef> indexes;
    std::vector<RowSet*> cursors;
    quint64 generation = 1;
    quint64 changeOrder = 0;
    int changes = 0;
    quint64 contentVersion = 0;
    std::vector<PendingMerge> pending;
};

namespace {
bool SameValue(const QVariant& a, const QVariant& b) {
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    return a == b;
}

const Row& EmptyRow() {
    static const Row row;
    return row;
}
} // namespace

QVariant RowRef::Value(int field) const {
    return set_.ValueOf(row_, field, buffer_);
}

QVariant RowRef::Value(const QString& field) const {
    return Value(set_.FieldIndex(field));
}

void CalcValues::Set(const QString& field, const QVariant& value) {
    const int index = set_.FieldIndex(field);
    if (index >= 0)
        values_[index] = value;
}

RowSet::RowSet(QObject* parent)
    : QObject(parent) {
    Attach(std::make_shared<Shared>());
}

RowSet::~RowSet() {
    Detach();
}

void RowSet::Attach(std::shared_ptr<Shared> shared) {
    shared_ = std::move(shared);
    shared_->cursors.push_back(this);
    viewValid_ = false;
}

void RowSet::Detach() {
    if (!shared_)
        return;
    auto& cursors = shared_->cursors;
    cursors.erase(std::remove(cursors.begin(), cursors.end(), this), cursors.end());
    shared_.reset();
}

void RowSet::CloneCursor(RowSet& source) {
    Detach();
    Attach(source.shared_);
    current_ = nullptr;
    position_ = -1;
    state_ = shared_->active ? State::Browse : State::Inactive;
    First();
    emit StateChanged();
    emit RowsReset();
}

void RowSet::AddField(FieldDef field) {
    shared_->byName.insert(field.name.toUpper(), static_cast<int>(shared_->fields.size()));
    shared_->fields.push_back(std::move(field));
}

void RowSet::CopyFieldsFrom(const RowSet& other) {
    shared_->fields = other.shared_->fields;
    shared_->byName = other.shared_->byName;
}

void RowSet::ClearFields() {
    shared_->fields.clear();
    shared_->byName.clear();
}

const std::vector<FieldDef>& RowSet::Fields() const {
    return shared_->fields;
}

FieldDef& RowSet::FieldAt(int index) {
    return shared_->fields.at(index);
}

int RowSet::FieldCount() const {
    return static_cast<int>(shared_->fields.size());
}

int RowSet::FieldIndex(const QString& name) const {
    // Names are nearly always asked for as declared, in capitals: found without a folded copy.
    const auto found = shared_->byName.constFind(name);
    if (found != shared_->byName.cend())
        return *found;
    return shared_->byName.value(name.toUpper(), -1);
}

void RowSet::SetCalcHandler(CalcHandler handler) {
    shared_->calc = std::move(handler);
}

void RowSet::SetBeforePost(std::function<void(RowSet& rows)> handler) {
    shared_->beforePost = std::move(handler);
}

void RowDeleter::operator()(Row* row) const {
    if (row->inArena)
        row->~Row();
    else
        delete row;
}

RowPtr NewRow(CellArena* arena) {
    if (!arena)
        return RowPtr(new Row);
    Row* row = new (arena->Allocate(sizeof(Row))) Row;
    row->inArena = true;
    return RowPtr(row);
}

void RowSet::Load(std::vector<RowPtr> rows, std::unique_ptr<CellArena> arena) {
    // The old rows go before the arena they live in.
    shared_->pending.clear();
    shared_->rows.clear();
    shared_->deleted.clear();
    shared_->rows = std::move(rows);
    shared_->nextSerial = 0;
    for (auto& row : shared_->rows)
        row->serial = shared_->nextSerial++;
    shared_->deleted.clear();
    shared_->arena = std::move(arena);
    shared_->changes = 0;
    shared_->active = true;
    for (RowSet* cursor : shared_->cursors) {
        cursor->buffer_.clear();
        cursor->current_ = nullptr;
        cursor->position_ = -1;
        cursor->SetState(State::Browse);
    }
    RowsChanged();
}

void RowSet::Close() {
    shared_->pending.clear();
    shared_->rows.clear();
    shared_->deleted.clear();
    shared_->arena.reset();
    shared_->changes = 0;
    shared_->active = false;
    for (RowSet* cursor : shared_->cursors) {
        cursor->buffer_.clear();
        cursor->current_ = nullptr;
        cursor->position_ = -1;
        cursor->SetState(State::Inactive);
    }
    RowsChanged();
}

bool RowSet::IsActive() const {
    return shared_->active;
}

void RowSet::SetState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit StateChanged();
}

quint64 RowSet::ContentVersion() const {
    return shared_->contentVersion;
}

void RowSet::ForEachRow(const std::function<void(const Row&)>& visit) const {
    for (const auto& row : shared_->rows)
        visit(*row);
}

void RowSet::RowsChanged() {
    ++shared_->generation;
    ++shared_->contentVersion;
    // Copy: a receiver may add or remove cursors.
    const std::vector<RowSet*> cursors = shared_->cursors;
    for (RowSet* cursor : cursors)
        cursor->CancelOrphanedEdit();
    for (RowSet* cursor : cursors) {
        // What the cursor showed, so that a few added or removed rows are told as such and the
        // lists keep their selection and scroll position.
        const bool shown = cursor->viewValid_;
        const std::vector<Row*> before = shown ? cursor->view_ : std::vector<Row*>();
        cursor->EnsureView();
        cursor->changeTold_ = shown && cursor->TellChange(before);
        emit cursor->RowsReset();
        cursor->changeTold_ = false;
        emit cursor->DataChanged(-1);
    }
}

bool RowSet::TellChange(const std::vector<Row*>& before) {
    // Beyond this many rows a reload is what happened, and the lists start anew.
    constexpr std::size_t MostTold = 64;
    const std::vector<Row*>& after = view_;
    const std::size_t larger = std::max(before.size(), after.size());
    const std::size_t smaller = std::min(before.size(), after.size());
    if (larger - smaller > MostTold)
        return false;
    const std::unordered_set<const Row*> was(before.begin(), before.end());
    const std::unordered_set<const Row*> now(after.begin(), after.end());
    std::vector<int> removed, inserted;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!now.count(before[i]))
            removed.push_back(int(i));
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!was.count(after[i]))
            inserted.push_back(int(i));
    if (removed.size() + inserted.size() > MostTold)
        return false;
    // The rows that stayed must keep their order.
    std::size_t a = 0, b = 0;
    while (true) {
        while (a < before.size() && !now.count(before[a]))
            ++a;
        while (b < after.size() && !was.count(after[b]))
            ++b;
        if (a == before.size() || b == after.size())
            break;
        if (before[a++] != after[b++])
            return false;
    }
    // Runs of removed rows from the back, so that the positions before them hold; then runs of
    // inserted rows from the front, each at its place in the new view.
    for (std::size_t end = removed.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && removed[start - 1] == removed[start] - 1)
            --start;
        emit RowsRemoved(removed[start], int(end - start));
        end = start;
    }
    for (std::size_t start = 0; start < inserted.size();) {
        std::size_t end = start + 1;
        while (end < inserted.size() && inserted[end] == inserted[end - 1] + 1)
            ++end;
        emit RowsInserted(inserted[start], int(end - start));
        start = end;
    }
    return true;
}

void RowSet::CancelOrphanedEdit() {
    if (state_ != State::Edit || !current_)
        return;
    const auto& rows = shared_->rows;
    if (std::any_of(rows.begin(), rows.end(), [this](const auto& row) { return row.get() == current_; }))
        return;
    buffer_.clear();
    current_ = nullptr;
    SetState(State::Browse);
    emit EditCancelled();
}

void RowSet::ValuesChanged() {
    // The same rows with new values: only cursors that sort or filter need to rebuild.
    ++shared_->contentVersion;
    const std::vector<RowSet*> cursors = shared_->cursors;
    for (RowSet* cursor : cursors) {
        if (cursor->filter_ || !cursor->indexName_.isEmpty()) {
            cursor->viewValid_ = false;
            cursor->EnsureView();
            emit cursor->RowsReset();
        }
        emit cursor->DataChanged(-1);
    }
}

void RowSet::EnsureView() const {
    if (viewValid_ && viewGeneration_ == shared_->generation)
        return;
    view_.clear();
    view_.reserve(shared_->rows.size());
    for (const auto& row : shared_->rows)
        if (!filter_ || filter_(Ref(*row)))
            view_.push_back(row.get());
    SortView();
    viewValid_ = true;
    viewGeneration_ = shared_->generation;

    auto* self = const_cast<RowSet*>(this);
    const auto found = std::find(view_.begin(), view_.end(), current_);
    if (current_ && found != view_.end()) {
        self->position_ = static_cast<int>(found - view_.begin());
    } else if (state_ == State::Edit && current_) {
        // The edited row no longer passes this cursor's filter: the edit stays on it.
        self->position_ = -1;
    } else if (view_.empty()) {
        self->current_ = nullptr;
        self->position_ = -1;
    } else {
        self->position_ = std::clamp(position_, 0, static_cast<int>(view_.size()) - 1);
        self->current_ = view_[position_];
    }
}

void RowSet::SortView() const {
    const auto index = shared_->indexes.constFind(indexName_);
    if (indexName_.isEmpty() || index == shared_->indexes.cend())
        return;
    const IndexDef def = *index;
    const FieldType type = shared_->fields[def.field].type;
    const bool numeric = type == FieldType::Integer || type == FieldType::Float || type == FieldType::Decimal ||
                         type == FieldType::Boolean;
    // Keys are made once per row: numbers as doubles, texts as (folded) UTF-8 in one buffer,
    // whose byte order is the order of the characters. Kept small: fresh memory is slow to touch.
    struct TextKey {
        quint32 start, length;
    };
    std::vector<double> numbers;
    std::vector<TextKey> texts;
    std::string buffer;
    std::vector<bool> nulls;
    if (numeric)
        numbers.resize(view_.size());
    else
        texts.resize(view_.size());
    nulls.resize(view_.size(), false);
    for (std::size_t i = 0; i < view_.size(); ++i) {
        const Row& row = *view_[i];
        std::string_view raw;
        if (!numeric && TextOf(row, def.field, &raw)) {
            const std::size_t start = buffer.size();
            if (def.caseInsensitive)
                AppendFolded(buffer, raw);
            else
                buffer.append(raw);
            texts[i] = {static_cast<quint32>(start), static_cast<quint32>(buffer.size() - start)};
            continue;
        }
        const QVariant value = ValueOf(row, def.field);
        nulls[i] = !value.isValid() || value.isNull();
        if (nulls[i]) {
            continue;
        } else if (numeric) {
            numbers[i] = value.toDouble();
        } else {
            const std::size_t start = buffer.size();
            const std::string text = value.toString().toStdString();
            if (def.caseInsensitive)
                AppendFolded(buffer, text);
            else
                buffer += text;
            texts[i] = {static_cast<quint32>(start), static_cast<quint32>(buffer.size() - start)};
        }
    }
    // Texts are sorted by eight bytes at a time after the prefix they all share (lists often
    // share one), the whole text only where those are equal; equal keys keep their order.
    std::size_t shared = std::string::npos;
    if (!numeric) {
        const TextKey* first = nullptr;
        for (std::size_t i = 0; i < texts.size() && shared != 0; ++i) {
            if (nulls[i])
                continue;
            if (!first) {
                first = &texts[i];
                shared = first->length;
                continue;
            }
            const std::size_t most = std::min<std::size_t>(shared, texts[i].length);
            std::size_t k = 0;
            while (k < most && buffer[first->start + k] == buffer[texts[i].start + k])
                ++k;
            shared = k;
        }
        if (shared == std::string::npos)
            shared = 0;
    }
    struct Entry {
        quint64 prefix; // the eight bytes after the shared prefix, most significant first
        quint32 index;
    };
    std::vector<Entry> order(view_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        quint64 prefix = 0;
        if (!numeric && !nulls[i])
            for (std::size_t k = 0; k < 8; ++k)
                prefix = (prefix << 8) |
                         (shared + k < texts[i].length ? static_cast<unsigned char>(buffer[texts[i].start + shared + k])
                                                       : 0u);
        order[i] = {prefix, static_cast<quint32>(i)};
    }
    const char* const bytes = buffer.data();
    const bool descending = def.descending;
    auto compare = [&](const Entry& a, const Entry& b) {
        if (nulls[a.index] || nulls[b.index])
            return int(nulls[b.index]) - int(nulls[a.index]);
        if (numeric)
            return numbers[a.index] < numbers[b.index] ? -1 : numbers[b.index] < numbers[a.index] ? 1 : 0;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        const std::string_view x(bytes + texts[a.index].start, texts[a.index].length);
        const std::string_view y(bytes + texts[b.index].start, texts[b.index].length);
        return x.compare(y);
    };
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        const int c = compare(a, b);
        if (c != 0)
            return descending ? c > 0 : c < 0;
        return a.index < b.index;
    });
    std::vector<Row*> sorted(view_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[i] = view_[order[i].index];
    view_ = std::move(sorted);
}

int RowSet::RecordCount() const {
    if (!shared_->active)
        return 0;
    EnsureView();
    return static_cast<int>(view_.size());
}

int RowSet::RecNo() const {
    if (!shared_->active)
        return -1;
    EnsureView();
    return position_;
}

bool RowSet::HasCurrentRow() const {
    return RecNo() >= 0;
}

Row* RowSet::CurrentRow() const {
    EnsureView();
    return current_;
}

void RowSet::MoveCurrent(Row* row) {
    if (row == current_)
        return;
    current_ = row;
    const auto found = std::find(view_.begin(), view_.end(), row);
    position_ = found == view_.end() ? -1 : static_cast<int>(found - view_.begin());
    emit DataChanged(-1);
}

bool RowSet::MoveTo(int position) {
    if (!shared_->active)
        return false;
    EnsureView();
    if (position < 0 || position >= static_cast<int>(view_.size()))
        return false;
    if (state_ == State::Edit || state_ == State::Insert) {
        // Leaving a row posts it, as a grid does.
        if (!Post())
            return false;
        EnsureView();
    }
    if (view_[position] != current_) {
        current_ = view_[position];
        position_ = position;
        emit DataChanged(-1);
    }
    return true;
}

bool RowSet::First() {
    return MoveTo(0);
}

bool RowSet::Last() {
    return MoveTo(RecordCount() - 1);
}

bool RowSet::Next() {
    const int position = RecNo();
    return position >= 0 && position + 1 < RecordCount() && MoveTo(position + 1);
}

bool RowSet::Prior() {
    const int position = RecNo();
    return position > 0 && MoveTo(position - 1);
}

bool RowSet::Locate(const QString& field, const QVariant& value) {
    const int index = FieldIndex(field);
    if (index < 0 || !shared_->active)
        return false;
    EnsureView();
    for (std::size_t i = 0; i < view_.size(); ++i)
        if (SameValue(ValueOf(*view_[i], index), value))
            return MoveTo(static_cast<int>(i));
    return false;
}

RowRef RowSet::Ref(const Row& row) const {
    return RowRef(*this, row);
}

QVariant RowSet::ValueOf(const Row& row, int field, const std::vector<QVariant>* buffer) const {
    if (field < 0 || field >= FieldCount())
        return {};
    if (!shared_->fields[field].calculated) {
        if (!buffer)
            return row.values.Get(field);
        return field < static_cast<int>(buffer->size()) ? (*buffer)[field] : QVariant();
    }
    if (!shared_->calc)
        return {};
    std::vector<QVariant> calculated(shared_->fields.size());
    CalcValues target(*this, calculated);
    shared_->calc(RowRef(*this, row, buffer), target);
    return calculated[field];
}

qint64 RowSet::DecimalOf(const Row& row, int field) const {
    if (field < 0 || field >= FieldCount())
        return 0;
    if (shared_->fields[field].calculated)
        return ::DecimalOf(ValueOf(row, field));
    return row.values.DecimalAt(field);
}

bool RowSet::TextOf(const Row& row, int field, std::string_view* text) const {
    if (field < 0 || field >= FieldCount() || shared_->fields[field].calculated)
        return false;
    return row.values.TextAt(field, text);
}

void RowSet::AppendFoldedValue(std::string& target, const Row& row, int field) const {
    std::string_view text;
    if (TextOf(row, field, &text)) {
        AppendFolded(target, text);
        return;
    }
    const QVariant value = ValueOf(row, field);
    if (value.isValid() && !value.isNull())
        AppendFolded(target, value.toString().toStdString());
}

QVariant RowSet::Value(int field) const {
    if (state_ == State::Edit || state_ == State::Insert)
        return ValueOf(current_ && state_ == State::Edit ? *current_ : EmptyRow(), field, &buffer_);
    const Row* row = CurrentRow();
    return row ? ValueOf(*row, field) : QVariant();
}

QVariant RowSet::Value(const QString& field) const {
    return Value(FieldIndex(field));
}

bool RowSet::IsNull(const QString& field) const {
    const QVariant value = Value(field);
    return !value.isValid() || value.isNull();
}

QVariant RowSet::ValueAt(int position, int field) const {
    if (position == RecNo())
        return Value(field);
    if (position < 0 || position >= RecordCount())
        return {};
    const Row* row = view_[position];
    return ValueOf(*row, field);
}

QString RowSet::DisplayText(int field) const {
    return DisplayTextAt(RecNo(), field);
}

QString RowSet::DisplayTextAt(int position, int field) const {
    if (field < 0 || field >= FieldCount())
        return {};
    const auto own = displayFormats_.constFind(field);
    if (own == displayFormats_.cend())
        return ::DisplayText(shared_->fields[field], ValueAt(position, field));
    FieldDef def = shared_->fields[field];
    def.displayFormat = *own;
    return ::DisplayText(def, ValueAt(position, field));
}

bool RowSet::SetValue(int field, const QVariant& value, QString* error) {
    if (field < 0 || field >= FieldCount()) {
        if (error)
            *error = tr("Unbekanntes Feld");
        return false;
    }
    const FieldDef& def = shared_->fields[field];
    if (def.readOnly || def.calculated) {
        if (error)
            *error = tr("Das Feld '%1' kann nicht geändert werden.").arg(def.name);
        return false;
    }
    if (state_ == State::Browse && !Edit(error))
        return false;
    if (state_ != State::Edit && state_ != State::Insert) {
        if (error)
            *error = tr("Die Datenmenge ist nicht im Bearbeitungsmodus.");
        return false;
    }
    if (SameValue(buffer_[field], value))
        return true;
    buffer_[field] = value;
    emit DataChanged(field);
    return true;
}

bool RowSet::SetValue(const QString& field, const QVariant& value, QString* error) {
    return SetValue(FieldIndex(field), value, error);
}

bool RowSet::Edit(QString* error) {
    if (state_ == State::Edit || state_ == State::Insert)
        return true;
    if (!CurrentRow()) {
        if (error)
            *error = tr("Es gibt keinen Datensatz zum Bearbeiten.");
        return false;
    }
    buffer_ = current_->values.ToVector();
    buffer_.resize(shared_->fields.size());
    SetState(State::Edit);
    return true;
}

bool RowSet::Append(QString* error) {
    if (!shared_->active) {
        if (error)
            *error = tr("Die Datenmenge ist nicht geöffnet.");
        return false;
    }
    if ((state_ == State::Edit || state_ == State::Insert) && !Post(error))
        return false;
    buffer_.assign(shared_->fields.size(), QVariant());
    SetState(State::Insert);
    emit NewRecord();
    emit DataChanged(-1);
    return true;
}

bool RowSet::CheckRequired(QString* error) const {
    for (std::size_t i = 0; i < shared_->fields.size(); ++i) {
        const FieldDef& def = shared_->fields[i];
        if (def.required && !def.calculated &&
            (!buffer_[i].isValid() || buffer_[i].isNull() ||
             (buffer_[i].typeId() == QMetaType::QString && buffer_[i].toString().isEmpty()))) {
            if (error)
                *error = tr("Das Feld '%1' muss einen Wert haben.").arg(def.Label());
            return false;
        }
    }
    return true;
}

bool RowSet::Post(QString* error) {
    if ((state_ == State::Edit || state_ == State::Insert) && shared_->beforePost)
        shared_->beforePost(*this);
    if (state_ == State::Edit) {
        if (!CheckRequired(error))
            return false;
        Row* row = current_;
        bool changed = false;
        for (std::size_t i = 0; i < buffer_.size() && !changed; ++i)
            changed = !SameValue(buffer_[i], row->values.Get(static_cast<int>(i)));
        if (changed) {
            if (row->status == Row::Unchanged) {
                row->original = std::make_unique<std::vector<QVariant>>(row->values.ToVector());
                row->status = Row::Modified;
                row->changeOrder = ++shared_->changeOrder;
                ++shared_->changes;
            }
            row->values.Assign(buffer_);
        }
        buffer_.clear();
        SetState(State::Browse);
        if (changed)
            ValuesChanged();
        else
            emit DataChanged(-1);
        return true;
    }
    if (state_ == State::Insert) {
        if (!CheckRequired(error))
            return false;
        RowPtr row = NewRow();
        row->serial = shared_->nextSerial++;
        row->values.Assign(buffer_);
        row->status = Row::Inserted;
        row->changeOrder = ++shared_->changeOrder;
        ++shared_->changes;
        current_ = row.get();
        shared_->rows.push_back(std::move(row));
        buffer_.clear();
        SetState(State::Browse);
        RowsChanged();
        return true;
    }
    return true;
}

void RowSet::Cancel() {
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_.clear();
    SetState(State::Browse);
    emit DataChanged(-1);
}

bool RowSet::Delete(QString* error) {
    if (state_ == State::Insert) {
        Cancel();
        return true;
    }
    Row* row = CurrentRow();
    if (!row) {
        if (error)
            *error = tr("Es gibt keinen Datensatz zum Löschen.");
        return false;
    }
    for (const RowSet* cursor : shared_->cursors) {
        if (cursor != this && cursor->state_ == State::Edit && cursor->current_ == row) {
            if (error)
                *error = tr("Der Datensatz wird gerade in einem anderen Fenster bearbeitet und kann nicht "
                            "gelöscht werden.");
            return false;
        }
    }
    buffer_.clear();
    SetState(State::Browse);
    auto& rows = shared_->rows;
    const auto it = std::find_if(rows.begin(), rows.end(), [row](const auto& r) { return r.get() == row; });
    RowPtr removed = std::move(*it);
    rows.erase(it);
    if (removed->status == Row::Inserted) {
        --shared_->changes; // never written: it simply goes
    } else {
        if (removed->status == Row::Unchanged)
            ++shared_->changes;
        removed->status = Row::Deleted;
        removed->changeOrder = ++shared_->changeOrder;
        shared_->deleted.push_back(std::move(removed));
    }
    current_ = nullptr; // the next row moves up into its position
    RowsChanged();
    return true;
}

int RowSet::ChangeCount() const {
    return shared_->changes;
}

std::vector<Row*> RowSet::ChangedRows() const {
    std::vector<Row*> changed;
    for (const auto& row : shared_->rows)
        if (row->status != Row::Unchanged)
            changed.push_back(row.get());
    for (const auto& row : shared_->deleted)
        changed.push_back(row.get());
    std::sort(changed.begin(), changed.end(), [](Row* a, Row* b) { return a->changeOrder < b->changeOrder; });
    return changed;
}

void RowSet::MergeChange(Row* row) {
    if (row->status == Row::Unchanged)
        return;
    --shared_->changes;
    if (row->status == Row::Deleted) {
        auto& deleted = shared_->deleted;
        deleted.erase(std::remove_if(deleted.begin(), deleted.end(), [row](const auto& r) { return r.get() == row; }),
                      deleted.end());
        return;
    }
    row->status = Row::Unchanged;
    row->original.reset();
}

void RowSet::MergeChangeInTransaction(Row* row) {
    if (row->status == Row::Unchanged)
        return;
    PendingMerge merge{row, nullptr, row->status, std::move(row->original), row->changeOrder};
    if (row->status == Row::Deleted) {
        auto& deleted = shared_->deleted;
        const auto it = std::find_if(deleted.begin(), deleted.end(), [row](const auto& r) { return r.get() == row; });
        merge.deleted = std::move(*it);
        deleted.erase(it);
    } else {
        row->status = Row::Unchanged;
    }
    --shared_->changes;
    shared_->pending.push_back(std::move(merge));
}

std::weak_ptr<void> RowSet::TransactionToken() const {
    return std::static_pointer_cast<void>(shared_);
}

void RowSet::EndTransaction(const std::weak_ptr<void>& token, bool committed) {
    const auto shared = std::static_pointer_cast<Shared>(token.lock());
    if (!shared || shared->pending.empty() || shared->cursors.empty())
        return;
    RowSet* cursor = shared->cursors.front();
    if (committed)
        shared->pending.clear();
    else
        cursor->RollbackMerges();
    // Receivers may run statements, which the engine forbids inside its hooks.
    QMetaObject::invokeMethod(
        cursor, [cursor] { cursor->RowsChanged(); }, Qt::QueuedConnection);
}

// Newest first, so that a row written twice ends with the values it had before the transaction.
void RowSet::RollbackMerges() {
    auto& pending = shared_->pending;
    auto& deleted = shared_->deleted;
    auto findDeleted = [&deleted](Row* row) {
        return std::find_if(deleted.begin(), deleted.end(), [row](const auto& r) { return r.get() == row; });
    };
    for (auto merge = pending.rbegin(); merge != pending.rend(); ++merge) {
        Row* row = merge->row;
        if (merge->status == Row::Deleted) {
            row->status = Row::Deleted;
            row->original = std::move(merge->original);
            row->changeOrder = merge->changeOrder;
            deleted.push_back(std::move(merge->deleted));
            ++shared_->changes;
        } else if (row->status == Row::Unchanged) {
            row->status = merge->status;
            row->original = std::move(merge->original);
            row->changeOrder = merge->changeOrder;
            ++shared_->changes;
        } else if (merge->status == Row::Modified) {
            // Changed again since: located by the values the database holds again.
            row->original = std::move(merge->original);
        } else if (row->status == Row::Deleted) {
            // Inserted, then deleted: it never reaches the database.
            deleted.erase(findDeleted(row));
            --shared_->changes;
        } else {
            row->status = Row::Inserted;
            row->original.reset();
        }
    }
    pending.clear();
    ++shared_->generation;
    ++shared_->contentVersion;
}

void RowSet::SetStoredValues(Row* row, const std::vector<QVariant>& values) {
    row->values.Assign(values);
    ++shared_->contentVersion;
}

void RowSet::CancelUpdates() {
    auto& rows = shared_->rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r->status == Row::Inserted; }),
               rows.end());
    for (auto& row : rows) {
        if (row->status == Row::Modified) {
            row->values.Assign(*row->original);
            row->original.reset();
            row->status = Row::Unchanged;
        }
    }
    for (auto& row : shared_->deleted) {
        if (row->original) {
            row->values.Assign(*row->original);
            row->original.reset();
        }
        row->status = Row::Unchanged;
        rows.push_back(std::move(row));
    }
    shared_->deleted.clear();
    shared_->changes = 0;
    for (RowSet* cursor : shared_->cursors)
        cursor->Cancel();
    RowsChanged();
}

void RowSet::RevertRow(Row* row) {
    auto& rows = shared_->rows;
    switch (row->status) {
    case Row::Unchanged:
        return;
    case Row::Inserted:
        rows.erase(std::remove_if(rows.begin(), rows.end(), [row](const auto& r) { return r.get() == row; }),
                   rows.end());
        break;
    case Row::Modified:
        row->values.Assign(*row->original);
        row->original.reset();
        row->status = Row::Unchanged;
        break;
    case Row::Deleted: {
        auto& deleted = shared_->deleted;
        const auto it = std::find_if(deleted.begin(), deleted.end(), [row](const auto& r) { return r.get() == row; });
        if (row->original) {
            row->values.Assign(*row->original);
            row->original.reset();
        }
        row->status = Row::Unchanged;
        rows.push_back(std::move(*it));
        deleted.erase(it);
        break;
    }
    }
    --shared_->changes;
    RowsChanged();
}

void RowSet::AddIndex(const QString& name, int field, bool descending, bool caseInsensitive) {
    shared_->indexes.insert(name, IndexDef{field, descending, caseInsensitive});
}

bool RowSet::HasIndex(const QString& name) const {
    return shared_->indexes.contains(name);
}

void RowSet::SetIndexName(const QString& name) {
    if (indexName_ == name)
        return;
    indexName_ = name;
    viewValid_ = false;
    EnsureView();
    emit RowsReset();
    emit DataChanged(-1);
}

void RowSet::SetFilter(Filter filter) {
    filter_ = std::move(filter);
    viewValid_ = false;
    EnsureView();
    emit RowsReset();
    emit DataChanged(-1);
}
