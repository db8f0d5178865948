#pragma once

#include "app/control/KeyTable.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace junction {

class TForm1;

// The program's keys (KeyTable), as an event filter on the application: a
// key pressed in any window of the program (the main window and every
// companion window; not in menus or dialogs) that is a key of the table
// where it was pressed runs its command and is taken; any other key goes on
// as it would. Where an edit box has the keyboard focus, the single keys
// (letters, ".", "+") go to the box, so typing "," or "p" into a setting
// types it; the Ctrl forms and function keys act there too.
class TShortcutFilter final : public QObject {
    Q_OBJECT

public:
    TShortcutFilter(TForm1& form, QObject* parent = nullptr);
    ~TShortcutFilter() override;

    // Runs the command of a key event pressed in window, as the filter
    // would; returns whether the key is a key of the table there (and so was
    // taken).
    bool HandleKey(QKeyEvent& event, QWidget* window);
    // Runs a command as its key does in window.
    void Run(TCommand command, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the widget that holds the keyboard focus takes typed text.
    static bool FocusInEditBox();
    // The window of the program that watched lies in, or null.
    static QWidget* ProgramWindow(QObject* watched);

    TForm1& Form;
};

}  // namespace junction
