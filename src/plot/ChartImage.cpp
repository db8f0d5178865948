#include "plot/ChartImage.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace junction::plot {

QImage RenderChart(QChart& chart, QSize size, const std::function<void(QPainter&)>& overlay)
{
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    // The chart lays out its axes and plot area through its layout; without an
    // event loop turning, that is done here, before painting.
    if (chart.layout() != nullptr)
        chart.layout()->activate();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
        if (overlay)
            overlay(painter);
    }
    scene.removeItem(&chart);
    return image;
}

void StyleChart(QChart& chart, const TChartLabels& labels)
{
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    chart.setBackgroundBrush(Qt::white);
    chart.setTitle(labels.Title);
    QFont title = chart.titleFont();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.15);
    chart.setTitleFont(title);
}

}  // namespace junction::plot
