#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

// A bar chart drawn with QPainter: a title, categories along one axis, one or more sets of bars
// grouped side by side per category, a value axis with round steps and a legend at the bottom.
// Drawn by hand because the overview's three charts are all the program needs, and Qt Charts
// would be loaded, with OpenGL, at every start just for them.
class TBarChart : public QWidget {
    Q_OBJECT

public:
    struct BarSet {
        QString name;
        QColor color;
        QList<double> values; // one per category; missing ones count as 0
    };

    explicit TBarChart(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    // Labels: what the category axis shows; titles, when given: the longer names for the tooltip.
    void SetCategories(const QStringList& labels, const QStringList& titles = {});
    void SetBarSets(std::vector<BarSet> sets);
    // Horizontal: the categories from top to bottom on the left, the bars growing to the right.
    void SetHorizontal(bool horizontal);
    void SetLegendVisible(bool visible);
    // Decimals of a value in the tooltip; 0 also keeps the axis in whole steps (counts).
    void SetValueFormat(int decimals, const QString& suffix = {});

    QString Title() const { return title_; }
    const QStringList& Categories() const { return labels_; }
    const std::vector<BarSet>& BarSets() const { return sets_; }
    double Value(int set, int category) const;
    // Where the bar is drawn at the widget's current size; empty when there is none.
    QRectF BarRect(int set, int category) const;

    QSize minimumSizeHint() const override { return {360, 240}; }
    QSize sizeHint() const override { return {520, 320}; }

signals:
    void BarClicked(int set, int category);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Scale {
        double low = 0, high = 1, step = 1;
        int decimals = 0;
    };
    struct Geometry {
        QRectF title, plot, legend;
        QRectF categoryAxis; // below the plot, or left of it when horizontal
        Scale scale;
    };

    Scale ValueScale(int steps) const;
    Geometry Layout() const;
    QRectF BarRect(const Geometry& g, int set, int category) const;
    std::optional<std::pair<int, int>> BarAt(const QPointF& pos) const;
    QString TipText(int set, int category) const;

    QString title_;
    QStringList labels_, titles_;
    std::vector<BarSet> sets_;
    bool horizontal_ = false;
    bool legend_ = true;
    int decimals_ = 0;
    QString suffix_;
    std::optional<std::pair<int, int>> pressed_;
};
