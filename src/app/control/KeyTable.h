#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;

namespace junction {

// What a key of the program does.
enum class TCommand {
    StepForward,
    StepBack,
    RunPause,
    Faster,
    Slower,
    Restart,
    Controls,
    SpaceTime,
    Plots,
    NextCar,
    PreviousCar,
    PlaceDetector,
    PlaceForward,
    PlaceBack,
    PlaceOtherRoad,
    Settings,
    SaveFrame,
    Presentation,
    Help,
    Quit,
    Menu,
    Close,
    FocusDrawingArea,
};

// Where a key works.
enum class TKeyScope {
    // In every window of the program.
    AnyWindow,
    // While the drawing area has the keyboard focus, and in the
    // presentation view, which shows the drawing area.
    DrawingArea,
    // In a companion window (every window but the main one).
    Companion,
    // In the main window.
    MainWindow,
};

// One row of the key table: the command, its caption (the words of the menu
// entry and of the help), and its keys. Single keys (a letter, ".", "+")
// act only where no text is typed; the other keys (Ctrl forms, function
// keys) act in edit boxes too, except where an edit box has a use of its own
// for them (the Menu key and Shift+F10 open the box's own menu).
struct TKeyBinding {
    TCommand Command;
    QString Caption;
    TKeyScope Scope;
    QList<QKeySequence> SingleKeys;
    QList<QKeySequence> AnywhereKeys;
};

// The program's keys, in the order the help lists them. The shortcut
// filter, the help window and the menu's shortcut captions all read it.
const QList<TKeyBinding>& KeyTable();

// The row of a command.
const TKeyBinding& KeyBinding(TCommand command);

// The first key of a command, for the menu entry beside which it is shown:
// the single key when there is one, else the first other key.
QKeySequence ShownKey(TCommand command);

// The keys of a row as the help shows them: "P, Space, Pause; Ctrl+Space".
QString KeysText(const TKeyBinding& binding);

// Whether the key event is one of the keys of the row; single keys are taken
// only when singleKeysAllowed (no text typed where the focus is), with or
// without Shift. Shift is ignored for the other keys too where they are not
// letters and have no Shift of their own ("+" is Shift+= on many keyboards).
bool Matches(const TKeyBinding& binding, const QKeyEvent& event, bool singleKeysAllowed);

}  // namespace junction
