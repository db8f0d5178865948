#pragma once

#include <QObject>

class QKeyEvent;

namespace junction {

class TForm1;

// The keyboard shortcuts of the main window, the Controls window and the
// presentation view, as an
// event filter on the application: a key pressed in one of those windows,
// while the keyboard focus is not in an edit box, runs its command and is
// taken; any other key goes on as it would. A focused edit box (a line
// edit, a spin box, a text edit) gets every key, so typing "," or "." into a
// setting types it.
//
//   .        one tick forward (pauses first)      ,       one tick back (pauses first)
//   P, Pause run or pause, as "Pause" does         + / -   faster / slower
//   R        restart                                C       the Controls window
//   Ctrl+S   save the frame                         F1      help
//   Ctrl+Q   quit                                   Menu, Shift+F10: the drawing area's menu
//   F11      the presentation view (Escape leaves it)
class TShortcutFilter final : public QObject {
    Q_OBJECT

public:
    TShortcutFilter(TForm1& form, QObject* parent = nullptr);
    ~TShortcutFilter() override;

    // The keys and what they do, one line each, for the help window and the
    // tooltips.
    static QString KeyList();

    // Runs the command of a key event as the filter would; returns whether
    // the key is a shortcut here (and so was taken).
    bool HandleKey(QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the widget that holds the keyboard focus takes typed text.
    static bool FocusInEditBox();
    bool InOurWindows(QObject* watched) const;

    TForm1& Form;
};

}  // namespace junction
