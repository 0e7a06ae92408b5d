#include "efforts/TEffortstates.h"

#include "core/IPrompt.h"
#include "database/TDatabase.h"

#include <QAction>
#include <QEvent>
#include <array>

namespace {
const QString Id = QStringLiteral("EFFORTSTATE_ID");
const QString Value = QStringLiteral("EFFORTSTATE_VALUE");
const QString Acronym = QStringLiteral("EFFORTSTATE_ACRONYM");
const QString Color = QStringLiteral("EFFORTSTATE_COLOR");
const QString Icon = QStringLiteral("EFFORTSTATE_ICON");

// What a new database holds, by EFFORTSTATE_ID 1 to 5.
constexpr std::array<TEffortstates::Look, 5> Factory{{
    {458, 974828},
    {631, 13106431},
    {377, 978122},
    {375, 9629408},
    {568, 11912899},
}};
} // namespace

std::optional<TEffortstates::Look> TEffortstates::FactoryLook(int stateId) {
    if (stateId < 1 || stateId > static_cast<int>(Factory.size()))
        return std::nullopt;
    return Factory[static_cast<std::size_t>(stateId - 1)];
}

TEffortstates::TEffortstates(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym) {
    setObjectName(QStringLiteral("Effortstates"));
    Provider().SelectSql = QStringLiteral("SELECT * FROM SYSTEM_EFFORTSTATE ORDER BY EFFORTSTATE_ID");
    Provider().UpdateTable = QStringLiteral("SYSTEM_EFFORTSTATE");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    // Identifiers, values and texts come with the program; only the look is the user's.
    rows.AddField(FieldDef::Of(Id, FieldType::Integer).AsKey());
    rows.AddField(FieldDef::Of(Value, FieldType::Integer).AsLookup());
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).AsLookup().WithLabel(tr("Bezeichnung")));
    rows.AddField(FieldDef::Of(Color, FieldType::Integer).WithLabel(tr("Farbe")));
    rows.AddField(FieldDef::Of(Icon, FieldType::Integer));
    rows.AddField(FieldDef::Of(QStringLiteral("EFFORTSTATE_DESCRIPTION"), FieldType::Memo, 4095)
                      .AsLookup()
                      .WithLabel(tr("Beschreibung")));
    CompleteConstruction();
}

TEffortstates& TEffortstates::GetInstance() {
    static TEffortstates* instance = nullptr; // lives until the process ends
    if (!instance) {
        instance = new TEffortstates(nullptr, true);
        if (TDatabase::GetInstance().IsConnected())
            instance->OpenData();
    }
    return *instance;
}

QList<QAction*> TEffortstates::CreateFilterActions(int initialMask, bool withoutOrphans,
                                                   std::function<void()> toggled) {
    qDeleteAll(filterActions_);
    filterActions_.clear();
    OpenData();
    // A cursor of its own, so that a grid on the states keeps its row.
    RowSet cursor;
    cursor.CloneCursor(ClientDataSet());
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        const int value = static_cast<int>(cursor.AsInteger(Value));
        if (withoutOrphans && value == 1)
            continue;
        auto* action = new QAction(cursor.AsString(Acronym), this);
        action->setObjectName(QStringLiteral("ActionEffortstate%1").arg(cursor.AsInteger(Id)));
        action->setToolTip(cursor.AsString(Acronym));
        action->setData(value);
        // The view turns the image number into a picture; the module knows no pictures.
        action->setProperty("imageIndex", cursor.Value(Icon));
        action->setCheckable(true);
        action->setChecked((value & initialMask) == value);
        if (toggled)
            connect(action, &QAction::triggered, this, [toggled] { toggled(); });
        filterActions_ << action;
    }
    return filterActions_;
}

int TEffortstates::FilterMask() const {
    int mask = 0;
    for (const QAction* action : filterActions_)
        if (action->isChecked())
            mask |= action->data().toInt();
    return mask;
}

void TEffortstates::SetColor(int color) {
    ClientDataSet().SetValue(Color, color);
}

void TEffortstates::SetIcon(int imageIndex) {
    ClientDataSet().SetValue(Icon, imageIndex);
}

QAction* TEffortstates::ActionReset() {
    if (!actionReset_) {
        actionReset_ = new QAction(this);
        actionReset_->setObjectName(QStringLiteral("ActionReset"));
        connect(actionReset_, &QAction::triggered, this, &TEffortstates::ResetToFactory);
        Retranslate();
    }
    return actionReset_;
}

void TEffortstates::ResetToFactory() {
    if (Prompt().Ask(tr("Möchten sie die Icons und Farben auf Werkseinstellung zurück setzen?")) !=
        IPrompt::Answer::Yes)
        return;
    OpenData();
    RowSet& rows = ClientDataSet();
    if (!rows.IsActive())
        return;
    const QVariant current = rows.Value(Id);
    // A failed reset leaves the states as they were; there is nothing the user could do about it.
    for (bool more = rows.First(); more; more = rows.Next()) {
        const std::optional<Look> look = FactoryLook(static_cast<int>(rows.AsInteger(Id)));
        if (!look)
            continue;
        rows.SetValue(Icon, look->icon);
        rows.SetValue(Color, look->color);
        if (!rows.Post())
            rows.Cancel();
    }
    if (rows.ChangeCount() > 0) {
        if (Provider().Apply(rows).failed > 0)
            rows.CancelUpdates();
    }
    RefreshData(false);
    if (!current.isValid() || !rows.Locate(Id, current))
        rows.First();
}

void TEffortstates::Retranslate() {
    if (actionReset_)
        actionReset_->setText(tr("&Auf Werkeinstellungen zurücksetzen"));
}

bool TEffortstates::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    return TDataModuleBase::event(event);
}
