#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

class QAction;
class QDateEdit;
class QLabel;
class QToolButton;
class TEfforts;
class TEffortstates;

// A list of efforts bound to a customer and/or an invoice (either may be empty), with its state
// colours, state filter, date window and the sums of the rows shown. The frame works on a list of
// its own, so that its filters leave the other effort views alone.
class TFrameEfforts : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    TFrameEfforts(QWidget* parent, const QString& invoiceId, const QString& customerId);

    TEfforts& Efforts() const { return *efforts_; }
    QDateEdit* DateBegin() const { return dateBegin_; }
    QDateEdit* DateEnd() const { return dateEnd_; }
    QLabel* SumNet() const { return sumNet_; }
    QLabel* SumGross() const { return sumGross_; }
    // The state filter (absent on a frame bound to an invoice).
    QList<QAction*> StateFilterActions() const;
    // The colour a row is painted in, invalid when its state has none.
    QColor RowColor(int row, bool selected) const;

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;

protected:
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateSums();
    void Retranslate();

    TEfforts* efforts_;
    TEffortstates* states_ = nullptr;
    QDateEdit* dateBegin_;
    QDateEdit* dateEnd_;
    QLabel* sumNet_;
    QLabel* sumGross_;
    QToolButton* filterButton_ = nullptr;
    QMenu* filterMenu_ = nullptr;
    int colorField_;
    int visibilityField_;
    QList<int> iconFields_;
};
