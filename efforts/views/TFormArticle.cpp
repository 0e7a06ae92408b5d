/*
 * Edits one article in a child window. The constructor builds the widgets and ties them through
 * the binder to the row set of the article module, which holds the data; the net/gross radios are
 * the exception and write the row themselves. Signals of the row set lead back to ShowPriceType
 * and UpdateCaption, so title and save button follow the data. Save first commits the widgets to
 * the row, then stores it and loads the widgets again.
 */
#include "efforts/views/TFormArticle.h"

#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
#include "database/Columns.h"
#include "efforts/TArticles.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString Acronym = DATA_ARTICLE::ARTICLE_ACRONYM;
const QString PriceIsNet = DATA_ARTICLE::ARTICLE_PRICEISNET;

// The order is that of captions_: the constructor makes one label per entry and places them by
// index, so a new entry must be fitted into the addRow calls too.
const char* const Captions[] = {
    QT_TRANSLATE_NOOP("TFormArticle", "Artikelnummer"), QT_TRANSLATE_NOOP("TFormArticle", "Bezeichnung"),
    QT_TRANSLATE_NOOP("TFormArticle", "Preis"),         QT_TRANSLATE_NOOP("TFormArticle", "Einheit"),
    QT_TRANSLATE_NOOP("TFormArticle", "Steuersatz"),    QT_TRANSLATE_NOOP("TFormArticle", "Beschreibung"),
};
constexpr int IconAdd = 11;
} // namespace

TFormArticle::TFormArticle(const QString& articleId, QWidget* parent)
    : TChildFormBase(parent)
    , article_(new TArticle(this, articleId))
    , taxrates_(new TTaxrates(this)) {
    setObjectName(QStringLiteral("FormArticle"));
    actionSave_ =
        MakeAction("ActionSave", TIcons::GetInstance().ActiveImages(TIcons::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    actionAdd_ = MakeAction("ActionAdd", TIcons::GetInstance().ActiveImages(IconAdd), {});
    connect(actionSave_, &QAction::triggered, this, &TFormArticle::Save);
    connect(actionAdd_, &QAction::triggered, this, &TFormArticle::AddNew);
    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addActions({actionSave_, actionAdd_});
    ContentLayout()->addWidget(toolBar);

    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    RowSet& rows = article_->ClientDataSet();
    binder_ = new TFieldBinder(rows, this);
    // The labels start empty; Retranslate gives them their text, at the start as after a change of
    // language.
    for (int i = 0; i < static_cast<int>(std::size(Captions)); ++i)
        captions_ << new QLabel(page);

    code_ = new QLineEdit(page);
    code_->setObjectName(QStringLiteral("Edit_ARTICLE_CODE"));
    binder_->Bind(code_, DATA_ARTICLE::ARTICLE_CODE);
    auto* acronym = new QLineEdit(page);
    acronym->setObjectName(QStringLiteral("Edit_ARTICLE_ACRONYM"));
    binder_->Bind(acronym, Acronym);
    auto* price = new QDoubleSpinBox(page);
    price->setObjectName(QStringLiteral("Edit_ARTICLE_PRICE"));
    // The decimals come before the range because a spin box rounds its limits to the decimals it
    // has: with the default two, 99999999.9999 would become 100000000.00.
    price->setDecimals(4);
    price->setRange(-99999999.9999, 99999999.9999);
    binder_->Bind(price, DATA_ARTICLE::ARTICLE_PRICE);

    priceTypeCaption_ = new QLabel(page);
    gross_ = new QRadioButton(page);
    gross_->setObjectName(QStringLiteral("RadioGross"));
    net_ = new QRadioButton(page);
    net_->setObjectName(QStringLiteral("RadioNet"));
    auto* priceType = new QButtonGroup(this);
    // The button ids are the values stored in the row: 0 for gross, 1 for net, matching the test
    // in ShowPriceType.
    priceType->addButton(gross_, 0);
    priceType->addButton(net_, 1);
    // idClicked comes from a user's click and not from setChecked, so ShowPriceType can set the
    // radios without writing the row again.
    connect(priceType, &QButtonGroup::idClicked, this, [&rows](int id) { rows.SetValue(PriceIsNet, id); });
    auto* priceTypes = new QWidget(page);
    auto* priceTypesLayout = new QHBoxLayout(priceTypes);
    priceTypesLayout->setContentsMargins(0, 0, 0, 0);
    priceTypesLayout->addWidget(gross_);
    priceTypesLayout->addWidget(net_);
    priceTypesLayout->addStretch();

    auto* unit = new QComboBox(page);
    unit->setObjectName(QStringLiteral("Combo_UNIT_ID"));
    binder_->Bind(unit, SYSTEM_UNIT::UNIT_ID, TUnitsDm::GetInstance(), SYSTEM_UNITNAME::UNITNAME_ACRONYM,
                  SYSTEM_UNIT::UNIT_ID);
    auto* taxrate = new QComboBox(page);
    taxrate->setObjectName(QStringLiteral("Combo_TAXRATE_VALUE"));
    binder_->Bind(taxrate, USER_TAXRATE::TAXRATE_VALUE, *taxrates_, QStringLiteral("TAXRATE_LONGNAME"),
                  USER_TAXRATE::TAXRATE_VALUE);
    auto* description = new QPlainTextEdit(page);
    description->setObjectName(QStringLiteral("Memo_ARTICLE_DESCRIPTION"));
    binder_->Bind(description, DATA_ARTICLE::ARTICLE_DESCRIPTION);
    active_ = new QCheckBox(page);
    active_->setObjectName(QStringLiteral("Check_ARTICLE_ACTIVE"));
    binder_->Bind(active_, DATA_ARTICLE::ARTICLE_ACTIVE);

    form->addRow(captions_[0], code_);
    form->addRow(captions_[1], acronym);
    form->addRow(captions_[2], price);
    form->addRow(priceTypeCaption_, priceTypes);
    form->addRow(captions_[3], unit);
    form->addRow(captions_[4], taxrate);
    form->addRow(captions_[5], description);
    form->addRow(QString(), active_);
    ContentLayout()->addWidget(page, 1);
    binder_->Refresh();
    ShowPriceType();

    // The field index is looked up once and kept in the lambda; the radios need setting only when
    // that field changed, the caption after a change of any field.
    connect(&rows, &RowSet::DataChanged, this, [this, isNet = rows.FieldIndex(PriceIsNet)](int field) {
        if (field == isNet)
            ShowPriceType();
        UpdateCaption();
    });
    connect(&rows, &RowSet::StateChanged, this, &TFormArticle::UpdateCaption);
    Retranslate();
    UpdateCaption();
    code_->setFocus();
}

// Nothing to delete by hand: article, tax rates and binder have the window as their parent and go
// with it.
TFormArticle::~TFormArticle() = default;

QString TFormArticle::ArticleId() const {
    return article_->ArticleId();
}

// Only the value 1 counts as net; anything else is shown as gross.
void TFormArticle::ShowPriceType() {
    const bool isNet = article_->ClientDataSet().AsInteger(PriceIsNet) == 1;
    net_->setChecked(isNet);
    gross_->setChecked(!isNet);
}

void TFormArticle::Retranslate() {
    for (int i = 0; i < captions_.size(); ++i)
        captions_[i]->setText(tr(Captions[i]));
    priceTypeCaption_->setText(tr("Der angegebene Preis ist ein..."));
    gross_->setText(tr("Bruttobetrag"));
    net_->setText(tr("Nettobetrag"));
    active_->setText(tr("Aktiv (wird zur Auswahl angeboten)"));
    actionSave_->setText(tr("&Speichern"));
    actionAdd_->setText(tr("&Hinzufügen"));
}

// The title holds a translated word as well, which Retranslate does not touch, hence the second
// call.
void TFormArticle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        UpdateCaption();
    }
    TChildFormBase::changeEvent(event);
}

// A row still being edited counts as modified even before the module reports changes, so saving is
// already possible then.
void TFormArticle::UpdateCaption() {
    const bool modified = article_->HasChanges() || article_->IsEditing();
    setWindowTitle(Caption(tr("Artikel"), article_->ClientDataSet().AsString(Acronym), modified));
    actionSave_->setEnabled(modified);
    emit SaveEnabled(modified);
}

// Ctrl+S leaves the focus in the field, so its input has to be committed before the save. The
// second half shows what the row holds afterwards; if changes remain, the save button stays
// enabled.
void TFormArticle::Save() {
    binder_->Commit();
    article_->ExecuteSave();
    binder_->Refresh();
    UpdateCaption();
}

// Goes through the add action of the catalogue, so that both places make a new article in the same
// way.
void TFormArticle::AddNew() {
    TArticles::GetInstance().ActionAdd()->trigger();
}

void TFormArticle::QueryClose(bool& canClose) {
    QueryCloseModule(*article_, canClose);
}
