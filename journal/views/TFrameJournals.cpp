#include "journal/views/TFrameJournals.h"

#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "journal/TJournal.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
const QColor SelectedRow(239, 239, 239);

// A colour stored as 0x00BBGGRR.
QColor StoredColor(qint64 value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}
} // namespace

TFrameJournals::TFrameJournals(QWidget* parent, const QString& invoiceId, const QString& customerId)
    : TFrameTemplateStandardList(parent, 18, 20)
    , journal_(new TJournal(this, invoiceId, customerId)) {
    setObjectName(QStringLiteral("FrameJournals"));
    ShowModule(journal_, {
                             {SYSTEM_JOURNALGROUP::JOURNALGROUP_ICON, QString(), 22},
                             {SYSTEM_JOURNALTYPE::JOURNALTYPE_ICON, QString(), 22},
                             {SYSTEM_JOURNALTYPE::JOURNALTYPE_COLOR, QString(), 22},
                             {DATA_JOURNAL::JOURNAL_DATE, tr("Datum"), 100},
                             {SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT, tr("Ereignis"), 200},
                             {DATA_JOURNAL::JOURNAL_NOTE, tr("Notiz"), 200},
                             {QStringLiteral("CUSTOMER_OUTLINE"), tr("Kunde"), 120},
                             {QStringLiteral("INVOICE_OUTLINE"), tr("Rechnung"), 100},
                             {USER_AUTHENTICATION::AUTHENTICATION_ACRONYM, tr("Benutzer"), 200},
                         });
    RowSet& rows = journal_->ClientDataSet();
    groupIconField_ = rows.FieldIndex(SYSTEM_JOURNALGROUP::JOURNALGROUP_ICON);
    kindIconField_ = rows.FieldIndex(SYSTEM_JOURNALTYPE::JOURNALTYPE_ICON);
    colorField_ = rows.FieldIndex(SYSTEM_JOURNALTYPE::JOURNALTYPE_COLOR);
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Entries are written by the program only: nothing to add, edit or delete.
    for (QToolButton* button : {ToolButtonAdd(), ToolButtonEdit(), ToolButtonDelete()})
        SetToolButtonVisible(button, false);
    journal_->ActionRefresh()->setProperty("tag", 1);
    AddModuleActions(PopupMenuGrid(), nullptr);
    // Its shortcut (F5) works while the list has the focus, not across the main window.
    journal_->ActionRefresh()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(journal_->ActionRefresh());

    if (!customerId.isEmpty())
        HideColumn(QStringLiteral("CUSTOMER_OUTLINE"));
    if (!invoiceId.isEmpty())
        HideColumn(QStringLiteral("INVOICE_OUTLINE"));
    Retranslate();
}

QList<QAction*> TFrameJournals::ModuleActions() {
    return {journal_->ActionRefresh()};
}

void TFrameJournals::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Journal").toHtmlEscaped()));
    SetColumnTitles({QString(), QString(), QString(), tr("Datum"), tr("Ereignis"), tr("Notiz"), tr("Kunde"),
                     tr("Rechnung"), tr("Benutzer")});
}

void TFrameJournals::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

void TFrameJournals::DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (journal_->IsEmpty())
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = selected ? SelectedRow : QColor(Qt::white);
    painter->fillRect(option.rect, background);
    const int field = Grid()->FieldOfColumn(index.column());
    const QVariant value = journal_->ClientDataSet().ValueAt(index.row(), field);
    if (field == groupIconField_ || field == kindIconField_) {
        painter->setBrush(background);
        painter->setPen(Qt::NoPen);
        DrawIconCell(painter, option.rect, value.toInt());
        return;
    }
    if (field == colorField_) {
        if (!value.isNull() && value.isValid())
            painter->fillRect(option.rect.adjusted(2, 2, -2, -2), StoredColor(value.toLongLong()));
        return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, Qt::black);
    plain.palette.setColor(QPalette::Base, background);
    Grid()->DefaultDrawCell(painter, plain, index);
}
