#pragma once

#include "data/TDataModuleBase.h"

class TTaxrates;
struct ArticleValues;

// One effort, opened by identifier or made new for a customer and/or an invoice. Trigger fields
// recalculate the amounts at once, in net or gross entry. Saving refuses to change the name,
// amounts or invoice of an effort on a concluded invoice, whoever asks.
class TEffort : public TDataModuleBase {
    Q_OBJECT

public:
    // An empty effort identifier makes a new effort for the customer and invoice (each may be empty).
    TEffort(QObject* owner, const QString& customerId, const QString& invoiceId, const QString& effortId);
    ~TEffort() override;

    QString EffortId() const { return effortId_; }
    QString CustomerId() const { return customerId_; }
    QString InvoiceId() const { return invoiceId_; }
    QString Acronym();

    bool PriceIsNet() const { return priceIsNet_; }
    // Switching the entry mode recalculates at once.
    void SetPriceIsNet(bool priceIsNet);
    // "Neuberechnung Steuern": the amounts in the current entry mode.
    void Recalculate();
    // The effort lies on a concluded invoice (one with a number).
    bool IsBilled();
    bool TaxMethodsAgree();

    // Posts and writes the effort; tells the effort receivers on success. A failure is shown.
    bool ExecuteSave() override;
    // Fills a new effort from a template row (EFFORTTEMPLATE_* columns) and saves it.
    bool ApplyTemplate(const RowSet& effortTemplate);
    // Takes over an article's name, description, unit, price (in its price mode), tax rate and
    // identifier, without saving; the amounts follow at once.
    void TakeArticle(const ArticleValues& article);
    // Fills a new effort from an article and saves it.
    bool ApplyArticle(const ArticleValues& article);
    // Fills a new effort from the current row of an effort list and saves it ("Duplizieren"). A
    // copy of a billed effort stays with the customer but off the concluded invoice.
    bool CopyFrom(const RowSet& source);

    // "Neue Leistung", then "Neue Leistung (1)", ... as no effort is named so yet.
    static QString MakeDefaultAcronym();

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void SetDefaults();
    void DataChange(int field);
    void Repair();
    bool Fail(const QString& text);

    QString customerId_;
    QString invoiceId_;
    QString effortId_;
    bool priceIsNet_ = true;
    TTaxrates* taxrates_ = nullptr;
};
