#pragma once

#include "measure/TrafficRecord.h"

#include <QWidget>

#include <cstdint>

class QPushButton;
class QTableWidget;

namespace junction {

// The detectors and their live figures, one row each: cars passed, the flow
// in vehicles per hour and the mean speed of the passing cars over the last
// 60 s, and the mean time headway between them. Closing it only hides it.
class TDetectorsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit TDetectorsWindow(QWidget* parent = nullptr);

    // Shows the figures of record's detectors as they stood after tick.
    void Show(const measure::TTrafficRecord& record, std::uint64_t tick);

    // The table, one row a detector in order of placing.
    QTableWidget* Table() const { return Rows; }

signals:
    // "Remove" with a row selected.
    void RemoveRequested(int id);

private:
    QTableWidget* Rows;
    QPushButton* RemoveButton;
};

}  // namespace junction
