#pragma once

#include "core/Currency.h"
#include "core/Registries.h"
#include "data/TDataModuleBase.h"
#include "efforts/EffortAmounts.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TTaxrates;

// What an effort takes over from a template: its name, quantity, the unit price (net or gross as
// the template says), description, tax rate and unit.
struct EffortTemplateValues {
    bool priceIsNet = true;
    QString acronym;
    Currency quantity;
    std::optional<Currency> price; // none when the template has no price
    QString description;
    QVariant taxRate; // TAXRATE_VALUE as stored, null when none
    QVariant unitId;  // UNIT_ID, null when none

    // The effort's columns and their values in the order the effort takes them over: the name,
    // the quantity, EFFORT_PRICE_NET or EFFORT_PRICE_GROSS, the description, the tax rate, the unit.
    QList<std::pair<QString, QVariant>> Columns() const;
    // What an effort made from the template is entered with: quantity, tax rate and the price
    // (0 without one).
    EffortAmounts Entered() const;
};
// The values of a template row for a new effort.
EffortTemplateValues EffortValuesFromTemplate(const RowRef& templateRow);

// The windows the template list opens, which live in a layer above it; the views set them once.
struct EfforttemplateWindowHooks {
    // Opens the template window for that template, or for a new one when the identifier is empty.
    std::function<void(const QString& templateId)> open;
};

// All effort templates with their tax rate's name. One list serves the whole program; template
// windows edit its rows through a second cursor (TEfforttemplate).
class TEfforttemplates : public TDataModuleBase, public IObservationReceiverSaved<TEfforttemplate> {
    Q_OBJECT

public:
    explicit TEfforttemplates(QObject* owner = nullptr, bool doNotOpen = false);
    ~TEfforttemplates() override;

    // The shared list, made on first use.
    static TEfforttemplates& GetInstance();
    static void SetWindowHooks(EfforttemplateWindowHooks hooks);

    // Identifier, quantity 1, net price and the default tax rate for a new template row of any
    // cursor over the list's rows.
    void SetDefaults(RowSet& rows);

    // Rows whose name is the text or holds it, in any case, where "%" in the text stands for any
    // run of characters and "_" for any one character; an empty text filters nothing.
    static RowSet::Filter TextFilter(const QString& text);
    // Narrows the list to TextFilter(text), or shows all rows for an empty text.
    void FilterByText(const QString& text);

    // Asks, then deletes the current template and saves. Efforts made from it keep their values.
    bool DeleteCurrentTemplate();
    // The add, edit and delete of the list's popup ("&Hinzufügen", "&Bearbeiten", "&Löschen").
    QAction* ActionEdit();
    QList<QAction*> Actions();

    void Saved(TEfforttemplate*) override { RefreshData(false); }

protected:
    // Refuses templates whose amounts, or those of an effort made from them, do not fit.
    bool BeforeApply() override;

private:
    void CreateTemplateActions();
    void Retranslate();
    void UpdateActions();
    bool event(QEvent* event) override;

    TTaxrates* taxrates_;
    QAction* actionEdit_ = nullptr;
};

// One template, edited in place in the shared list's rows through a cursor of its own; opened by
// identifier, or new when the identifier is empty.
class TEfforttemplate : public TDataModuleCloneBase {
    Q_OBJECT

public:
    TEfforttemplate(QObject* owner, const QString& templateId,
                    TEfforttemplates& list = TEfforttemplates::GetInstance());

    QString TemplateId() const { return templateId_; }
    bool HasChanges() const;
    // Writes the template's changes; tells the template receivers on success.
    bool ExecuteSave();
    // Drops this template's unsaved changes (a new template leaves the list); those of other
    // templates in the shared rows stay.
    void CancelChanges();

private:
    TEfforttemplates& list_;
    QString templateId_;
};
