/*
 * Keeps the article catalogue: a list filtered by activity, an editor for one article, and lookups
 * that hand an article's values to other modules. List and editor share their statement, field
 * declarations and row reader through Articlebase, so a column changed there reaches both. Opening
 * either one passes through its BeforeOpen, which fills the statement's parameters from the
 * object's state. After a successful write the saved observers are notified, and the lists, which
 * register themselves in their constructor, reload. Windows are reached only through the hooks, so
 * the open and import actions do nothing until these are set.
 */
#include "efforts/TArticles.h"

#include "core/IPrompt.h"
#include "core/Keys.h"
#include "customers/CustomerImporter.h"
#include "customers/TTaxrates.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>

namespace {
const QString Id = DATA_ARTICLE::ARTICLE_ID;
const QString Code = DATA_ARTICLE::ARTICLE_CODE;
const QString Acronym = DATA_ARTICLE::ARTICLE_ACRONYM;
const QString Price = DATA_ARTICLE::ARTICLE_PRICE;
const QString Active = DATA_ARTICLE::ARTICLE_ACTIVE;
const QString Description = DATA_ARTICLE::ARTICLE_DESCRIPTION;
const QString PriceIsNet = DATA_ARTICLE::ARTICLE_PRICEISNET;
const QString TaxRate = USER_TAXRATE::TAXRATE_VALUE;
const QString Unit = SYSTEM_UNIT::UNIT_ID;
const QString Efforts = QStringLiteral("COUNTER_EFFORT");
// The columns a text search looks in; each must be declared in DeclareFields, because the search
// is built on that row set.
const QStringList SearchColumns = {Code, Acronym, Description};

// The hooks live in a function-local static, so they exist from the first use on, whichever source
// file asks first. Until SetWindowHooks runs both functions are empty, and calling an empty
// std::function throws, hence the test before each call.
ArticleWindowHooks& Hooks() {
    static ArticleWindowHooks hooks;
    return hooks;
}

// Codes are compared as the user sees them: case and surrounding blanks do not count.
QString CodeKey(const QString& code) {
    // " Ab-1 " and "AB-1" both become "ab-1" and so count as the same code. Use this key for
    // comparing only; messages and stored codes keep the typed case.
    return code.trimmed().toCaseFolded();
}

// The article of the first row of a record module opened on it, or none.
std::optional<ArticleValues> FirstArticle(TArticle& article) {
    const RowSet& rows = article.ClientDataSet();
    if (!rows.IsActive() || !rows.HasCurrentRow())
        return std::nullopt;
    return Articlebase::ValuesOf(rows);
}

// The default tax rate (the first rate without one).
QVariant DefaultTaxRate(TTaxrates& taxrates) {
    // Callers pass a module made with doNotOpen set, so the rates have to be loaded before one can
    // be located.
    taxrates.RefreshData(false);
    RowSet& rates = taxrates.ClientDataSet();
    if (!taxrates.LocateDefaultTaxrate())
        rates.First();
    // Without any rate the result is an invalid QVariant rather than 0, so that a missing rate
    // cannot be taken for a tax rate of 0 %.
    return rates.IsActive() && rates.HasCurrentRow() ? rates.Value(TaxRate) : QVariant();
}
} // namespace

// Fills in just the price the article was entered with; the other one is left for the calculation
// to derive. A price of 50 with priceIsNet false goes to priceGross, and priceNet keeps its
// initial value. Whoever calculates with the result must pass the same net or gross mode.
EffortAmounts ArticleValues::Entered(Currency quantity) const {
    EffortAmounts amounts;
    amounts.quantity = quantity;
    amounts.taxRate = CurrencyOf(taxRate);
    (priceIsNet ? amounts.priceNet : amounts.priceGross) = price;
    return amounts;
}

// Both variants need :LANGUAGE_CODE; the single article adds :ARTICLE_ID, the list :SHOW_ACTIVE
// and :SHOW_INACTIVE. The language condition belongs to the join and not to WHERE, so an article
// without a unit, or with a unit that has no name in that language, still appears with null names.
// ARTICLE_ACTIVE has to be 0 or 1, as any other value, null included, matches neither half of the
// list filter.
QString Articlebase::SelectSql(bool oneArticle) {
    return QStringLiteral("SELECT\n"
                          "DATA_ARTICLE.*,\n"
                          "USER_TAXRATE.TAXRATE_ACRONYM,\n"
                          "SYSTEM_UNIT.UNIT_CODE,\n"
                          "SYSTEM_UNITNAME.UNITNAME_ACRONYM,\n"
                          "SYSTEM_UNITNAME.UNITNAME_ABBREVIATION,\n"
                          "(SELECT COUNT(*) FROM DATA_EFFORT WHERE DATA_EFFORT.ARTICLE_ID = DATA_ARTICLE.ARTICLE_ID)"
                          " AS \"COUNTER_EFFORT::INT\"\n"
                          "FROM DATA_ARTICLE\n"
                          "LEFT JOIN USER_TAXRATE ON USER_TAXRATE.TAXRATE_VALUE = DATA_ARTICLE.TAXRATE_VALUE\n"
                          "LEFT JOIN SYSTEM_UNIT ON SYSTEM_UNIT.UNIT_ID = DATA_ARTICLE.UNIT_ID\n"
                          "LEFT JOIN SYSTEM_UNITNAME ON SYSTEM_UNITNAME.UNIT_ID = DATA_ARTICLE.UNIT_ID\n"
                          "AND SYSTEM_UNITNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n") +
           (oneArticle ? QStringLiteral("WHERE DATA_ARTICLE.ARTICLE_ID = :ARTICLE_ID")
                       : QStringLiteral("WHERE (DATA_ARTICLE.ARTICLE_ACTIVE = 1 AND :SHOW_ACTIVE = 1)\n"
                                        "OR (DATA_ARTICLE.ARTICLE_ACTIVE = 0 AND :SHOW_INACTIVE = 1)"));
}

// Columns of DATA_ARTICLE are added with AddField, those the joins and the subquery supply with
// AddJoinedField. Keep to that split when adding a column, since the modules' UpdateTable is
// DATA_ARTICLE alone.
void Articlebase::DeclareFields(RowSet& rows) {
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(Code, FieldType::String, 100).AsRequired().WithLabel(TArticles::tr("Artikelnummer")));
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).AsRequired().WithLabel(TArticles::tr("Bezeichnung")));
    FieldDef price = FieldDef::Of(Price, FieldType::Decimal, 4).WithLabel(TArticles::tr("Preis"));
    // Affects the display only: a price of 12.3456 is shown with two decimals, while the value
    // itself is left as it is.
    price.displayFormat = QStringLiteral("#,##0.00 €");
    rows.AddField(price);
    rows.AddField(FieldDef::Of(Active, FieldType::Integer).WithLabel(TArticles::tr("Aktiv")));
    rows.AddField(FieldDef::Of(Description, FieldType::Memo, 4095).WithLabel(TArticles::tr("Beschreibung")));
    rows.AddField(FieldDef::Of(TaxRate, FieldType::Decimal, 2).AsRequired().WithLabel(TArticles::tr("Steuersatz")));
    rows.AddField(FieldDef::Of(PriceIsNet, FieldType::Integer));
    rows.AddField(FieldDef::Of(Unit, FieldType::String, 36));
    rows.AddJoinedField(USER_TAXRATE::TAXRATE_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_UNIT::UNIT_CODE, FieldType::String, 20);
    rows.AddJoinedField(SYSTEM_UNITNAME::UNITNAME_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_UNITNAME::UNITNAME_ABBREVIATION, FieldType::String, 10);
    rows.AddJoinedField("COUNTER_EFFORT", FieldType::Integer, 0);
    rows.AddField(FieldDef::Of(QStringLiteral("ARTICLE_PRICETYPE"), FieldType::String, 20).AsCalculated());
    // Uses the same test as ValuesOf, so the shown price type and priceIsNet agree: 1 is net, any
    // other number gross. The text is looked up inside the handler and is therefore in the
    // language in force when the row is calculated.
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("ARTICLE_PRICETYPE"),
                       row.AsInteger(PriceIsNet) == 1 ? TArticles::tr("Netto") : TArticles::tr("Brutto"));
    });
}

// Reads the current row, so the caller makes sure there is one. The values are copied into a plain
// struct that stays usable after the row set is gone, which ReadArticle relies on.
ArticleValues Articlebase::ValuesOf(const RowSet& rows) {
    ArticleValues values;
    values.articleId = rows.AsString(Id);
    values.code = rows.AsString(Code);
    values.name = rows.AsString(Acronym);
    values.description = rows.AsString(Description);
    values.price = CurrencyOf(rows.Value(Price));
    values.priceIsNet = rows.AsInteger(PriceIsNet) == 1;
    values.taxRate = rows.Value(TaxRate);
    values.unitId = rows.IsNull(Unit) ? QVariant() : rows.Value(Unit);
    values.active = rows.AsInteger(Active) == 1;
    return values;
}

std::optional<ArticleValues> ReadArticle(const QString& articleId) {
    // An empty identifier must not reach TArticle: it would start a new record there, and its
    // default values would come back as if they were an existing article.
    if (articleId.isEmpty())
        return std::nullopt;
    // A short-lived module without an owner; it opens in its constructor and is destroyed on
    // return, after FirstArticle has copied the values. An unknown identifier gives no row and so
    // no article.
    TArticle article(nullptr, articleId);
    return FirstArticle(article);
}

// Fetches the identifier and code of every article, takes the first whose key matches and reads
// that one in full through ReadArticle. No connection and no match both give none.
std::optional<ArticleValues> ReadArticleByCode(const QString& code) {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db)
        return std::nullopt;
    // Folding in the engine knows only ASCII letters; the few codes are compared here.
    for (const QStringList& row : QueryRows(db, QStringLiteral("SELECT ARTICLE_ID, ARTICLE_CODE FROM DATA_ARTICLE")))
        if (row.size() == 2 && CodeKey(row[1]) == CodeKey(code))
            return ReadArticle(row[0]);
    return std::nullopt;
}

// The excepted identifier lets an article be saved again under its own code. If another article
// holds "A-1", the input " a-1 " is refused and the message quotes "a-1".
QString ArticleCodeRefusal(sqlite3* db, const QString& code, const QString& exceptArticleId) {
    if (code.trimmed().isEmpty())
        return TArticles::tr("Bitte geben Sie eine Artikelnummer an.");
    for (const QStringList& row : QueryRows(db, QStringLiteral("SELECT ARTICLE_ID, ARTICLE_CODE FROM DATA_ARTICLE")))
        if (row.size() == 2 && row[0] != exceptArticleId && CodeKey(row[1]) == CodeKey(code))
            return TArticles::tr("Die Artikelnummer \"%1\" ist bereits vergeben.").arg(code.trimmed());
    return {};
}

// CompleteConstruction comes last, once statement, fields, search and connections are in place.
// The base constructor could not do this work, because a virtual call made there does not reach
// this class's BeforeOpen.
TArticles::TArticles(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym) {
    setObjectName(QStringLiteral("Articles"));
    Provider().SelectSql = Articlebase::SelectSql(false);
    Provider().UpdateTable = QStringLiteral("DATA_ARTICLE");
    RowSet& rows = ClientDataSet();
    Articlebase::DeclareFields(rows);
    search_.emplace(rows, SearchColumns);
    connect(&rows, &RowSet::DataChanged, this, &TArticles::UpdateActions);
    connect(&rows, &RowSet::RowsReset, this, &TArticles::UpdateActions);
    // From here on a saved article makes this list reload through Saved. The destructor has to
    // remove the entry again, or the registry would notify a destroyed list.
    GetRegistry<ArticleSavedObserver>().Add(this);
    // Without a GUI application no actions are made up front; the accessors further down still
    // make them on first request.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CreateArticleActions();
    CompleteConstruction();
}

TArticles::~TArticles() {
    GetRegistry<ArticleSavedObserver>().Remove(this);
}

// Made closed and then opened only if the database is connected. When the first call comes before
// the connection, later calls here do not try to open it again.
TArticles& TArticles::GetInstance() {
    static TArticles* instance = nullptr; // lives until the process ends
    if (!instance) {
        instance = new TArticles(nullptr, true);
        if (TDatabase::GetInstance().IsConnected())
            instance->OpenData();
    }
    return *instance;
}

// Replaces both hooks together. The actions look them up when triggered, so lists built earlier
// use the new ones as well.
void TArticles::SetWindowHooks(ArticleWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

// ShowAll sends 1 and 1, ShowActive 1 and 0, ShowInactive 0 and 1. The values are read at opening
// time, so a new mode takes effect only with the next load.
void TArticles::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    provider.Params.insert(QStringLiteral("SHOW_ACTIVE"), filterMode_ == ShowInactive ? 0 : 1);
    provider.Params.insert(QStringLiteral("SHOW_INACTIVE"), filterMode_ == ShowActive ? 0 : 1);
}

void TArticles::SetFilterMode(int mode) {
    if (mode < ShowAll || mode > ShowInactive || mode == filterMode_)
        return;
    filterMode_ = static_cast<FilterMode>(mode);
    if (actionsMade_) {
        // Indexed by the mode, so the order must follow the values of FilterMode: 0 all, 1 active,
        // 2 inactive. The range check above keeps the index inside the array.
        QAction* checked[] = {actionShowAll_, actionShowActive_, actionShowInactive_};
        // setChecked emits toggled but not triggered, so this does not lead back into
        // SetFilterMode.
        checked[mode]->setChecked(true);
    }
    // A list not yet opened only remembers the mode; BeforeOpen picks it up later.
    if (ClientDataSet().IsActive())
        RefreshData(false);
}

// Filters the rows already loaded and does not query again, so articles left out by the filter
// mode are not found. Text made of blanks only counts as empty.
void TArticles::ApplySearchText(const QString& text) {
    searchText_ = text.trimmed();
    if (searchText_.isEmpty())
        ClientDataSet().ClearFilter();
    else
        ClientDataSet().SetFilter(search_->FilterFor(searchText_));
}

// Tells whether the current article is active, not whether the list is open; for that, ask the row
// set's own IsActive. The cast is needed because ClientDataSet is not const, and the row set is
// only read.
bool TArticles::IsActive() const {
    const RowSet& rows = const_cast<TArticles*>(this)->ClientDataSet();
    return rows.HasCurrentRow() && rows.AsInteger(Active) == 1;
}

// False covers no current row, a declined question and a refused deletion alike; only the refusal
// shows an error.
bool TArticles::DeleteCurrentArticle() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return false;
    if (Prompt().Ask(tr("Wollen Sie den Artikel \"%1\" wirklich löschen?").arg(rows.AsString(Acronym))) !=
        IPrompt::Answer::Yes)
        return false;
    QString error;
    if (!DeleteArticle(rows.AsString(Id), &error)) {
        Prompt().Error(error);
        return false;
    }
    return true;
}

// The error pointer must not be null. Locate searches the rows this list has loaded, so an article
// its filter keeps out is reported as not present. On success it also makes the article the
// current row, which the message and the deletion below depend on.
bool TArticles::DeleteArticle(const QString& articleId, QString* error) {
    OpenData();
    RowSet& rows = ClientDataSet();
    if (!rows.Locate(Id, articleId)) {
        *error = tr("Der Artikel [ID: %1] ist nicht vorhanden.").arg(articleId);
        return false;
    }
    // What counts is what the database holds now: the table would cut the efforts loose.
    sqlite3* db = Provider().Connection();
    // Opened before the count, so that the check and the deletion fall under the same savepoint,
    // which is then handed to DeleteAndApply.
    TSavepoint savepoint(db, "delete_article");
    const qint64 efforts =
        QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_EFFORT WHERE ARTICLE_ID = :ARTICLE_ID"),
                   {{DATA_ARTICLE::ARTICLE_ID, articleId}})
            .toLongLong();
    if (efforts > 0) {
        *error = tr("Der Artikel \"%1\" kann nicht gelöscht werden: %2 Leistungen wurden aus ihm erstellt. Sie "
                    "können ihn deaktivieren.")
                     .arg(rows.AsString(Acronym))
                     .arg(efforts);
        return false;
    }
    if (!DeleteAndApply(savepoint, error))
        return false;
    // Null because no single-article module stands behind the change; the lists ignore the pointer
    // and reload, this one included.
    GetRegistry<ArticleSavedObserver>().Notify(static_cast<TArticle*>(nullptr));
    return true;
}

bool TArticles::ToggleActivity() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return false;
    if (!IsEditing())
        EditCurrent();
    // Anything other than 1 turns into 1, so the result is always one of the two values the list
    // filter knows.
    rows.SetValue(Active, rows.AsInteger(Active) == 1 ? 0 : 1);
    if (!ApplyChanges())
        return false;
    // The reload this causes can remove the row from view: under ShowActive an article just
    // deactivated disappears from the list.
    GetRegistry<ArticleSavedObserver>().Notify(static_cast<TArticle*>(nullptr));
    return true;
}

// The target points at this list and must not outlive it. The default tax rate is read once, here,
// so a target kept for later does not follow a changed default.
ImportTarget TArticles::MakeImportTarget() {
    TTaxrates taxrates(nullptr, true);
    ::ImportTarget target;
    target.list = this;
    target.idColumn = Id;
    target.defaults = {{Active, 1}, {PriceIsNet, 1}, {TaxRate, DefaultTaxRate(taxrates)}};
    target.references = {{TaxRate, QStringLiteral("SELECT TAXRATE_VALUE FROM USER_TAXRATE")},
                         {Unit, QStringLiteral("SELECT UNIT_ID FROM SYSTEM_UNIT")}};
    target.uniqueColumn = Code;
    target.uniqueTaken = tr("Die Artikelnummer \"%1\" ist bereits vergeben.");
    target.importedText = tr("%1 Artikel importiert.");
    // Captures nothing, so the announcement itself does not depend on this list.
    target.announce = [] {
        GetRegistry<ArticleSavedObserver>().Notify(static_cast<TArticle*>(nullptr));
    };
    return target;
}

void TArticles::CreateArticleActions() {
    if (actionsMade_)
        return;
    // Set before the rest, because Retranslate at the end runs UpdateActions, which returns at
    // once while the flag is false.
    actionsMade_ = true;
    actionEdit_ = MakeAction("ActionEdit", "document-open");
    actionEdit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actionImport_ = MakeAction("ActionImport", "document-import");
    actionShowActive_ = MakeAction("ActionShowActive", "");
    actionShowInactive_ = MakeAction("ActionShowInactive", "");
    actionShowAll_ = MakeAction("ActionShowAll", "");
    actionToggleActivity_ = MakeAction("ActionToggleActivity", "");
    // An action group is exclusive by default, so checking one filter unchecks the other two.
    auto* filterGroup = new QActionGroup(this);
    for (QAction* action : {actionShowAll_, actionShowActive_, actionShowInactive_}) {
        action->setCheckable(true);
        filterGroup->addAction(action);
    }
    actionShowActive_->setChecked(true);
    connect(actionShowAll_, &QAction::triggered, this, [this] { SetFilterMode(ShowAll); });
    connect(actionShowActive_, &QAction::triggered, this, [this] { SetFilterMode(ShowActive); });
    connect(actionShowInactive_, &QAction::triggered, this, [this] { SetFilterMode(ShowInactive); });
    connect(actionToggleActivity_, &QAction::triggered, this, &TArticles::ToggleActivity);
    connect(actionEdit_, &QAction::triggered, this, [this] {
        if (ClientDataSet().HasCurrentRow() && Hooks().open)
            Hooks().open(ClientDataSet().AsString(Id));
    });
    connect(actionImport_, &QAction::triggered, this, [] {
        if (Hooks().openImporter)
            Hooks().openImporter();
    });
    // Adding opens the article window; deleting asks by name and refuses articles in use.
    disconnect(ActionAdd(), &QAction::triggered, this, nullptr);
    // The empty identifier asks the window for a new article.
    connect(ActionAdd(), &QAction::triggered, this, [] {
        if (Hooks().open)
            Hooks().open(QString());
    });
    // Drops every connection from this signal to this object before the new one is made; otherwise
    // an earlier delete handler would run beside DeleteCurrentArticle.
    disconnect(ActionDelete(), &QAction::triggered, this, nullptr);
    connect(ActionDelete(), &QAction::triggered, this, &TArticles::DeleteCurrentArticle);
    Retranslate();
}

// Needs the actions to exist. The text of the toggle action is missing here because it depends on
// the current row and is set by UpdateActions.
void TArticles::Retranslate() {
    actionEdit_->setText(tr("&Bearbeiten"));
    actionImport_->setText(tr("Artikel importieren"));
    actionShowActive_->setText(tr("Aktive zeigen"));
    actionShowInactive_->setText(tr("Inaktive zeigen"));
    actionShowAll_->setText(tr("Alle zeigen"));
    UpdateActions();
}

void TArticles::UpdateActions() {
    // The constructor connects this to the row set before any action exists, and without a GUI
    // application they may not be made at all.
    if (!actionsMade_)
        return;
    const bool hasRow = ClientDataSet().IsActive() && ClientDataSet().HasCurrentRow();
    actionEdit_->setEnabled(hasRow);
    ActionDelete()->setEnabled(hasRow);
    actionToggleActivity_->setEnabled(hasRow);
    // With no row the action is disabled and falls back to the text for deactivating.
    actionToggleActivity_->setText(IsActive() || !hasRow ? tr("Deaktivieren") : tr("Aktivieren"));
}

bool TArticles::event(QEvent* event) {
    // Texts given by setText do not follow a language change on their own. The event goes on to
    // the base in either case.
    if (event->type() == QEvent::LanguageChange && actionsMade_)
        Retranslate();
    return TDataModuleBase::event(event);
}

// Each accessor makes the actions first, so it does not return null even when the constructor
// skipped them.
#define ARTICLE_ACTION(Name, member)                                                                                   \
    QAction* TArticles::Name() {                                                                                       \
        CreateArticleActions();                                                                                        \
        return member;                                                                                                 \
    }
ARTICLE_ACTION(ActionEdit, actionEdit_)
ARTICLE_ACTION(ActionImport, actionImport_)
ARTICLE_ACTION(ActionShowActive, actionShowActive_)
ARTICLE_ACTION(ActionShowInactive, actionShowInactive_)
ARTICLE_ACTION(ActionShowAll, actionShowAll_)
ARTICLE_ACTION(ActionToggleActivity, actionToggleActivity_)
#undef ARTICLE_ACTION

QList<QAction*> TArticles::Actions() {
    CreateArticleActions();
    return {ActionAdd(),    actionEdit_,   actionShowActive_, actionShowInactive_,
            actionShowAll_, actionImport_, ActionDelete(),    actionToggleActivity_};
}

// The base is told not to open, so that articleId_ and the fields are set before OpenData, whose
// BeforeOpen reads them. An empty identifier finds no row, and AppendRecord then leads to
// SetDefaults through NewRecord. If opening fails, Ready is not set here.
TArticle::TArticle(QObject* owner, const QString& articleId)
    : TDataModuleBase(owner, true, Id, Acronym)
    , articleId_(articleId) {
    setObjectName(QStringLiteral("Article"));
    Provider().SelectSql = Articlebase::SelectSql(true);
    Provider().UpdateTable = QStringLiteral("DATA_ARTICLE");
    RowSet& rows = ClientDataSet();
    Articlebase::DeclareFields(rows);
    connect(&rows, &RowSet::NewRecord, this, &TArticle::SetDefaults);
    CompleteConstruction();
    OpenData();
    if (!rows.IsActive())
        return;
    if (articleId_.isEmpty())
        AppendRecord();
    Ready = true;
}

// For a new article articleId_ already holds the identifier given in SetDefaults, so a reload
// after saving finds the stored row.
void TArticle::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(Id, articleId_);
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

void TArticle::SetDefaults() {
    RowSet& rows = ClientDataSet();
    NewRecordPending = true;
    articleId_ = NewGuid();
    rows.SetValue(Id, articleId_);
    rows.SetValue(Active, 1);
    rows.SetValue(PriceIsNet, 1);
    TTaxrates taxrates(nullptr, true);
    rows.SetValue(TaxRate, DefaultTaxRate(taxrates));
}

// Checks first, then posts the row and writes it; observers hear of it only after the write. The
// error pointer must not be null.
bool TArticle::Save(QString* error) {
    RowSet& rows = ClientDataSet();
    // A new record still being entered may not count as a current row, so the insert state is
    // accepted as well.
    if (!rows.IsActive() || (!rows.HasCurrentRow() && rows.GetState() != RowSet::State::Insert)) {
        *error = tr("Der Artikel ist nicht vorhanden.");
        return false;
    }
    if (IsEditing() || rows.ChangeCount() > 0) {
        // The code is compared with what the database holds now, leaving out this article's own
        // row. A new article's fresh identifier matches no stored row, so every stored code counts
        // against it.
        QString refusal = ArticleCodeRefusal(Provider().Connection(), rows.AsString(Code), articleId_);
        // An effort of one unit must be possible: its amounts follow the article's price.
        if (refusal.isEmpty())
            CalculateAmounts(Articlebase::ValuesOf(rows).Entered(), rows.AsInteger(PriceIsNet) == 1, &refusal);
        // The calculation above is a trial: its amounts are dropped and only a refusal matters.
        if (!refusal.isEmpty()) {
            *error = refusal;
            return false;
        }
        // Codes are kept as typed, without the blanks around them.
        if (rows.AsString(Code) != rows.AsString(Code).trimmed())
            rows.SetValue(Code, rows.AsString(Code).trimmed());
    }
    if (IsEditing() && !rows.Post(error))
        return false;
    if (!ApplyChanges()) {
        *error = tr("Der Artikel wurde nicht gespeichert.");
        return false;
    }
    NewRecordPending = false;
    GetRegistry<ArticleSavedObserver>().Notify(this);
    return true;
}

bool TArticle::ExecuteSave() {
    QString error;
    if (Save(&error))
        return true;
    Prompt().Error(error);
    return false;
}
