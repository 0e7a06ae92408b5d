/*
 * Runs a modal dialog that brings the records of a text file into an import target such as the
 * customer list. OpenFile reads the file into records_, which the table shows through
 * ImportLinesModel and ShowRecord splits into values. Values pair with the entries of the column
 * list by position alone, so moving, deleting or blanking an entry changes where values go.
 * StartImport hands the records and Columns() to CustomerImporter::Import, locks the controls
 * while events are still processed, and on failure selects the line and column that stopped it.
 */
#include "customers/views/TFormImporter.h"

#include "core/IPrompt.h"
#include "customers/CustomerImporter.h"
#include "customers/TCustomers.h"
#include "gui/TIcons.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString ProposedMapping = QStringLiteral("ImportCustomerFields.txt");

// The column list: an entry dragged onto another entry takes that entry's place; a drop beside
// the entries does nothing. Nothing leaves or enters the list by dragging.
class FieldList : public QListWidget {
public:
    explicit FieldList(QWidget* parent)
        : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(false);
        setDragDropMode(QAbstractItemView::DragDrop);
        // A copy as far as the drag knows: the view must not remove the dragged entry itself.
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    // A drag that has no source widget passes too if it carries the view's own item format and an
    // entry is current. That is enough because dropEvent moves the current entry and never reads
    // the mime data.
    bool Ours(const QDropEvent* event) const {
        return event->source() == this ||
               (!event->source() && event->mimeData()->hasFormat(mimeTypes().value(0)) && currentItem());
    }
    bool Accepts(const QDropEvent* event) const { return Ours(event) && itemAt(event->position().toPoint()); }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Accepted even beside the entries: a widget that ignores the enter event gets no move
        // events, and so could not accept once the pointer reaches an entry.
        if (Ours(event))
            event->accept();
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (Accepts(event)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    void dropEvent(QDropEvent* event) override {
        if (!Accepts(event)) {
            event->ignore();
            return;
        }
        const int from = currentRow();
        // Both rows are taken before the list changes, since takeItem shifts the entries behind
        // it. With A B C D, dragging A (0) onto C (2) leaves B C D and inserts at 2, giving B C A
        // D; dragging D (3) onto B (1) gives A D B C. Either way the entry ends at the row the
        // target had.
        const int to = row(itemAt(event->position().toPoint()));
        if (from != to) {
            QListWidgetItem* moved = takeItem(from);
            insertItem(to, moved);
            setCurrentItem(moved);
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
};

// An entry of the column list; an empty one is shown greyed so that its place stays visible.
void SetEntry(QListWidgetItem* item, const QString& column) {
    // The column name lives in UserRole and the text is for display only. Columns() reads the
    // role, so an empty entry comes back as an empty string and not as the translated "(leer)".
    item->setData(Qt::UserRole, column);
    item->setText(column.isEmpty() ? TFormImporter::tr("(leer)") : column);
    item->setForeground(column.isEmpty() ? QPalette().brush(QPalette::Disabled, QPalette::Text)
                                         : QPalette().brush(QPalette::Text));
}
} // namespace

// The records of the file with the line each starts on; a model, so that files of a hundred
// thousand lines open at once.
class ImportLinesModel : public QAbstractTableModel {
public:
    ImportLinesModel(const std::vector<CsvReader::Record>& records, QObject* parent)
        : QAbstractTableModel(parent)
        , records_(records) {}

    void Reset() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const CsvReader::Record& record = records_[index.row()];
        if (index.column() == 0)
            return record.line;
        QString text = record.fields.join(QStringLiteral(" | "));
        // A line break inside a value becomes an arrow sign, so that the record keeps to its
        // single row of fixed height.
        text.replace(QLatin1Char('\n'), QChar(0x21B5));
        return text;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? TFormImporter::tr("Zeile") : TFormImporter::tr("Inhalt");
    }

private:
    // A reference to the dialog's own vector, not a copy: whoever replaces its content must call
    // Reset() before the view asks for rows again.
    const std::vector<CsvReader::Record>& records_;
};

TFormImporter::TFormImporter(TCustomers& list, QWidget* parent)
    : TFormImporter(CustomerImporter::CustomerTarget(list), parent) {}

TFormImporter::TFormImporter(ImportTarget target, QWidget* parent)
    : QDialog(parent)
    , target_(std::move(target)) {
    setObjectName(QStringLiteral("FormImporter"));
    setModal(true);
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actionOpenFile_ = bar->addAction(TIcons::GetInstance().ActiveImages(422), QString());
    actionOpenFile_->setObjectName(QStringLiteral("ActionOpenFile"));
    actionOpenFile_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    layout->addWidget(bar);

    auto* grid = new QGridLayout;
    fileLabel_ = new QLabel(this);
    recordLabel_ = new QLabel(this);
    fieldsLabel_ = new QLabel(this);
    linesModel_ = new ImportLinesModel(records_, this);
    fileList_ = new QTableView(this);
    fileList_->setObjectName(QStringLiteral("FileList"));
    fileList_->setModel(linesModel_);
    fileList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileList_->verticalHeader()->hide();
    fileList_->verticalHeader()->setDefaultSectionSize(fileList_->fontMetrics().height() + 4);
    fileList_->horizontalHeader()->setStretchLastSection(true);
    fileList_->setWordWrap(false);
    recordValues_ = new QListWidget(this);
    recordValues_->setObjectName(QStringLiteral("RecordValues"));
    fields_ = new FieldList(this);
    fields_->setObjectName(QStringLiteral("FieldList"));
    // Values and columns side by side, so that value n stands beside entry n.
    grid->addWidget(fileLabel_, 0, 0);
    grid->addWidget(recordLabel_, 0, 1);
    grid->addWidget(fieldsLabel_, 0, 2);
    grid->addWidget(fileList_, 1, 0);
    grid->addWidget(recordValues_, 1, 1);
    grid->addWidget(fields_, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid, 1);

    auto* bottom = new QHBoxLayout;
    skipFirstLine_ = new QCheckBox(this);
    skipFirstLine_->setObjectName(QStringLiteral("CheckBoxIgnoreFirstRow"));
    skipFirstLine_->setChecked(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setValue(0);
    importButton_ = new QPushButton(this);
    importButton_->setObjectName(QStringLiteral("ActionImport"));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could start the
    // import from another control.
    importButton_->setAutoDefault(false);
    bottom->addWidget(skipFirstLine_);
    bottom->addWidget(progress_, 1);
    bottom->addWidget(importButton_);
    layout->addLayout(bottom);
    resultLabel_ = new QLabel(this);
    resultLabel_->setObjectName(QStringLiteral("LabelResult"));
    resultLabel_->setWordWrap(true);
    resultLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(resultLabel_);

    // Makes an action that belongs to the dialog but is attached to the column list. With the
    // widget context its key works only while that list has the focus, so Space still ticks the
    // check box and Delete elsewhere removes no entry.
    const auto entryAction = [this](const char* name, const QKeySequence& key) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        fields_->addAction(action);
        return action;
    };
    actionDelete_ = entryAction("ActionDelete", QKeySequence(Qt::Key_Delete));
    actionErase_ = entryAction("ActionErase", QKeySequence(Qt::Key_Space));
    actionRefreshDataSet_ = entryAction("ActionRefreshDataSet", QKeySequence(Qt::Key_F5));
    actionLoadSettings_ = entryAction("ActionLoadSettings", {});
    actionSaveSettings_ = entryAction("ActionSaveSettings", {});
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenuFields"));
    popup->addActions({actionDelete_, actionErase_});
    popup->addSeparator();
    popup->addActions({actionRefreshDataSet_, actionLoadSettings_, actionSaveSettings_});
    fields_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fields_, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& at) {
        UpdateEntryActions();
        // A scroll area reports the position in viewport coordinates, so it must be mapped from
        // the viewport; mapping from the list itself would be off by its frame.
        popup->popup(fields_->viewport()->mapToGlobal(at));
    });

    connect(actionOpenFile_, &QAction::triggered, this, &TFormImporter::ChooseFile);
    connect(actionDelete_, &QAction::triggered, this, &TFormImporter::DeleteEntry);
    connect(actionErase_, &QAction::triggered, this, &TFormImporter::EraseEntry);
    connect(actionRefreshDataSet_, &QAction::triggered, this, &TFormImporter::RereadFields);
    connect(actionLoadSettings_, &QAction::triggered, this, &TFormImporter::LoadSettings);
    connect(actionSaveSettings_, &QAction::triggered, this, &TFormImporter::SaveSettings);
    connect(importButton_, &QPushButton::clicked, this, &TFormImporter::StartImport);
    connect(fields_, &QListWidget::itemSelectionChanged, this, &TFormImporter::UpdateEntryActions);
    // The selection model exists only since setModel above, and a later setModel would bring a new
    // one without this connection. Arrow keys and clicks both change the current row, so both fill
    // the value list.
    connect(fileList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowRecord(current.row()); });

    Retranslate();
    RereadFields();
}

TFormImporter::~TFormImporter() = default;

bool TFormImporter::OpenFile(const QString& path) {
    // Reading a large file takes a moment: the bar says the window is busy meanwhile.
    progress_->setRange(0, 0);
    // Lets the bar repaint but holds clicks and keys back, so no second open or import can begin
    // while this one is about to read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Read into a local vector first: if reading fails, records_ and the table keep the file that
    // was loaded before.
    std::vector<CsvReader::Record> records;
    QString error;
    const bool read = CustomerImporter::ReadFile(path, &records, &error);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    if (!read) {
        ShowResult(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), error), true);
        Prompt().Error(QStringLiteral("%1: %2").arg(path, error));
        return false;
    }
    records_ = std::move(records);
    linesModel_->Reset();
    fileList_->resizeColumnToContents(0);
    // A model reset clears the current row without a currentRowChanged signal, so the values of
    // the old record must be removed here.
    recordValues_->clear();
    ShowResult(tr("%1: %2 Datensätze gelesen.").arg(QFileInfo(path).fileName()).arg(records_.size()), false);
    return true;
}

QStringList TFormImporter::Columns() const {
    QStringList columns;
    for (int i = 0; i < fields_->count(); ++i)
        columns << fields_->item(i)->data(Qt::UserRole).toString();
    return columns;
}

void TFormImporter::SetColumns(const QStringList& columns) {
    // Replaces the whole arrangement. An entry created with the list as its parent appends itself
    // and belongs to the list, so the order of the names becomes the order of the entries.
    fields_->clear();
    for (const QString& column : columns)
        SetEntry(new QListWidgetItem(fields_), column);
    UpdateEntryActions();
}

// The Escape key and the window's close button both end here. When the window is still visible
// after reject(), QDialog ignores the close event, so returning without the base call keeps it
// open.
void TFormImporter::reject() {
    // The import runs to its end; closing meanwhile would leave it without its window.
    if (!busy_)
        QDialog::reject();
}

void TFormImporter::ChooseFile() {
    const QString path = Prompt().OpenFileName(tr("Datei öffnen"), QString(), QString());
    if (!path.isEmpty())
        OpenFile(path);
}

void TFormImporter::ShowRecord(int row) {
    if (row < 0 || row >= static_cast<int>(records_.size()))
        return;
    recordValues_->clear();
    recordValues_->addItems(records_[row].fields);
}

// Later entries move up, so their values change: with A B C, deleting B pairs C with the second
// value instead of the third.
void TFormImporter::DeleteEntry() {
    delete fields_->currentItem();
    UpdateEntryActions();
}

// Keeps the place, unlike DeleteEntry: with A B C, blanking B leaves C paired with the third
// value.
void TFormImporter::EraseEntry() {
    if (QListWidgetItem* item = fields_->currentItem())
        SetEntry(item, QString());
}

// Also fills the list when the dialog is built. Called later, it discards the user's arrangement
// without asking.
void TFormImporter::RereadFields() {
    SetColumns(CustomerImporter::DataColumns(target_.list->ClientDataSet()));
}

void TFormImporter::LoadSettings() {
    const QString path =
        Prompt().OpenFileName(tr("Einstellungen laden"), ProposedMapping, tr("Text-Dateien (*.txt);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    QStringList columns;
    QString error;
    // Loaded into a local list, so a failed load leaves the current arrangement as it was.
    if (!CustomerImporter::LoadMapping(path, &columns, &error)) {
        Prompt().Error(QStringLiteral("%1: %2").arg(path, error));
        return;
    }
    SetColumns(columns);
}

void TFormImporter::SaveSettings() {
    const QString path = Prompt().SaveFileName(tr("Einstellungen speichern"), ProposedMapping,
                                               tr("Text-Dateien (*.txt);;Alle Dateien (*)"));
    QString error;
    if (!path.isEmpty() && !CustomerImporter::SaveMapping(path, Columns(), &error))
        Prompt().Error(QStringLiteral("%1: %2").arg(path, error));
}

// The progress callback processes events, user input included, so the window stays alive during
// the import. That is why busy_ must block closing, and the controls must be off, before Import
// starts: another click could otherwise start a second import or change what this one uses.
void TFormImporter::StartImport() {
    busy_ = true;
    const QList<QWidget*> controls{fileList_, recordValues_, fields_, skipFirstLine_, importButton_};
    for (QWidget* control : controls)
        control->setEnabled(false);
    actionOpenFile_->setEnabled(false);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    ShowResult(QString(), false);
    const CustomerImporter::Result result = CustomerImporter::Import(
        target_, records_, Columns(), skipFirstLine_->isChecked(), [this](int done, int total) {
            progress_->setRange(0, total);
            progress_->setValue(done);
            QCoreApplication::processEvents();
        });
    for (QWidget* control : controls)
        control->setEnabled(true);
    actionOpenFile_->setEnabled(true);
    busy_ = false;
    ShowResult(result.Text(), !result.Ok());
    if (result.Ok())
        return;
    progress_->setValue(0); // nothing came in
    // Shows what stopped the import: the line with its values, and the column.
    for (int row = 0; row < static_cast<int>(records_.size()); ++row)
        if (records_[row].line == result.line)
            fileList_->selectRow(row);
    // Selecting the line above has already filled the value list through currentRowChanged; the
    // column list is handled apart.
    const QStringList columns = Columns();
    const int entry = columns.indexOf(result.column);
    if (entry >= 0)
        fields_->setCurrentRow(entry);
}

void TFormImporter::UpdateEntryActions() {
    // An entry can be current without being selected, for example after a click into empty space;
    // the actions must not touch an entry that is not marked.
    const bool selected = fields_->currentItem() && fields_->currentItem()->isSelected();
    actionDelete_->setEnabled(selected);
    actionErase_->setEnabled(selected);
}

void TFormImporter::ShowResult(const QString& text, bool failed) {
    resultLabel_->setText(text);
    resultLabel_->setStyleSheet(failed ? QStringLiteral("color: #b00020; font-weight: bold;") : QString());
}

void TFormImporter::Retranslate() {
    setWindowTitle(tr("Importassistent"));
    actionOpenFile_->setText(tr("&Öffnen"));
    actionDelete_->setText(tr("&Löschen"));
    actionErase_->setText(tr("Leeren"));
    actionRefreshDataSet_->setText(tr("&Felder neu einlesen"));
    actionLoadSettings_->setText(tr("Einstellungen Laden"));
    actionSaveSettings_->setText(tr("Einstellungen speichern"));
    fileLabel_->setText(tr("Datei"));
    recordLabel_->setText(tr("Markierter Eintrag"));
    fieldsLabel_->setText(tr("Felder in der Datenbanktabelle"));
    skipFirstLine_->setText(tr("Erste Zeile auslassen"));
    importButton_->setText(tr("Import Starten"));
    // Rewrites the entries from their stored names, so that "(leer)" changes language too while
    // the names stay. The table's headings need no step here, as headerData translates whenever it
    // is asked.
    for (int i = 0; i < fields_->count(); ++i)
        SetEntry(fields_->item(i), fields_->item(i)->data(Qt::UserRole).toString());
}

void TFormImporter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}
