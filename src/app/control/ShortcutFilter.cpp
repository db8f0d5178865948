/*
 * Catches key presses for the whole application and turns those of the key table into commands.
 * eventFilter passes a key to HandleKey when ProgramWindow finds a window for it; HandleKey walks
 * the table in order, skips bindings whose scope or key does not fit, and hands the first match to
 * Run. The focus widget decides whether single keys count as shortcuts or as typing.
 */
#include "app/control/ShortcutFilter.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace junction {

TShortcutFilter::TShortcutFilter(QWidget& main, QWidget& drawingArea, TRun run, QObject* parent)
    : QObject(parent), Main(main), DrawingArea(drawingArea), Run(std::move(run))
{
    qApp->installEventFilter(this);
}

TShortcutFilter::~TShortcutFilter()
{
    // qApp is null once the application object is gone, and then there is no filter list to leave.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TShortcutFilter::FocusInEditBox()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return line->isEnabled();
    // A text shown to be read (the help) takes no typed text.
    if (const auto* text = qobject_cast<const QTextEdit*>(focus))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(focus))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

QWidget* TShortcutFilter::ProgramWindow(QObject* watched)
{
    // Qt delivers a key to the QWindow before it reaches a widget; the cast drops that first pass,
    // so that a command does not run twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (qobject_cast<QMenu*>(window) || qobject_cast<QDialog*>(window))
        return nullptr;
    const Qt::WindowType type = window->windowType();
    // Popups, tool windows and tooltips have other window types, so keys pressed there are left
    // alone.
    return type == Qt::Window || type == Qt::Widget ? window : nullptr;
}

bool TShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the focus widget first, and the window when no widget has
    // the focus; a key taken is filtered once, here.
    if (event->type() == QEvent::KeyPress)
        if (QWidget* window = ProgramWindow(watched))
            return HandleKey(*static_cast<QKeyEvent*>(event), window);
    return QObject::eventFilter(watched, event);
}

bool TShortcutFilter::HandleKey(QKeyEvent& event, QWidget* window)
{
    const bool main = window == &Main;
    const bool editing = FocusInEditBox();
    const QWidget* focus = QApplication::focusWidget();
    // Space presses a focused button and moves a focused slider.
    const bool spaceTaken = qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QComboBox*>(focus)
                            || qobject_cast<const QAbstractSlider*>(focus);
    const bool singleKeys = !editing && !(event.key() == Qt::Key_Space && spaceTaken);
    for (const TKeyBinding& binding : KeyTable()) {
        // Inside this switch, continue goes on to the next binding, while break accepts the scope
        // and leads to Matches.
        switch (binding.Scope) {
        case TKeyScope::AnyWindow: break;
        case TKeyScope::DrawingArea:
            if (!(main && focus == &DrawingArea) && !(DrawingAreaWindow != nullptr && window == DrawingAreaWindow))
                continue;
            break;
        case TKeyScope::Companion:
            if (main)
                continue;
            break;
        case TKeyScope::MainWindow:
            if (!main)
                continue;
            break;
        }
        if (!Matches(binding, event, singleKeys))
            continue;
        // An edit box keeps the keys it has a menu for.
        if (binding.Command == TCommand::Menu && editing)
            return false;
        // The first binding that fits ends the search, so the table's order decides where two
        // would match.
        Run(binding.Command, window);
        return true;
    }
    return false;
}

}  // namespace junction
