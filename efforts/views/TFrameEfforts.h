#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QMimeData;
class QToolButton;
class TEffortOrphans;
class TEfforts;
class TEffortstates;

// A list of efforts bound to a customer and/or an invoice (either may be empty), with its state
// colours, state filter, date window and the sums of the rows shown. The frame works on a list of
// its own, so that its filters leave the other effort views alone. Efforts not yet billed can be
// dragged onto other effort lists and customers; efforts, templates and articles dropped here join the
// frame's customer and invoice. A frame bound to an open invoice offers the customer's efforts
// on no invoice in its orphan box.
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

    // The orphan box and its list (null unless bound to an invoice without number).
    QComboBox* OrphanBox() const { return orphanBox_; }
    TEffortOrphans* Orphans() const { return orphans_; }

    // "Auf Rechnung disponieren...": one entry per open invoice the current effort can go on,
    // filled each time the popup menu opens.
    QMenu* InvoiceMenu() const { return invoiceMenu_; }
    void FillInvoiceMenu();

    // The selected efforts, from the last selected to the first.
    QStringList SelectedEffortIds() const;
    // Whether a selected effort lies on a concluded invoice (such a selection is not dragged).
    bool SelectionHasBilled() const;
    // Whether efforts and templates may be dropped here.
    bool AcceptsDrops();

    // The dragged efforts: their identifiers and the list they were taken from.
    static QMimeData* MakeDragData(TEfforts& source, const QStringList& effortIds);
    static bool CarriesEfforts(const QMimeData& data);
    // Moves the dragged efforts to the customer and invoice (asking once, through their list);
    // a refusal is shown. False when nothing moved.
    static bool MoveDropped(const QMimeData& data, const QString& customerId, const QString& invoiceId);

    // "Leistung aus Artikel" and "Leistung aus Vorlage": a choice, then a new effort of the frame's
    // customer and invoice.
    QAction* ActionFromArticle() const { return actionFromArticle_; }
    QAction* ActionFromTemplate() const { return actionFromTemplate_; }
    // A new effort from the article, saved; false when none was made (an inactive article makes
    // none, a list bound to a concluded invoice takes none).
    bool AddFromArticle(const QString& articleId);
    // A new effort from the template, as a template dropped onto the list makes it.
    bool AddFromTemplate(const QString& templateId);

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;

protected:
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StyleCell(QStyleOptionViewItem* option, const QModelIndex& index) const;
    void CreateOrphanBox();
    void FillOrphanBox();
    bool HandleDrag(QEvent* event);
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
    QMenu* invoiceMenu_ = nullptr;
    int colorField_;
    int visibilityField_;
    QList<int> iconFields_;
    TEffortOrphans* orphans_ = nullptr;
    QComboBox* orphanBox_ = nullptr;
    QList<QToolButton*> orphanButtons_;
    QAction* actionFromArticle_ = nullptr;
    QAction* actionFromTemplate_ = nullptr;
};
