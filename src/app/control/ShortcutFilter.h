#pragma once

#include "app/control/KeyTable.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace junction {

// The program's keys (KeyTable), as an event filter on the application: a
// key pressed in any window of the program (the main window and every
// companion window; not in menus or dialogs) that is a key of the table
// where it was pressed runs its command and is taken; any other key goes on
// as it would. Where an edit box has the keyboard focus, the single keys
// (letters, ".", "+") go to the box, so typing "," or "p" into a setting
// types it; the Ctrl forms and function keys act there too. What a command
// does is the window's wiring's, which the filter hands it to.
class TShortcutFilter final : public QObject {
    Q_OBJECT

public:
    // Runs command as its key does, pressed in window.
    using TRun = std::function<void(TCommand command, QWidget* window)>;

    // main: the main window; drawingArea: its drawing area, where the keys
    // of TKeyScope::DrawingArea act while it has the focus. Both must
    // outlive the filter.
    TShortcutFilter(QWidget& main, QWidget& drawingArea, TRun run, QObject* parent = nullptr);
    ~TShortcutFilter() override;

    // Runs the command of a key event pressed in window, as the filter
    // would; returns whether the key is a key of the table there (and so was
    // taken).
    bool HandleKey(QKeyEvent& event, QWidget* window);
    // A window that shows the drawing area (the presentation view): the
    // drawing area's keys act there too. Null for none; it must outlive the
    // filter or be taken back first.
    void SetDrawingAreaWindow(QWidget* window) { DrawingAreaWindow = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the widget that holds the keyboard focus takes typed text.
    static bool FocusInEditBox();
    // The window of the program that watched lies in, or null.
    static QWidget* ProgramWindow(QObject* watched);

    QWidget& Main;
    QWidget& DrawingArea;
    QWidget* DrawingAreaWindow = nullptr;
    TRun Run;
};

}  // namespace junction
