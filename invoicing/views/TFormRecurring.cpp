#include "invoicing/views/TFormRecurring.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/TInvoices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

namespace {
enum Column { Name, Customer, Interval, Start, End, Next, Made, Conclude, Active, ColumnCount };

// The lists open now, so that a plan made elsewhere shows in them.
QList<TFormRecurring*>& OpenLists() {
    static QList<TFormRecurring*> lists;
    return lists;
}

// While a run makes its invoices the lists wait for its end instead of reading after each one.
bool running = false;

// At most this many invoices or refusals are named one by one; a long run says how many more.
constexpr int NamedAtMost = 15;

QString Day(const QDate& day) {
    return day.toString(TFormRecurring::tr("dd.MM.yyyy"));
}

void AddNamed(QStringList* lines, const QStringList& named) {
    for (qsizetype i = 0; i < named.size() && i < NamedAtMost; ++i)
        *lines << QStringLiteral("• ") + named[i];
    if (named.size() > NamedAtMost)
        *lines << TFormRecurring::tr("… und %1 weitere").arg(named.size() - NamedAtMost);
}

// What a run made and refused, for the user; *trouble when something was refused or not concluded.
QString Summary(const std::vector<Recurring::Made>& made, const QStringList& errors, bool* trouble) {
    QStringList lines;
    const auto n = qsizetype(made.size());
    lines << (n == 0   ? TFormRecurring::tr("Es wurde keine Rechnung erstellt.")
              : n == 1 ? TFormRecurring::tr("Eine Rechnung wurde erstellt.")
                       : TFormRecurring::tr("%1 Rechnungen wurden erstellt.").arg(n));
    QStringList named;
    *trouble = !errors.isEmpty();
    for (const Recurring::Made& one : made) {
        const QString what = QStringLiteral("%1, %2 - %3").arg(one.planName, Day(one.from), Day(one.to));
        if (!one.number.isEmpty())
            named << TFormRecurring::tr("%1: abgeschlossen als %2").arg(what, one.number);
        else if (!one.problem.isEmpty())
            named << QStringLiteral("%1: %2").arg(what, one.problem);
        else
            named << TFormRecurring::tr("%1: Entwurf").arg(what);
        *trouble = *trouble || !one.problem.isEmpty();
    }
    AddNamed(&lines, named);
    if (!errors.isEmpty()) {
        lines << QString() << TFormRecurring::tr("Nicht erstellt:");
        AddNamed(&lines, errors);
    }
    return lines.join(QLatin1Char('\n'));
}
} // namespace

TFormRecurring::TFormRecurring(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormRecurring"));
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("GridRecurring"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(false);
    ContentLayout()->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    due_ = new QLabel(this);
    due_->setObjectName(QStringLiteral("LabelDue"));
    buttons->addWidget(due_);
    buttons->addStretch(1);
    run_ = new QPushButton(this);
    run_->setObjectName(QStringLiteral("ButtonRun"));
    buttons->addWidget(run_);
    active_ = new QPushButton(this);
    active_->setObjectName(QStringLiteral("ButtonActive"));
    buttons->addWidget(active_);
    delete_ = new QPushButton(this);
    delete_->setObjectName(QStringLiteral("ButtonDelete"));
    buttons->addWidget(delete_);
    ContentLayout()->addLayout(buttons);

    connect(run_, &QPushButton::clicked, this, [this] { MakeDue(this); });
    connect(active_, &QPushButton::clicked, this, &TFormRecurring::ToggleActive);
    connect(delete_, &QPushButton::clicked, this, &TFormRecurring::DeleteCurrent);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &TFormRecurring::UpdateButtons);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenInvoice(row); });
    GetRegistry<InvoiceSavedObserver>().Add(this);
    OpenLists() << this;
    Retranslate();
    Reload();
}

TFormRecurring::~TFormRecurring() {
    OpenLists().removeAll(this);
    GetRegistry<InvoiceSavedObserver>().Remove(this);
}

void TFormRecurring::Saved(TInvoice*) {
    if (!running)
        Reload();
}

void TFormRecurring::ReloadOpen() {
    for (TFormRecurring* list : OpenLists())
        list->Reload();
}

void TFormRecurring::Reload() {
    const QString chosen = Current() ? Current()->id : QString();
    plans_ = TDatabase::GetInstance().IsConnected() ? Recurring::List() : std::vector<Recurring::Plan>();
    const QDate today = Now().date();
    const QSignalBlocker block(table_);
    table_->setRowCount(int(plans_.size()));
    for (int row = 0; row < int(plans_.size()); ++row) {
        const Recurring::Plan& plan = plans_[std::size_t(row)];
        const QString yes = tr("ja"), no = tr("nein");
        const QStringList cells{plan.name,
                                plan.customerName,
                                Recurring::IntervalCaption(plan.interval),
                                Day(plan.start),
                                Day(plan.end),
                                plan.next.isValid() ? Day(plan.next) : tr("beendet"),
                                QString::number(plan.made),
                                plan.conclude ? yes : no,
                                plan.active ? yes : no};
        const bool due = plan.active && plan.next.isValid() && plan.next <= today;
        for (int column = 0; column < ColumnCount; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column == Made)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!plan.active)
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            if (due) {
                cell->setBackground(QColor(0xFF, 0xF0, 0xC2));
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setToolTip(tr("Eine Rechnung dieses Plans ist fällig."));
            }
            table_->setItem(row, column, cell);
        }
        if (plan.id == chosen)
            table_->selectRow(row);
    }
    table_->resizeColumnsToContents();
    const int dueCount = plans_.empty() ? 0 : Recurring::DueCount(today);
    due_->setText(dueCount == 0   ? tr("Keine Rechnungen fällig.")
                  : dueCount == 1 ? tr("Eine Rechnung ist fällig.")
                                  : tr("%1 Rechnungen sind fällig.").arg(dueCount));
    run_->setEnabled(dueCount > 0);
    UpdateButtons();
}

const Recurring::Plan* TFormRecurring::Current() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    const int row = ranges.isEmpty() ? -1 : ranges.first().topRow();
    return row >= 0 && row < int(plans_.size()) ? &plans_[std::size_t(row)] : nullptr;
}

void TFormRecurring::UpdateButtons() {
    const Recurring::Plan* plan = Current();
    active_->setEnabled(plan);
    delete_->setEnabled(plan);
    active_->setText(plan && !plan->active ? tr("Aktivieren") : tr("Deaktivieren"));
}

void TFormRecurring::ToggleActive() {
    const Recurring::Plan* plan = Current();
    if (!plan)
        return;
    QString error;
    if (!Recurring::SetActive(plan->id, !plan->active, &error))
        Prompt().Error(error);
    ReloadOpen();
}

void TFormRecurring::DeleteCurrent() {
    const Recurring::Plan* plan = Current();
    if (!plan)
        return;
    const QString question =
        plan->made == 0
            ? tr("Möchten Sie den Plan „%1“ wirklich löschen?").arg(plan->name)
            : tr("Möchten Sie den Plan „%1“ wirklich löschen? Die %2 Rechnungen, die er erstellt hat, bleiben "
                 "erhalten.")
                  .arg(plan->name)
                  .arg(plan->made);
    if (Prompt().Ask(question) != IPrompt::Answer::Yes)
        return;
    QString error;
    if (!Recurring::Remove(plan->id, &error))
        Prompt().Error(error);
    ReloadOpen();
}

void TFormRecurring::OpenInvoice(int row) {
    if (row < 0 || row >= int(plans_.size()) || !TInvoices::WindowHooks().show)
        return;
    const Recurring::Plan& plan = plans_[std::size_t(row)];
    // The newest invoice the plan made, else the one it was made from, while it exists.
    const std::vector<QStringList> found = QueryRows(
        TDatabase::GetInstance().Handle(),
        QStringLiteral("SELECT INVOICE_ID, COALESCE(CUSTOMER_ID, '') FROM DATA_INVOICE WHERE INVOICE_ID = "
                       "COALESCE((SELECT INVOICE_ID FROM DATA_RECURRINGRUN WHERE RECURRING_ID = :ID AND INVOICE_ID "
                       "IS NOT NULL ORDER BY RUN_PERIOD_START DESC LIMIT 1), :SOURCE)"),
        {{QStringLiteral("ID"), plan.id}, {QStringLiteral("SOURCE"), plan.sourceInvoiceId}});
    if (found.empty()) {
        Prompt().Information(tr("Der Plan „%1“ hat noch keine Rechnung erstellt, und die Rechnung, aus der er "
                                "angelegt wurde, gibt es nicht mehr.")
                                 .arg(plan.name));
        return;
    }
    TInvoices::WindowHooks().show(found.front().value(0), found.front().value(1));
}

int TFormRecurring::MakeDue(QWidget* owner) {
    const QDate today = Now().date();
    const int due = Recurring::DueCount(today);
    if (due == 0) {
        Prompt().Information(tr("Es sind keine wiederkehrenden Rechnungen fällig."));
        return 0;
    }
    std::unique_ptr<QProgressDialog> progress;
    if (due > 1) {
        progress = std::make_unique<QProgressDialog>(tr("Wiederkehrende Rechnungen werden erstellt …"), QString(), 0,
                                                     due, owner);
        progress->setObjectName(QStringLiteral("ProgressRecurring"));
        progress->setWindowTitle(tr("Wiederkehrende Rechnungen"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
    }
    QStringList errors;
    int step = 0;
    running = true;
    const std::vector<Recurring::Made> made = Recurring::Run(today, &errors, [&](const Recurring::Made&) {
        if (progress)
            progress->setValue(++step);
    });
    running = false;
    progress.reset();
    ReloadOpen();
    bool trouble = false;
    const QString summary = Summary(made, errors, &trouble);
    Prompt().Show(trouble ? IPrompt::Kind::Warning : IPrompt::Kind::Information, summary);
    return int(made.size());
}

void TFormRecurring::CheckAtStart(QWidget* owner) {
    TDatabase& database = TDatabase::GetInstance();
    if (!database.IsConnected())
        return;
    const QString mode = StoredSetting(database.Handle(), QLatin1String(Recurring::AtStartSetting));
    if (mode == QLatin1String("off"))
        return;
    const int due = Recurring::DueCount(Now().date());
    if (due == 0)
        return;
    // Anything but "run" asks, as an unset setting does.
    const QString question = due == 1 ? tr("Es ist eine wiederkehrende Rechnung fällig. Jetzt erstellen?")
                                      : tr("Es sind %1 wiederkehrende Rechnungen fällig. Jetzt erstellen?").arg(due);
    if (mode != QLatin1String("run") && Prompt().Ask(question) != IPrompt::Answer::Yes)
        return;
    MakeDue(owner);
}

void TFormRecurring::Retranslate() {
    setWindowTitle(tr("Wiederkehrende Rechnungen"));
    table_->setHorizontalHeaderLabels({tr("Bezeichnung"), tr("Kunde"), tr("Intervall"), tr("Beginn"), tr("Ende"),
                                       tr("Nächster Termin"), tr("Erstellt"), tr("Abschließen"), tr("Aktiv")});
    run_->setText(tr("Fällige Rechnungen erstellen"));
    run_->setToolTip(tr("Erstellt je aktivem Plan die Rechnungen aller Zeiträume, die bis heute begonnen haben"));
    delete_->setText(tr("Löschen"));
    UpdateButtons();
}

void TFormRecurring::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        Reload();
    }
    TChildFormBase::changeEvent(event);
}
