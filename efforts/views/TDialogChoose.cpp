/*
 * Lets the user pick one entry from a filterable list and returns its identifier, or an empty
 * string when nothing was chosen. The article and template variants load their rows, turn them
 * into pairs of identifier and text and pass these to Choose. Choose runs the modal dialog unless
 * a chooser has been set for the process, which then answers in its place.
 */
#include "efforts/views/TDialogChoose.h"

#include "database/Columns.h"
#include "efforts/TArticles.h"
#include "efforts/TEfforttemplates.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Empty until SetChooser is called; Choose takes an empty chooser as the sign to show the dialog.
TDialogChoose::Chooser& CurrentChooser() {
    static TDialogChoose::Chooser chooser;
    return chooser;
}

// Every row of a list as identifier and text.
QList<std::pair<QString, QString>> Entries(const RowSet& rows, const QString& idField,
                                           const std::function<QString(const RowRef&)>& text) {
    QList<std::pair<QString, QString>> entries;
    const int id = rows.FieldIndex(idField);
    // Rows marked deleted but not yet written are still in the row set and must not be offered.
    rows.ForEachRow([&](const Row& row) {
        if (row.status != Row::Deleted)
            entries.append({rows.ValueOf(row, id).toString(), text(rows.Ref(row))});
    });
    return entries;
}
} // namespace

TDialogChoose::TDialogChoose(const QString& title, const QList<std::pair<QString, QString>>& entries, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialogChoose"));
    setWindowTitle(title);
    resize(420, 380);
    auto* layout = new QVBoxLayout(this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("EditFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(tr("Filtern"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListEntries"));
    for (const auto& [id, text] : entries) {
        // Constructing the item with the list as parent also adds it, and the list then owns it.
        // The identifier travels in the user role, so two entries may share the same text.
        auto* item = new QListWidgetItem(text, list_);
        item->setData(Qt::UserRole, id);
    }
    // Preselects the first entry, so OK works at once. With no entries there is no current item
    // and ChosenId() returns an empty string.
    list_->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(filter_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Blanks around the typed text are ignored, and an empty filter shows every entry again. Each
    // change moves the selection to the first visible entry: with "Anfahrt", "Beratung" and
    // "Arbeit", typing "be" hides the first and selects "Beratung". When nothing matches, the
    // selection is cleared.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        QListWidgetItem* first = nullptr;
        for (int i = 0; i < list_->count(); ++i) {
            QListWidgetItem* item = list_->item(i);
            item->setHidden(!item->text().contains(text.trimmed(), Qt::CaseInsensitive));
            if (!item->isHidden() && !first)
                first = item;
        }
        list_->setCurrentItem(first);
    });
    filter_->setFocus();
}

QString TDialogChoose::ChosenId() const {
    QListWidgetItem* item = list_->currentItem();
    // OK without a visible current entry gives the same empty string as Cancel, so callers need to
    // handle only one case.
    return item && !item->isHidden() ? item->data(Qt::UserRole).toString() : QString();
}

void TDialogChoose::SetChooser(Chooser chooser) {
    // Replaces the chooser for the whole process; setting an empty one brings the dialog back.
    CurrentChooser() = std::move(chooser);
}

QString TDialogChoose::Choose(const QString& title, const QList<std::pair<QString, QString>>& entries,
                              QWidget* parent) {
    if (CurrentChooser())
        return CurrentChooser()(title, entries, parent);
    TDialogChoose dialog(title, entries, parent);
    // The identifier is read while the dialog still exists, since its items are destroyed with it
    // on return.
    return dialog.exec() == QDialog::Accepted ? dialog.ChosenId() : QString();
}

QString TDialogChoose::ChooseArticle(QWidget* parent) {
    // A list of its own, read afresh for each call and gone afterwards; Entries copies what the
    // dialog needs into strings.
    TArticles articles(nullptr, true);
    articles.OpenData(); // the active ones
    return Choose(tr("Artikel wählen"),
                  Entries(articles.ClientDataSet(), DATA_ARTICLE::ARTICLE_ID,
                          [](const RowRef& row) {
                              return QStringLiteral("%1 – %2").arg(row.AsString(DATA_ARTICLE::ARTICLE_CODE),
                                                                   row.AsString(DATA_ARTICLE::ARTICLE_ACRONYM));
                          }),
                  parent);
}

QString TDialogChoose::ChooseTemplate(QWidget* parent) {
    TEfforttemplates& templates = TEfforttemplates::GetInstance();
    // The shared list may have been created before the database was connected and still be closed,
    // so it is opened here.
    templates.OpenData();
    return Choose(tr("Leistungsvorlage wählen"),
                  Entries(templates.ClientDataSet(), DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ID,
                          [](const RowRef& row) { return row.AsString(DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ACRONYM); }),
                  parent);
}
