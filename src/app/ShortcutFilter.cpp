/*
 * Turns key presses in the program's main windows into commands on the form and the run. The
 * filter sits on the application, so it sees events before their receivers do; eventFilter passes
 * on keys from other windows and keys typed into an edit box. HandleKey then matches modifiers and
 * key, and its result decides whether the event stops there.
 */
#include "ShortcutFilter.h"

#include "CompareWindow.h"
#include "ControlsWindow.h"
#include "PresentationWindow.h"
#include "RunControl.h"
#include "TForm1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace junction {

TShortcutFilter::TShortcutFilter(TForm1& form, QObject* parent) : QObject(parent), Form(form)
{
    qApp->installEventFilter(this);
}

TShortcutFilter::~TShortcutFilter()
{
    // qApp is null once the application object is gone, and then there is nothing to remove the
    // filter from.
    if (qApp)
        qApp->removeEventFilter(this);
}

QString TShortcutFilter::KeyList()
{
    // A tab separates the keys from their description on each line. The text is not derived from
    // HandleKey, so a changed shortcut must be changed in both.
    return QStringLiteral(".\tone tick forward (pauses first)\n"
                          ",\tone tick back (pauses first)\n"
                          "P, Pause\trun or pause, as \"Pause\" does\n"
                          "+, -\tfaster, slower\n"
                          "R\trestart\n"
                          "C\tthe Controls window\n"
                          "Ctrl+S\tsave the frame as PNG\n"
                          "Menu, Shift+F10\tthe drawing area's menu\n"
                          "F1\tthis help\n"
                          "F11\tthe presentation view, full screen (Escape leaves it)\n"
                          "Ctrl+Q\tquit");
}

bool TShortcutFilter::FocusInEditBox()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // A disabled line edit takes no typing, so it does not block the shortcuts.
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return line->isEnabled();
    return qobject_cast<const QAbstractSpinBox*>(focus) || qobject_cast<const QTextEdit*>(focus)
           || qobject_cast<const QPlainTextEdit*>(focus);
}

bool TShortcutFilter::InOurWindows(QObject* watched) const
{
    // The application filter also sees objects that are not widgets, such as the native window
    // object that gets a key before its widget does. Skipping them keeps one press from running
    // twice.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    // A dialog is its own window, so keys pressed in it are not taken as shortcuts.
    const QWidget* window = widget->window();
    return window == &Form || (Form.ControlsWindow() && window == Form.ControlsWindow())
           || (Form.PresentationWindow() && window == Form.PresentationWindow())
           || (Form.CompareWindow() && window == Form.CompareWindow());
}

bool TShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the focus widget first, and the window when no widget has
    // the focus; either way it is filtered once, here.
    if (event->type() == QEvent::KeyPress && InOurWindows(watched) && !FocusInEditBox())
        return HandleKey(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool TShortcutFilter::HandleKey(QKeyEvent& event)
{
    // Without the keypad flag, plus and minus on the number pad act like those on the main keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    TRunControl& run = Form.Run();
    // Shift is allowed because many layouts need it to type "+".
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event.key()) {
        case Qt::Key_S: Form.SaveFrameAs(); return true;
        case Qt::Key_Q: Form.close(); return true;
        // Ctrl with another key is passed on here, so Ctrl+R does not restart the run.
        default: return false;
        }
    }
    if (modifiers == Qt::ShiftModifier && event.key() == Qt::Key_F10) {
        Form.PopUpImageMenuByKey();
        return true;
    }
    if (!plain)
        return false;
    switch (event.key()) {
    case Qt::Key_Period: run.StepForward(); return true;
    case Qt::Key_Comma: run.StepBack(); return true;
    case Qt::Key_P:
    case Qt::Key_Pause: Form.Button1Click(); return true;
    case Qt::Key_Plus:
    // Where "+" shares a key with "=", this makes the key work without Shift too.
    case Qt::Key_Equal: run.Faster(); return true;
    case Qt::Key_Minus: run.Slower(); return true;
    case Qt::Key_R: run.Restart(); return true;
    case Qt::Key_C: Form.OpenControls(); return true;
    case Qt::Key_F1: Form.OpenHelp(); return true;
    case Qt::Key_F11: Form.TogglePresentation(); return true;
    case Qt::Key_Menu: Form.PopUpImageMenuByKey(); return true;
    default: return false;
    }
}

}  // namespace junction
