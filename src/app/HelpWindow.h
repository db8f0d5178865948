#pragma once

#include <QWidget>

namespace junction {

// The short help that F1 opens, in a window of its own: what the window
// shows, what the settings do, and the keys. Closing it only hides it; it
// does not keep the program running once the main window has closed.
class THelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The help as HTML.
    static QString HelpHtml();

    QSize sizeHint() const override;
};

}  // namespace junction
