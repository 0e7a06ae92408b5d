#include "data/TStatelist.h"

#include "core/IPrompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

TStatelist::TStatelist(QObject* owner, bool doNotOpen, const QString& kind, const QString& actionPrefix,
                       std::vector<Look> factory)
    : TDataModuleBase(owner, doNotOpen, kind + QStringLiteral("_ID"), kind + QStringLiteral("_ACRONYM"))
    , id_(kind + QStringLiteral("_ID"))
    , value_(kind + QStringLiteral("_VALUE"))
    , acronym_(kind + QStringLiteral("_ACRONYM"))
    , color_(kind + QStringLiteral("_COLOR"))
    , icon_(kind + QStringLiteral("_ICON"))
    , actionPrefix_(actionPrefix)
    , factory_(std::move(factory)) {
    const QString table = QStringLiteral("SYSTEM_") + kind;
    Provider().SelectSql = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, id_);
    Provider().UpdateTable = table;
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    // Identifiers, values and texts come with the program; only the look is the user's.
    rows.AddField(FieldDef::Of(id_, FieldType::Integer).AsKey());
    rows.AddField(FieldDef::Of(value_, FieldType::Integer).AsLookup());
    rows.AddField(FieldDef::Of(acronym_, FieldType::String, 250).AsLookup().WithLabel(tr("Bezeichnung")));
    rows.FieldAt(rows.FieldIndex(acronym_)).shownText = &TStatelist::ShownName;
    rows.AddField(FieldDef::Of(color_, FieldType::Integer).WithLabel(tr("Farbe")));
    rows.AddField(FieldDef::Of(icon_, FieldType::Integer));
    rows.AddField(FieldDef::Of(kind + QStringLiteral("_DESCRIPTION"), FieldType::Memo, 4095)
                      .AsLookup()
                      .WithLabel(tr("Beschreibung")));
    CompleteConstruction();
}

std::optional<TStatelist::Look> TStatelist::Factory(int stateId) const {
    if (stateId < 1 || stateId > static_cast<int>(factory_.size()))
        return std::nullopt;
    return factory_[static_cast<std::size_t>(stateId - 1)];
}

QString TStatelist::ShownName(const QString& stored) {
    // The initial names of the effort and invoice states.
    static const char* const Initial[] = {QT_TRANSLATE_NOOP("TStatelist", "Empfängerlos"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Neu"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Auf Rechnung disponiert"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Verrechnet"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Bezahlt"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Abschließbar"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Disponiert"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Gedruckt"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Überfällig"),
                                          QT_TRANSLATE_NOOP("TStatelist", "Teilweise bezahlt")};
    for (const char* name : Initial)
        if (stored == QString::fromUtf8(name))
            return QCoreApplication::translate("TStatelist", name);
    return stored;
}

QList<QAction*> TStatelist::CreateFilterActions(int initialMask, bool withoutFirst, std::function<void()> toggled) {
    qDeleteAll(filterActions_);
    filterActions_.clear();
    OpenData();
    // A cursor of its own, so that a grid on the states keeps its row.
    RowSet cursor;
    cursor.CloneCursor(ClientDataSet());
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        const int value = static_cast<int>(cursor.AsInteger(value_));
        if (withoutFirst && value == 1)
            continue;
        auto* action = new QAction(ShownName(cursor.AsString(acronym_)), this);
        action->setObjectName(actionPrefix_ + QString::number(cursor.AsInteger(id_)));
        action->setToolTip(action->text());
        action->setProperty("storedName", cursor.AsString(acronym_));
        action->setData(value);
        // The view turns the image number into a picture; the module knows no pictures.
        action->setProperty("imageIndex", cursor.Value(icon_));
        action->setCheckable(true);
        action->setChecked((value & initialMask) == value);
        if (toggled)
            connect(action, &QAction::triggered, this, [toggled] { toggled(); });
        filterActions_ << action;
    }
    return filterActions_;
}

int TStatelist::FilterMask() const {
    int mask = 0;
    for (const QAction* action : filterActions_)
        if (action->isChecked())
            mask |= action->data().toInt();
    return mask;
}

void TStatelist::SetColor(int color) {
    ClientDataSet().SetValue(color_, color);
}

void TStatelist::SetIcon(int imageIndex) {
    ClientDataSet().SetValue(icon_, imageIndex);
}

QAction* TStatelist::ActionReset() {
    if (!actionReset_) {
        actionReset_ = new QAction(this);
        actionReset_->setObjectName(QStringLiteral("ActionReset"));
        connect(actionReset_, &QAction::triggered, this, &TStatelist::ResetToFactory);
        Retranslate();
    }
    return actionReset_;
}

void TStatelist::ResetToFactory() {
    if (Prompt().Ask(tr("Möchten sie die Icons und Farben auf Werkseinstellung zurück setzen?")) !=
        IPrompt::Answer::Yes)
        return;
    OpenData();
    RowSet& rows = ClientDataSet();
    if (!rows.IsActive())
        return;
    const QVariant current = rows.Value(id_);
    // A failed reset leaves the states as they were; there is nothing the user could do about it.
    for (bool more = rows.First(); more; more = rows.Next()) {
        const std::optional<Look> look = Factory(static_cast<int>(rows.AsInteger(id_)));
        if (!look)
            continue;
        rows.SetValue(icon_, look->icon);
        rows.SetValue(color_, look->color);
        if (!rows.Post())
            rows.Cancel();
    }
    if (rows.ChangeCount() > 0) {
        if (Provider().Apply(rows).failed > 0)
            rows.CancelUpdates();
    }
    RefreshData(false);
    if (!current.isValid() || !rows.Locate(id_, current))
        rows.First();
}

void TStatelist::Retranslate() {
    if (actionReset_)
        actionReset_->setText(tr("&Auf Werkeinstellungen zurücksetzen"));
    for (QAction* action : std::as_const(filterActions_)) {
        action->setText(ShownName(action->property("storedName").toString()));
        action->setToolTip(action->text());
    }
}

bool TStatelist::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    return TDataModuleBase::event(event);
}
