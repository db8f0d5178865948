/*
 * Lists the program's keyboard commands in one table and answers questions about it: which row
 * belongs to a command, which key to show beside it, how its keys read as text, and whether a key
 * event is one of them. The table is built at the first call of KeyTable and shared from then on.
 * Matches compares keys only and ignores a row's Scope, so its caller has to apply the scope;
 * Escape, for one, stands in two rows with different scopes. Row order counts as well for a caller
 * that takes the first match.
 */
#include "app/control/KeyTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

namespace junction {

namespace {

// Makes a sequence of a single key press, the only kind SameKey can compare in full.
QKeySequence Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeySequence(QKeyCombination(modifiers, key));
}

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

QList<TKeyBinding> MakeTable()
{
    using enum TCommand;
    using enum TKeyScope;
    // Each row gives the command, caption, scope, single keys and other keys, in that order. The
    // first key of a list is the one ShownKey may pick, so reordering a list can change the menus.
    return {
        {RunPause,
         QCoreApplication::translate("TKeyTable", "Run or pause, as “Pause” does"),
         AnyWindow,
         {Key(Qt::Key_P), Key(Qt::Key_Space)},
         {Key(Qt::Key_Pause), Key(Qt::Key_Space, Ctrl)}},
        {StepForward,
         QCoreApplication::translate("TKeyTable", "One tick forward (pauses first)"),
         AnyWindow,
         {Key(Qt::Key_Period)},
         {Key(Qt::Key_Period, Ctrl)}},
        {StepBack,
         QCoreApplication::translate("TKeyTable", "One tick back (pauses first)"),
         AnyWindow,
         {Key(Qt::Key_Comma)},
         {Key(Qt::Key_Comma, Ctrl)}},
        {Faster,
         QCoreApplication::translate("TKeyTable", "Faster"),
         AnyWindow,
         {Key(Qt::Key_Plus), Key(Qt::Key_Equal)},
         {Key(Qt::Key_Plus, Ctrl), Key(Qt::Key_Equal, Ctrl)}},
        {Slower,
         QCoreApplication::translate("TKeyTable", "Slower"),
         AnyWindow,
         {Key(Qt::Key_Minus)},
         {Key(Qt::Key_Minus, Ctrl)}},
        {Restart,
         QCoreApplication::translate("TKeyTable", "Restart (asks first when it would discard more than a minute)"),
         AnyWindow,
         {Key(Qt::Key_R)},
         {Key(Qt::Key_R, Ctrl)}},
        // Before the arrows alone, which Shift would match too.
        {PlaceForward,
         QCoreApplication::translate("TKeyTable", "Move the place for a detector along the road"),
         DrawingArea,
         {},
         {Key(Qt::Key_Right, Qt::ShiftModifier)}},
        {PlaceBack,
         QCoreApplication::translate("TKeyTable", "Move the place for a detector back towards the entry"),
         DrawingArea,
         {},
         {Key(Qt::Key_Left, Qt::ShiftModifier)}},
        {PlaceOtherRoad,
         QCoreApplication::translate("TKeyTable", "Move the place for a detector to the other road"),
         DrawingArea,
         {},
         {Key(Qt::Key_Up, Qt::ShiftModifier), Key(Qt::Key_Down, Qt::ShiftModifier)}},
        {NextCar,
         QCoreApplication::translate("TKeyTable", "Select the next car along the road"),
         DrawingArea,
         {},
         {Key(Qt::Key_Right), Key(Qt::Key_Down)}},
        {PreviousCar,
         QCoreApplication::translate("TKeyTable", "Select the car before along the road"),
         DrawingArea,
         {},
         {Key(Qt::Key_Left), Key(Qt::Key_Up)}},
        {PlaceDetector,
         QCoreApplication::translate(
             "TKeyTable", "Place a detector where the selected car is, else at the place the Shift+arrow keys chose"),
         DrawingArea,
         {Key(Qt::Key_D)},
         {Key(Qt::Key_Insert)}},
        {Controls,
         QCoreApplication::translate("TKeyTable", "The Controls window"),
         AnyWindow,
         {Key(Qt::Key_C)},
         {Key(Qt::Key_C, CtrlShift)}},
        {Settings,
         QCoreApplication::translate("TKeyTable", "The Settings window: a slider for each setting"),
         AnyWindow,
         {Key(Qt::Key_S)},
         {Key(Qt::Key_S, CtrlShift)}},
        {SpaceTime,
         QCoreApplication::translate("TKeyTable", "The space-time diagram"),
         AnyWindow,
         {Key(Qt::Key_T)},
         {Key(Qt::Key_T, CtrlShift)}},
        {Plots,
         QCoreApplication::translate("TKeyTable", "The plots"),
         AnyWindow,
         {Key(Qt::Key_G)},
         {Key(Qt::Key_G, CtrlShift)}},
        {SaveFrame, QCoreApplication::translate("TKeyTable", "Save the frame"), AnyWindow, {}, {Key(Qt::Key_S, Ctrl)}},
        {Menu,
         QCoreApplication::translate("TKeyTable", "The drawing area's menu"),
         AnyWindow,
         {},
         {Key(Qt::Key_Menu), Key(Qt::Key_F10, Qt::ShiftModifier)}},
        {FocusDrawingArea,
         QCoreApplication::translate("TKeyTable", "Back to the drawing area, from a box of the main window"),
         MainWindow,
         {},
         {Key(Qt::Key_Escape)}},
        {Close,
         QCoreApplication::translate("TKeyTable", "Close this window (not the main window)"),
         Companion,
         {},
         {Key(Qt::Key_Escape), Key(Qt::Key_W, Ctrl)}},
        {Presentation,
         QCoreApplication::translate("TKeyTable", "The presentation view, full screen (Escape or F11 leaves it)"),
         AnyWindow,
         {},
         {Key(Qt::Key_F11)}},
        {Help, QCoreApplication::translate("TKeyTable", "This help"), AnyWindow, {}, {Key(Qt::Key_F1)}},
        {Quit, QCoreApplication::translate("TKeyTable", "Quit"), AnyWindow, {}, {Key(Qt::Key_Q, Ctrl)}},
    };
}

// Qt reports a letter key by the same code with or without Shift, so Shift has to be judged from
// the modifiers.
bool IsLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

bool SameKey(const QKeySequence& sequence, const QKeyEvent& event, bool anyShift)
{
    // Indexing an empty sequence is not allowed, so it is turned away first.
    if (sequence.isEmpty())
        return false;
    const QKeyCombination wanted = sequence[0];
    if (wanted.key() != event.key())
        return false;
    // Keys on the number pad carry a modifier of their own; left in, the "+" there would not equal
    // the "+" of the table.
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    Qt::KeyboardModifiers expected = wanted.keyboardModifiers();
    // Shift is dropped where it may merely be needed to type the character: Ctrl+Shift+= still
    // matches Ctrl+=. Letters keep it, so Ctrl+Shift+S is not taken for Ctrl+S, and so does F10,
    // whose Shift form opens the menu. With anyShift it is always dropped, so a single key listed
    // with Shift in the table could never match.
    if (anyShift || (!IsLetter(event.key()) && !(expected & Qt::ShiftModifier) && event.key() != Qt::Key_F10))
        modifiers &= ~Qt::ShiftModifier;
    // The remaining modifiers must be equal, not just include the expected ones: Ctrl+P does not
    // count as P.
    return modifiers == expected;
}

}  // namespace

const QList<TKeyBinding>& KeyTable()
{
    // The captions are translated when the table is made, so a translator has to be installed
    // before the first call; one installed later does not change them.
    static const QList<TKeyBinding> table = MakeTable();
    return table;
}

// Searches the rows in order and returns a reference into the shared table, which stays valid
// while the program runs.
const TKeyBinding& KeyBinding(TCommand command)
{
    for (const TKeyBinding& binding : KeyTable())
        if (binding.Command == command)
            return binding;
    // Reaching this point is undefined behaviour, so a command added to TCommand needs a row in
    // MakeTable as well.
    Q_UNREACHABLE();
}

QKeySequence ShownKey(TCommand command)
{
    const TKeyBinding& binding = KeyBinding(command);
    if (!binding.SingleKeys.isEmpty())
        return binding.SingleKeys.constFirst();
    // value(0) gives an empty sequence when the list is empty, where constFirst would not be
    // allowed. SaveFrame has no single key and so shows Ctrl+S, while Restart returned R above.
    return binding.AnywhereKeys.value(0);
}

QString KeysText(const TKeyBinding& binding)
{
    // Used for both lists; an empty list gives an empty string, which the tests below use to leave
    // out the semicolon.
    const auto join = [](const QList<QKeySequence>& keys) {
        QStringList texts;
        for (const QKeySequence& key : keys)
            texts << key.toString(QKeySequence::NativeText);
        return texts.join(QStringLiteral(", "));
    };
    const QString single = join(binding.SingleKeys);
    const QString anywhere = join(binding.AnywhereKeys);
    if (single.isEmpty())
        return anywhere;
    if (anywhere.isEmpty())
        return single;
    // For Restart this gives R, a semicolon and then Ctrl+R, in the platform's own spelling of the
    // keys.
    return single + QStringLiteral("; ") + anywhere;
}

bool Matches(const TKeyBinding& binding, const QKeyEvent& event, bool singleKeysAllowed)
{
    // With the focus in a text box the caller passes false, and a typed space stays text, while
    // Ctrl+Space still matches through the second list. Single keys ignore Shift even for letters,
    // so Shift+P counts as P.
    if (singleKeysAllowed)
        for (const QKeySequence& key : binding.SingleKeys)
            if (SameKey(key, event, true))
                return true;
    // Shift is judged by SameKey's own rule here, because some of these keys differ from others
    // only by it.
    for (const QKeySequence& key : binding.AnywhereKeys)
        if (SameKey(key, event, false))
            return true;
    return false;
}

}  // namespace junction
