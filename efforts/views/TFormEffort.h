#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"

#include <QList>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TEffort;
class TFieldBinder;
class TTaxrates;

// One effort in a child window: its name, prices, taxation, links and dates. The totals follow
// quantity and prices at once; typing in the net or the gross price chooses the entry mode.
class TFormEffort : public TChildFormBase, public IObservationReceiverChanged<TEffort> {
    Q_OBJECT

public:
    // An empty effort identifier makes a new effort for the customer and invoice (each may be empty).
    TFormEffort(const QString& customerId, const QString& invoiceId, const QString& effortId,
                QWidget* parent = nullptr);
    ~TFormEffort() override;

    TEffort& Effort() const { return *effort_; }
    QString EffortId() const;
    QAction* ActionSave() const { return actionSave_; }
    QAction* ActionAdd() const { return actionAdd_; }
    QAction* ActionRecalculate() const { return actionRecalculate_; }
    // "Artikel …": a choice of an active article, whose values the effort takes over.
    QAction* ActionArticle() const { return actionArticle_; }
    // The effort takes over name, description, unit, price, tax rate and the link of the article
    // (not saved yet); false when there is no such active article or the effort is billed.
    bool TakeArticle(const QString& articleId);

    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    void Changed(TEffort* sender) override;
    QSize sizeHint() const override { return {620, 720}; }

protected:
    void QueryClose(bool& canClose) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDoubleSpinBox* Amount(QWidget* parent, const QString& field, bool readOnly);
    void Refresh();
    void SetCalcType(int type);
    void Retranslate();

    TEffort* effort_;
    TTaxrates* taxrates_;
    TFieldBinder* binder_;
    QString customerId_;
    QString invoiceId_;
    QList<QGroupBox*> groups_;
    QList<QLabel*> captions_;
    QLineEdit* acronym_;
    QDoubleSpinBox* quantity_;
    QComboBox* unit_;
    QDoubleSpinBox* priceNet_;
    QDoubleSpinBox* priceGross_;
    QComboBox* taxrate_;
    QList<QDoubleSpinBox*> totalsAs_;
    QList<QDoubleSpinBox*> totalsPs_;
    QRadioButton* calcSingle_;
    QRadioButton* calcTotal_;
    QLabel* integrity_;
    QComboBox* customer_;
    QToolButton* customerButton_;
    QToolButton* invoiceButton_;
    QLabel* effortId_;
    QAction* actionSave_;
    QAction* actionAdd_;
    QAction* actionRecalculate_;
    QAction* actionArticle_;
};
