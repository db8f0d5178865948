#pragma once

#include <QWidget>

class QEvent;
class QPaintEvent;

namespace junction {

// A red frame painted over an edit box whose text does not convert. It is a
// child of the box, covers it whole, follows its size and takes no input, so
// the box below looks and works as before apart from the frame.
class TErrorMark final : public QWidget {
    Q_OBJECT

public:
    // Hidden until shown; box must outlive the mark (it owns it).
    explicit TErrorMark(QWidget& box);

    // The frame's colour.
    static QColor Colour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace junction
