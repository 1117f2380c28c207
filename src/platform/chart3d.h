#pragma once
// A three-dimensional bar chart placed on a window. The window assigns its
// members one by one, as the design addresses the component: the type, the
// row's label, the column and row counts, then per column (chosen with
// Column) the value and the label, last the legend; it reads nothing back.
// What the user does with the chart (turning it with Ctrl and the mouse,
// marking a column, dragging the labels, resizing it by its handles, hiding
// the labels) is the component's own.
#include "controls.h"
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

namespace vt {

// The chart types the component draws.
namespace chart {
inline constexpr int Bar3d = 1; // three-dimensional bars
} // namespace chart

// The members the window assigns.
class ChartView {
public:
    virtual ~ChartView() = default;
    virtual void setChartType(int type) = 0;
    virtual void setRowLabel(const QString& label) = 0;
    virtual void setColumnCount(int n) = 0;
    virtual void setRowCount(int n) = 0;
    // The current column, from 1: Data and ColumnLabel go to it.
    virtual void setColumn(int k) = 0;
    // A number or a text read as its leading number.
    virtual void setData(const Variant& value) = 0;
    virtual void setColumnLabel(const QString& label) = 0;
    virtual void setShowLegend(bool on) = 0;
};

// Where chart controls get their view; without one installed in the services
// (the tests install a recording one) every chart is painted.
class Charts {
public:
    virtual ~Charts() = default;
    // The view of the chart control named `control` ("Bio1.Chart1").
    virtual std::unique_ptr<ChartView> make(const QString& control) = 0;
};

// The pure geometry of the painted chart: one row of boxes standing on a
// floor (downwards for negative values), seen from an angle.
namespace chart3d {

struct Angle {
    double yaw = -28;  // degrees about the vertical axis
    double pitch = 22; // degrees the viewer looks down from
};

// One visible face of a bar, in screen pixels; faces come in painting order
// (farthest first), so the last one containing a point is the one seen there.
struct Face {
    int column = 0; // from 0
    int side = 0;   // 0 top or bottom, 1 front or back, 2 a side: for the shading
    QPolygonF points;
};

struct Scene {
    QPolygonF floor;
    std::vector<Face> faces;
    // Where each column's label and value go: below the floor's front edge
    // and above the bar's top, in screen pixels.
    std::vector<QPointF> labelAt, valueAt;
    QRectF bounds; // of everything drawn
};

// The scene of the values fitted into `area` (centred, `zoom` times the fit).
Scene layout(const std::vector<double>& values, Angle angle, double zoom, const QRectF& area);
// The column whose face is seen at `p`, -1 when none.
int columnAt(const Scene& scene, QPointF p);
// The angle after a drag of (dx, dy) pixels: sideways turns, up and down tilts
// (held between looking from the side and from above).
Angle turned(Angle a, double dx, double dy);

} // namespace chart3d

// The painted view: QPainter only.
class PaintedChart : public QWidget, public ChartView {
public:
    explicit PaintedChart(QWidget* parent);

    void setChartType(int type) override;
    void setRowLabel(const QString& label) override;
    void setColumnCount(int n) override;
    void setRowCount(int n) override;
    void setColumn(int k) override;
    void setData(const Variant& value) override;
    void setColumnLabel(const QString& label) override;
    void setShowLegend(bool on) override;

    // What the user made of it (the tests read these).
    int markedColumn() const { return marked_; } // from 1; 0 none
    chart3d::Angle angle() const { return angle_; }
    double zoom() const { return zoom_; }
    bool selected() const { return selected_; }
    bool labelsShown() const { return labelsShown_; }
    QPointF legendShift() const { return legendShift_; }
    QRectF legendRect() const;
    QRectF titleRect() const;
    // The corner handles of the selected chart.
    std::vector<QRectF> handles() const;
    // A column's label as drawn: its lines and the box they stand in. Labels
    // too wide for their column break at a blank, and, when that is not
    // enough, stand on two rows in turn, each with the room of two columns.
    struct DrawnLabel {
        QStringList lines;
        QRectF box;
    };
    std::vector<DrawnLabel> drawnLabels() const;
    QFont labelFont() const { return smallFont(); }
    chart3d::Scene scene() const;

    // Most columns a chart takes; a larger count is held to it.
    static constexpr int MaxColumns = 64;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    struct Column {
        Variant value;
        QString label;
    };
    enum class Drag { None, Turn, Title, Legend, Handle };
    QRectF plotArea() const;
    QFont smallFont() const;
    // The width a column's value takes.
    double labelRoom() const;
    struct LabelLayout {
        std::vector<QStringList> lines;
        int rows = 1;      // 2: the labels stand on two rows in turn
        double room = 0;   // the width each label may take
        double lineHeight = 0;
        int linesPerRow = 1;
        double band = 0;   // the height under the plot that the labels take
    };
    LabelLayout labelLayout() const;
    double plotWidth() const;
    QRectF labelRect(const chart3d::Scene& s, std::size_t i) const;
    QRectF labelRect(const chart3d::Scene& s, const LabelLayout& l, std::size_t i) const;
    std::vector<double> numbers() const;
    void clickAt(QPointF p);
    int legendEntryAt(QPointF p) const;

    int type_ = chart::Bar3d, rows_ = 1, current_ = 1;
    QString rowLabel_;
    std::vector<Column> columns_;
    bool legend_ = false;

    chart3d::Angle angle_;
    double zoom_ = 1;
    int marked_ = 0;
    bool selected_ = false, labelsShown_ = true;
    QPointF titleShift_, legendShift_;

    Drag drag_ = Drag::None;
    QPointF pressAt_, lastAt_;
    bool moved_ = false;
    double zoomAtPress_ = 1;
    QPointF shiftAtPress_;
};

// The chart as a control of a window.
class Chart3D : public Control {
public:
    Chart3D(Form* f, QWidget* c, const QString& n, int i = -1);
    ~Chart3D() override;

    void setChartType(int type) { view_->setChartType(type); }
    void setRowLabel(const QString& label) { view_->setRowLabel(label); }
    void setColumnCount(int n) { view_->setColumnCount(n); }
    void setRowCount(int n) { view_->setRowCount(n); }
    void setColumn(int k) { view_->setColumn(k); }
    void setData(const Variant& value) { view_->setData(value); }
    void setColumnLabel(const QString& label) { view_->setColumnLabel(label); }
    void setShowLegend(bool on) { view_->setShowLegend(on); }

    // The painted view; none when the services gave another.
    PaintedChart* painted() const { return painted_; }

private:
    std::unique_ptr<ChartView> given_;
    PaintedChart* painted_ = nullptr;
    ChartView* view_ = nullptr;
};

} // namespace vt
