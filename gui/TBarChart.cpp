/*
 * Draws grouped bars with axis, labels and legend, and reports which bar the mouse is on. The
 * setters only store data and ask for a repaint; no geometry is kept. Layout works out the areas
 * and the value scale from the current size, font and data, and BarRect turns one value into a
 * rectangle within them. Painting, tooltip, cursor and clicks all go through these two, so a bar
 * reacts exactly where it is drawn. The one thing remembered between events is the bar the left
 * button was pressed on.
 */
#include "gui/TBarChart.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Margin = 8;
constexpr double Gap = 4;
// The share of a category's band its bars take; the rest keeps the groups apart.
constexpr double GroupShare = 0.75;
// About this many steps on the value axis.
constexpr int Steps = 5;
// The thickest a bar gets, in lines of text.
constexpr double MaxBar = 3;

// Layout measures with this font and paintEvent draws with it, so the height set aside fits the
// title.
QFont TitleFont(QFont font) {
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return font;
}

// Counts intervals, not labels, so loops over the ticks run up to and including it. Rounding
// matters: 0.6 / 0.2 comes out just below 3 in floating point and would be cut to 2.
int TickCount(double low, double high, double step) {
    return int(std::lround((high - low) / step));
}
} // namespace

TBarChart::TBarChart(QWidget* parent)
    : QWidget(parent) {
    // Moving over a bar shows a pointing hand: bars are clicked.
    setMouseTracking(true);
}

void TBarChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void TBarChart::SetCategories(const QStringList& labels, const QStringList& titles) {
    // The number of labels decides how many categories exist. Values beyond it are neither drawn
    // nor scaled, and a missing title falls back to its label in TipText.
    labels_ = labels;
    titles_ = titles;
    update();
}

void TBarChart::SetBarSets(std::vector<BarSet> sets) {
    sets_ = std::move(sets);
    update();
}

void TBarChart::SetHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    update();
}

void TBarChart::SetLegendVisible(bool visible) {
    legend_ = visible;
    update();
}

void TBarChart::SetValueFormat(int decimals, const QString& suffix) {
    // ValueScale uses this as the upper bound of a clamp that starts at 0, so it must not be
    // negative.
    decimals_ = std::max(0, decimals);
    suffix_ = suffix;
    update();
}

// Indexes out of range and sets with too few values both give 0, so callers can loop over every
// set and category without checking lengths.
double TBarChart::Value(int set, int category) const {
    if (set < 0 || set >= int(sets_.size()) || category < 0 || category >= int(labels_.size()))
        return 0;
    return sets_[std::size_t(set)].values.value(category);
}

// From 0 (or the lowest value below it) to the highest in at most about that many steps of 1, 2 or
// 5 times a power of ten.
TBarChart::Scale TBarChart::ValueScale(int steps) const {
    // Starting both at 0 keeps zero on the axis, where the bars begin: values from 40 to 50 still
    // get an axis from 0.
    double lowest = 0, highest = 0;
    for (int set = 0; set < int(sets_.size()); ++set)
        for (int category = 0; category < int(labels_.size()); ++category) {
            lowest = std::min(lowest, Value(set, category));
            highest = std::max(highest, Value(set, category));
        }
    Scale scale;
    // Without data, with zeros only or with an infinite value the default scale of 0 to 1 stays,
    // which spares later code a division by a zero or infinite span.
    if (!(highest - lowest > 0) || !std::isfinite(highest - lowest))
        return scale;
    // The raw step is rounded up to 1, 2, 5 or 10 times its power of ten. A highest value of 230
    // in 5 steps gives raw 46, magnitude 10, norm 4.6 and so step 50, with the axis ending at 250.
    // With values on both sides of zero there can be one step more: -30 to 70 gives step 20 and an
    // axis from -40 to 80, six steps.
    const double raw = (highest - lowest) / steps;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    scale.step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * magnitude;
    // Counts get no fractional steps: a highest value of 2 would give step 0.5, which is raised to
    // 1.
    if (decimals_ == 0)
        scale.step = std::max(scale.step, 1.0);
    // The small allowance keeps 1.0 / 0.2 from becoming a sixth step.
    scale.low = std::floor(lowest / scale.step + 1e-9) * scale.step;
    scale.high = std::ceil(highest / scale.step - 1e-9) * scale.step;
    // The step sets the decimals of the labels, up to decimals_: 0.05 asks for 2, while 20 gives
    // -1 and is raised to 0.
    scale.decimals = std::clamp(int(-std::floor(std::log10(scale.step) + 1e-9)), 0, decimals_);
    return scale;
}

// Title and legend are cut off the area first; axis labels and plot share the rest.
TBarChart::Geometry TBarChart::Layout() const {
    const QFontMetricsF fm(font());
    const QFontMetricsF titleFm(TitleFont(font()));
    Geometry g;
    QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    g.title = QRectF(area.left(), area.top(), area.width(), titleFm.height());
    area.setTop(g.title.bottom() + Gap);
    // When this is skipped g.legend stays null, which paintEvent takes as the sign to draw none.
    if (legend_ && !sets_.empty()) {
        g.legend = QRectF(area.left(), area.bottom() - fm.height(), area.width(), fm.height());
        area.setBottom(g.legend.top() - 2 * Gap);
    }
    double labelWidth = 0;
    if (horizontal_) {
        for (const QString& label : labels_)
            labelWidth = std::max(labelWidth, fm.horizontalAdvance(label));
        // Long names may take at most 40 percent of the width; paintEvent shortens them to fit.
        labelWidth = std::min(labelWidth, area.width() * 0.4);
    }
    // Fewer steps while their labels would crowd each other in a small chart.
    for (int steps = Steps; steps >= 1; --steps) {
        // Scale, label width and plot size depend on each other, so each pass works out all three
        // for one number of steps and then checks the fit.
        g.scale = ValueScale(steps);
        const int ticks = TickCount(g.scale.low, g.scale.high, g.scale.step);
        double tickWidth = 0;
        for (int i = 0; i <= ticks; ++i)
            tickWidth = std::max(tickWidth, fm.horizontalAdvance(QLocale().toString(g.scale.low + i * g.scale.step, 'f',
                                                                                    g.scale.decimals)));
        if (horizontal_) {
            // The last tick's label is centred on the plot's right edge.
            g.plot = QRectF(area.left() + labelWidth + Gap, area.top(), area.width() - labelWidth - Gap - tickWidth / 2,
                            area.height() - fm.height() - Gap);
            g.categoryAxis = QRectF(area.left(), g.plot.top(), labelWidth, g.plot.height());
        } else {
            // The top tick's label is centred on the plot's top edge.
            g.plot = QRectF(area.left() + tickWidth + Gap, area.top() + fm.height() / 2, area.width() - tickWidth - Gap,
                            area.height() - fm.height() * 1.5 - Gap);
            g.categoryAxis = QRectF(g.plot.left(), g.plot.bottom() + Gap, g.plot.width(), fm.height());
        }
        // Horizontally this is the space left between two neighbouring labels, vertically the
        // distance between their lines; either must be at least one text height. A plot 300 wide
        // with 5 ticks and labels 40 wide leaves 20. If no pass fits, the one with a single step
        // stands.
        const double room = horizontal_ ? g.plot.width() / ticks - tickWidth : g.plot.height() / ticks;
        if (room >= fm.height())
            break;
    }
    // A very small widget can leave a negative size here.
    g.plot.setWidth(std::max(1.0, g.plot.width()));
    g.plot.setHeight(std::max(1.0, g.plot.height()));
    return g;
}

QRectF TBarChart::BarRect(int set, int category) const {
    return BarRect(Layout(), set, category);
}

QRectF TBarChart::BarRect(const Geometry& g, int set, int category) const {
    if (set < 0 || set >= int(sets_.size()) || category < 0 || category >= int(labels_.size()))
        return {};
    const double length = horizontal_ ? g.plot.height() : g.plot.width();
    const double band = length / labels_.size();
    // A lone customer's bar should not fill the chart.
    const double bar = std::min(band * GroupShare / sets_.size(), MaxBar * fontMetrics().height());
    // The group is centred in its band. With a plot 400 wide, 4 categories, 2 sets and text 16
    // high, a band is 100 and a bar 37.5, so set 1 of category 1 starts at 100 + 12.5 + 37.5 =
    // 150.
    const double across = band * category + (band - bar * sets_.size()) / 2 + bar * set;
    const double span = g.scale.high - g.scale.low;
    // Both are fractions of the axis: where zero lies and where the value lies. On an axis from
    // -40 to 80 zero is at 1/3 and -30 at 1/12, so min, max and abs below make the bar run from
    // zero in either direction. A value of 0 gives an empty rectangle, which BarAt never hits.
    const double from = (0 - g.scale.low) / span, to = (Value(set, category) - g.scale.low) / span;
    if (horizontal_)
        return QRectF(g.plot.left() + std::min(from, to) * g.plot.width(), g.plot.top() + across,
                      std::abs(to - from) * g.plot.width(), bar);
    return QRectF(g.plot.left() + across, g.plot.bottom() - std::max(from, to) * g.plot.height(), bar,
                  std::abs(to - from) * g.plot.height());
}

std::optional<std::pair<int, int>> TBarChart::BarAt(const QPointF& pos) const {
    // One layout serves the whole search. Bars of a group touch, so on a shared edge the set with
    // the lower index wins.
    const Geometry g = Layout();
    for (int set = 0; set < int(sets_.size()); ++set)
        for (int category = 0; category < int(labels_.size()); ++category)
            if (BarRect(g, set, category).contains(pos))
                return std::pair{set, category};
    return std::nullopt;
}

// Reads sets_ without a check, so the indexes must come from BarAt. The set's name is added only
// when there are several sets to tell apart.
QString TBarChart::TipText(int set, int category) const {
    QString text = titles_.value(category, labels_.value(category));
    if (sets_.size() > 1)
        text += QLatin1Char(' ') + sets_[std::size_t(set)].name;
    return text + QStringLiteral(": ") + QLocale().toString(Value(set, category), 'f', decimals_) + suffix_;
}

// Everything is placed from the current size, so a resize simply paints anew.
void TBarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    // The grid is the text colour made faint, so it follows a light or dark palette.
    grid.setAlpha(40);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const Geometry g = Layout();
    const QFontMetricsF fm(font());
    p.setPen(text);
    p.setFont(TitleFont(font()));
    p.drawText(g.title, Qt::AlignCenter, QFontMetricsF(p.font()).elidedText(title_, Qt::ElideRight, g.title.width()));
    p.setFont(font());
    // Without categories only frame and title are painted; the band width below divides by their
    // number.
    if (labels_.isEmpty())
        return;

    // The value axis: a grid line and a label per step, the zero line stronger.
    const Scale& s = g.scale;
    const double span = s.high - s.low;
    for (int i = 0; i <= TickCount(s.low, s.high, s.step); ++i) {
        const double value = s.low + i * s.step;
        const QString label = QLocale().toString(value, 'f', s.decimals);
        // low + i * step can miss zero by a rounding error, so the tick within half a step of it
        // counts as the zero line.
        p.setPen(std::abs(value) < s.step / 2 ? palette().color(QPalette::Mid) : grid);
        if (horizontal_) {
            const double x = g.plot.left() + (value - s.low) / span * g.plot.width();
            p.drawLine(QPointF(x, g.plot.top()), QPointF(x, g.plot.bottom()));
            p.setPen(text);
            // The rectangle reaches equally far to both sides of x, which centres the label on its
            // grid line.
            p.drawText(QRectF(x - g.plot.width(), g.plot.bottom() + Gap, 2 * g.plot.width(), fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, label);
        } else {
            const double y = g.plot.bottom() - (value - s.low) / span * g.plot.height();
            p.drawLine(QPointF(g.plot.left(), y), QPointF(g.plot.right(), y));
            p.setPen(text);
            p.drawText(QRectF(0, y - fm.height() / 2, g.plot.left() - Gap, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, label);
        }
    }

    // Painted after the grid so that the bars cover its lines.
    for (int set = 0; set < int(sets_.size()); ++set)
        for (int category = 0; category < int(labels_.size()); ++category)
            p.fillRect(BarRect(g, set, category), sets_[std::size_t(set)].color);

    p.setPen(text);
    // Must stay the same division as in BarRect, or the labels drift away from their bars.
    const double band = (horizontal_ ? g.plot.height() : g.plot.width()) / labels_.size();
    for (int category = 0; category < int(labels_.size()); ++category) {
        if (horizontal_) {
            const QRectF cell(g.categoryAxis.left(), g.plot.top() + band * category, g.categoryAxis.width(), band);
            p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter,
                       fm.elidedText(labels_[category], Qt::ElideRight, cell.width()));
        } else {
            const QRectF cell(g.plot.left() + band * category, g.categoryAxis.top(), band, fm.height());
            p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop,
                       fm.elidedText(labels_[category], Qt::ElideRight, cell.width()));
        }
    }

    // The legend: a swatch and the name of each set, centred in one row.
    if (g.legend.isNull())
        return;
    const double swatch = fm.height() * 0.7, spacing = fm.height();
    double width = 0;
    for (const BarSet& set : sets_)
        width += swatch + Gap + fm.horizontalAdvance(set.name) + spacing;
    // The sum includes a spacing after the last name, which is left out for centring. Names 40 and
    // 60 wide with text 20 high sum to 78 + 98 = 176, so the row is 156 wide and starts 78 left of
    // the centre.
    double x = g.legend.center().x() - (width - spacing) / 2;
    for (const BarSet& set : sets_) {
        p.fillRect(QRectF(x, g.legend.center().y() - swatch / 2, swatch, swatch), set.color);
        x += swatch + Gap;
        const double nameWidth = fm.horizontalAdvance(set.name);
        p.drawText(QRectF(x, g.legend.top(), nameWidth + 1, g.legend.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   set.name);
        x += nameWidth + spacing;
    }
}

bool TBarChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the bar's rectangle makes the tip vanish once the mouse leaves that bar.
        if (const auto bar = BarAt(help->pos()))
            QToolTip::showText(help->globalPos(), TipText(bar->first, bar->second), this,
                               BarRect(bar->first, bar->second).toAlignedRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TBarChart::mousePressEvent(QMouseEvent* event) {
    // Pressing beside the bars stores nothing, which also replaces an earlier bar.
    if (event->button() == Qt::LeftButton)
        pressed_ = BarAt(event->position());
    QWidget::mousePressEvent(event);
}

// A click is a press and a release on the same bar.
void TBarChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Taken and cleared before the signal goes out, so one press gives at most one click.
        const auto pressed = std::exchange(pressed_, std::nullopt);
        // The first test is needed because two empty results compare equal: a press and release
        // beside the bars would otherwise count as a click.
        if (pressed && pressed == BarAt(event->position()))
            emit BarClicked(pressed->first, pressed->second);
    }
    QWidget::mouseReleaseEvent(event);
}

void TBarChart::mouseMoveEvent(QMouseEvent* event) {
    // Runs with no button held as well, since the constructor turned on mouse tracking.
    if (BarAt(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}
