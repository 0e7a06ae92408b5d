#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

#include <functional>

class QAction;
class QLineEdit;
class QMimeData;
class QTimer;
class TCustomers;

// The customer list with its word search: the search box narrows the list 300 ms after the last
// keystroke, Enter opens the customer found (or offers to create one named like the search).
// The frame works on a list of its own, so that its search and activity filter leave the other
// customer views alone.
class TFrameCustomers : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    explicit TFrameCustomers(QWidget* parent = nullptr);

    TCustomers& Customers() const { return *customers_; }
    QLineEdit* SearchBox() const { return searchBox_; }
    QAction* FilterAction() const { return filterAction_; }
    QTimer* SearchTimer() const { return searchTimer_; }

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;

    // The narrow layout of the main window's navigation page: the search only, and the flag,
    // the customer and the two counts.
    void SetCompact();
    // "Insgesamt 3 Rechnungen vorhanden" for a count cell, empty for any other cell.
    QString HintAt(const QModelIndex& index) const;

    // What other lists drop onto a customer row comes from layers above the customers; they say
    // here which drags they take and what a drop onto a customer does.
    struct DropHandler {
        std::function<bool(const QMimeData& data)> accepts;
        std::function<void(const QMimeData& data, const QString& customerId)> drop;
    };
    static void AddDropHandler(DropHandler handler);

protected:
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplySearch();
    void SearchEntered();
    void Retranslate();
    static const DropHandler* HandlerFor(const QMimeData* data);

    TCustomers* customers_;
    QLineEdit* searchBox_;
    QAction* filterAction_;
    QTimer* searchTimer_;
    QMenu* viewMenu_;
    QList<QAction*> separators_;
    int flagField_;
    int activeField_;
    int effortField_;
    int invoiceField_;
};
