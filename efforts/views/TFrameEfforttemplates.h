#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

#include <QStringList>

class QAction;
class QLineEdit;
class QMimeData;
class QTimer;
class TEfforttemplates;

// The effort templates with a name filter: the filter box narrows the list 300 ms after the last
// keystroke (at once on Enter, which also empties the box). Selected templates can be dragged
// onto customers to make efforts of them.
class TFrameEfforttemplates : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    explicit TFrameEfforttemplates(QWidget* parent = nullptr);

    TEfforttemplates& Templates() const { return *templates_; }
    QLineEdit* FilterBox() const { return filterBox_; }
    QAction* FilterAction() const { return filterAction_; }
    QTimer* FilterTimer() const { return filterTimer_; }

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;

    // The narrow layout of the main window's navigation page: the filter, the name and the price.
    void SetCompact();

    // The dragged templates: their identifiers in the order they were selected.
    static QMimeData* MakeDragData(const QStringList& templateIds);
    static bool CarriesTemplates(const QMimeData& data);
    static QStringList TemplateIds(const QMimeData& data);
    // One effort per template for the customer and invoice (each may be empty), from the last
    // selected template to the first; templates gone meanwhile are skipped. The number made.
    static int CreateEfforts(const QStringList& templateIds, const QString& customerId,
                             const QString& invoiceId = QString());
    // The identifiers of the selected templates in selection order.
    QStringList SelectedTemplateIds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyFilter();
    void FilterEntered();
    void Retranslate();

    TEfforttemplates* templates_;
    QLineEdit* filterBox_;
    QAction* filterAction_;
    QTimer* filterTimer_;
};
