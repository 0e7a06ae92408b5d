#include "efforts/views/TFormEfforttemplate.h"

#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
#include "database/Columns.h"
#include "efforts/TEfforttemplates.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QButtonGroup>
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
const QString Acronym = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ACRONYM;
const QString PriceIsNet = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICEISNET;

const char* const Captions[] = {
    QT_TRANSLATE_NOOP("TFormEfforttemplate", "Bezeichnung"),   QT_TRANSLATE_NOOP("TFormEfforttemplate", "Preis"),
    QT_TRANSLATE_NOOP("TFormEfforttemplate", "Standardmenge"), QT_TRANSLATE_NOOP("TFormEfforttemplate", "Einheit"),
    QT_TRANSLATE_NOOP("TFormEfforttemplate", "Steuersatz"),    QT_TRANSLATE_NOOP("TFormEfforttemplate", "Beschreibung"),
};
constexpr int IconAdd = 11;
} // namespace

TFormEfforttemplate::TFormEfforttemplate(const QString& templateId, QWidget* parent)
    : TChildFormBase(parent)
    , taxrates_(new TTaxrates(this))
    , template_(new TEfforttemplate(this, templateId)) {
    setObjectName(QStringLiteral("FormEfforttemplate"));
    actionSave_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Save), QString(), this);
    actionSave_->setObjectName(QStringLiteral("ActionSave"));
    actionSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actionSave_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actionAdd_ = new QAction(TIcons::GetInstance().ActiveImages(IconAdd), QString(), this);
    actionAdd_->setObjectName(QStringLiteral("ActionAdd"));
    connect(actionSave_, &QAction::triggered, this, &TFormEfforttemplate::Save);
    connect(actionAdd_, &QAction::triggered, this, &TFormEfforttemplate::AddNew);
    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addActions({actionSave_, actionAdd_});
    ContentLayout()->addWidget(toolBar);

    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    RowSet& rows = template_->ClientDataSet();
    binder_ = new TFieldBinder(rows, this);
    for (int i = 0; i < static_cast<int>(std::size(Captions)); ++i)
        captions_ << new QLabel(page);

    acronym_ = new QLineEdit(page);
    acronym_->setObjectName(QStringLiteral("Edit_EFFORTTEMPLATE_ACRONYM"));
    binder_->Bind(acronym_, Acronym);
    price_ = new QDoubleSpinBox(page);
    price_->setObjectName(QStringLiteral("Edit_EFFORTTEMPLATE_PRICE"));
    price_->setDecimals(2);
    price_->setRange(-99999999.99, 99999999.99);
    binder_->Bind(price_, DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICE);

    priceTypeCaption_ = new QLabel(page);
    gross_ = new QRadioButton(page);
    gross_->setObjectName(QStringLiteral("RadioGross"));
    net_ = new QRadioButton(page);
    net_->setObjectName(QStringLiteral("RadioNet"));
    auto* priceType = new QButtonGroup(this);
    priceType->addButton(gross_, 0);
    priceType->addButton(net_, 1);
    connect(priceType, &QButtonGroup::idClicked, this, [&rows](int id) { rows.SetValue(PriceIsNet, id); });
    auto* priceTypes = new QWidget(page);
    auto* priceTypesLayout = new QHBoxLayout(priceTypes);
    priceTypesLayout->setContentsMargins(0, 0, 0, 0);
    priceTypesLayout->addWidget(gross_);
    priceTypesLayout->addWidget(net_);
    priceTypesLayout->addStretch();

    quantity_ = new QDoubleSpinBox(page);
    quantity_->setObjectName(QStringLiteral("Edit_EFFORTTEMPLATE_QUANTITY"));
    quantity_->setDecimals(2);
    quantity_->setRange(1, 999999.99);
    binder_->Bind(quantity_, DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_QUANTITY);
    unit_ = new QComboBox(page);
    unit_->setObjectName(QStringLiteral("Combo_UNIT_ID"));
    binder_->Bind(unit_, SYSTEM_UNIT::UNIT_ID, TUnitsDm::GetInstance(), SYSTEM_UNITNAME::UNITNAME_ACRONYM,
                  SYSTEM_UNIT::UNIT_ID);
    taxrate_ = new QComboBox(page);
    taxrate_->setObjectName(QStringLiteral("Combo_TAXRATE_VALUE"));
    binder_->Bind(taxrate_, USER_TAXRATE::TAXRATE_VALUE, *taxrates_, QStringLiteral("TAXRATE_LONGNAME"),
                  USER_TAXRATE::TAXRATE_VALUE);
    auto* description = new QPlainTextEdit(page);
    description->setObjectName(QStringLiteral("Memo_EFFORTTEMPLATE_DESCRIPTION"));
    binder_->Bind(description, DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_DESCRIPTION);

    form->addRow(captions_[0], acronym_);
    form->addRow(captions_[1], price_);
    form->addRow(priceTypeCaption_, priceTypes);
    form->addRow(captions_[2], quantity_);
    form->addRow(captions_[3], unit_);
    form->addRow(captions_[4], taxrate_);
    form->addRow(captions_[5], description);
    ContentLayout()->addWidget(page, 1);
    binder_->Refresh();
    ShowPriceType();

    connect(&rows, &RowSet::DataChanged, this, [this, isNet = rows.FieldIndex(PriceIsNet)](int field) {
        if (field == isNet)
            ShowPriceType();
        UpdateCaption();
    });
    Retranslate();
    UpdateCaption();
    acronym_->setFocus();
}

TFormEfforttemplate::~TFormEfforttemplate() = default;

QString TFormEfforttemplate::TemplateId() const {
    return template_->TemplateId();
}

void TFormEfforttemplate::ShowPriceType() {
    const bool isNet = template_->ClientDataSet().AsInteger(PriceIsNet) == 1;
    net_->setChecked(isNet);
    gross_->setChecked(!isNet);
}

void TFormEfforttemplate::Retranslate() {
    for (int i = 0; i < captions_.size(); ++i)
        captions_[i]->setText(tr(Captions[i]));
    priceTypeCaption_->setText(tr("Der angegebene Preis ist ein..."));
    gross_->setText(tr("Bruttobetrag"));
    net_->setText(tr("Nettobetrag"));
    actionSave_->setText(tr("&Speichern"));
    actionAdd_->setText(tr("&Hinzufügen"));
}

void TFormEfforttemplate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        UpdateCaption();
    }
    TChildFormBase::changeEvent(event);
}

void TFormEfforttemplate::UpdateCaption() {
    const RowSet& rows = template_->ClientDataSet();
    setWindowTitle(Caption(tr("Leistungsvorlage"), rows.AsString(Acronym), template_->HasChanges()));
    actionSave_->setEnabled(template_->HasChanges());
    emit SaveEnabled(template_->HasChanges());
}

void TFormEfforttemplate::Save() {
    binder_->Commit();
    template_->ExecuteSave();
    binder_->Refresh();
    UpdateCaption();
}

void TFormEfforttemplate::AddNew() {
    TEfforttemplates::GetInstance().ActionAdd()->trigger();
}

void TFormEfforttemplate::QueryClose(bool& canClose) {
    QueryCloseDataset(template_->ClientDataSet(), canClose);
    // Left unsaved, the edits must not stay behind in the shared list.
    if (canClose)
        template_->CancelChanges();
}
