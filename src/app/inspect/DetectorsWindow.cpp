/*
 * Builds the detector table and refills it from the record on each call of Show. Rows follow the
 * order of the record's detectors, and cells are created once and then updated in place, so a
 * refresh at every tick stays cheap. The name cell also carries the detector's id, which the
 * Remove button reads back and emits. The window removes nothing itself: the row goes at the next
 * Show after the record has changed.
 */
#include "app/inspect/DetectorsWindow.h"
#include "app/form/SharedTexts.h"

#include "app/form/ScreenLocale.h"
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace junction {

namespace {

// The order matters: cells from ColumnPassed on hold numbers and are aligned right. ColumnCount
// stays last, as it gives the table its width.
enum TColumn { ColumnName, ColumnPlace, ColumnPassed, ColumnFlow, ColumnSpeed, ColumnHeadway, ColumnCount };

// A figure without a value becomes a dash, which keeps it apart from a measured 0.
QString Figure(const std::optional<double>& value, int decimals)
{
    // On screen: in the user's locale ("14,8" in German).
    return value ? ScreenLocale().toString(*value, 'f', decimals) : QStringLiteral("–");
}

void SetCell(QTableWidget& table, int row, int column, const QString& text)
{
    // A new row has no items yet, so the first call for a cell makes one; the table then owns it.
    // Later calls touch the item just when its text differs, which spares the view needless change
    // signals and repaints. Leaving out the editable flag keeps the user from typing into the
    // cell.
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (column >= ColumnPassed)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
}

}  // namespace

TDetectorsWindow::TDetectorsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Rows(new QTableWidget(0, ColumnCount, this)),
      RemoveButton(new QPushButton(SharedWords("Remove"), this))
{
    setObjectName(QStringLiteral("DetectorsWindow"));
    setWindowTitle(SharedWords("Detectors"));
    // Without this, an open detector table would keep the application running after its main
    // window was closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Showing the window leaves the keyboard focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Rows->setHorizontalHeaderLabels({QCoreApplication::translate("TDetectorsWindow", "detector"), QCoreApplication::translate("TDetectorsWindow", "place"), QCoreApplication::translate("TDetectorsWindow", "passed"),
                                     QCoreApplication::translate("TDetectorsWindow", "flow (veh/h)"),
                                     SharedWords("mean speed (km/h)"),
                                     QCoreApplication::translate("TDetectorsWindow", "mean headway (s)")});
    Rows->verticalHeader()->hide();
    Rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rows->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed column widths: fitting them to their contents would measure every
    // cell's text whenever one changes, that is every tick.
    Rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("TDetectorsWindow",
                                    "Right-click the road in the drawing area to place or remove a detector. "
                                    "Flow, speed and headway cover the last 60 s."),
        this));
    layout->addWidget(Rows);
    layout->addWidget(RemoveButton, 0, Qt::AlignRight);
    resize(760, 220);
    connect(RemoveButton, &QPushButton::clicked, this, [this] {
        const int row = Rows->currentRow();
        // The button is enabled whenever there are detectors, selected or not, so a click can
        // arrive with no current row, which is -1.
        if (row < 0 || Rows->item(row, ColumnName) == nullptr)
            return;
        emit RemoveRequested(Rows->item(row, ColumnName)->data(Qt::UserRole).toInt());
    });
}

void TDetectorsWindow::Show(const measure::TTrafficRecord& record, std::uint64_t tick)
{
    const auto& detectors = record.Detectors();
    // Shrinking drops rows from the end, whichever detector went. With D1, D2 and D3, removing D2
    // leaves two rows, and the loop below rewrites the second as D3.
    if (Rows->rowCount() != static_cast<int>(detectors.size()))
        Rows->setRowCount(static_cast<int>(detectors.size()));
    RemoveButton->setEnabled(!detectors.empty());
    int row = 0;
    for (const auto& detector : detectors) {
        const measure::TDetectorFigures figures = detector->Log.FiguresAt(tick);
        SetCell(*Rows, row, ColumnName, QStringLiteral("D%1").arg(detector->Id));
        // Rewritten at each call, because a row can pass to another detector after a removal.
        // SetCell has just made sure that the item exists.
        Rows->item(row, ColumnName)->setData(Qt::UserRole, detector->Id);
        SetCell(*Rows, row, ColumnPlace, QString::fromStdString(measure::DetectorName(detector->Log.Place())));
        SetCell(*Rows, row, ColumnPassed, QString::number(figures.Passed));
        SetCell(*Rows, row, ColumnFlow, Figure(figures.FlowPerHour, 0));
        SetCell(*Rows, row, ColumnSpeed, Figure(figures.MeanSpeedKmh, 1));
        SetCell(*Rows, row, ColumnHeadway, Figure(figures.MeanHeadwaySeconds, 2));
        ++row;
    }
}

}  // namespace junction
