#pragma once

#include "data/grid/TFrameTemplateStandardList.h"

#include <QStringList>

class QAction;
class QLineEdit;
class QMimeData;
class QTimer;
class TArticles;

// The article catalogue with its word search and activity filter: the search box narrows the list
// 300 ms after the last keystroke. Selected articles can be dragged onto effort lists to make
// efforts of them. The frame works on a list of its own.
class TFrameArticles : public TFrameTemplateStandardList {
    Q_OBJECT

public:
    explicit TFrameArticles(QWidget* parent = nullptr);

    TArticles& Articles() const { return *articles_; }
    QLineEdit* SearchBox() const { return searchBox_; }
    QTimer* SearchTimer() const { return searchTimer_; }

    int FirstActionButtonIndex() const override { return 4; }
    QList<QAction*> ModuleActions() override;

    // The dragged articles: their identifiers.
    static QMimeData* MakeDragData(const QStringList& articleIds);
    static bool CarriesArticles(const QMimeData& data);
    static QStringList ArticleIds(const QMimeData& data);
    // The identifiers of the selected articles (the current one without a selection).
    QStringList SelectedArticleIds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    TArticles* articles_;
    QLineEdit* searchBox_;
    QTimer* searchTimer_;
};
