#include "app/control/ShortcutFilter.h"

#include "app/control/RunControl.h"
#include "app/form/TForm1.h"
#include "app/inspect/Inspection.h"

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

namespace junction {

TShortcutFilter::TShortcutFilter(TForm1& form, QObject* parent) : QObject(parent), Form(form)
{
    qApp->installEventFilter(this);
}

TShortcutFilter::~TShortcutFilter()
{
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
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (qobject_cast<QMenu*>(window) || qobject_cast<QDialog*>(window))
        return nullptr;
    const Qt::WindowType type = window->windowType();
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
    const bool main = window == &Form;
    const bool editing = FocusInEditBox();
    const QWidget* focus = QApplication::focusWidget();
    // Space presses a focused button and moves a focused slider.
    const bool spaceTaken = qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QComboBox*>(focus)
                            || qobject_cast<const QAbstractSlider*>(focus);
    const bool singleKeys = !editing && !(event.key() == Qt::Key_Space && spaceTaken);
    for (const TKeyBinding& binding : KeyTable()) {
        switch (binding.Scope) {
        case TKeyScope::AnyWindow: break;
        case TKeyScope::DrawingArea:
            if (!main || focus != Form.Image1)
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
        Run(binding.Command, window);
        return true;
    }
    return false;
}

void TShortcutFilter::Run(TCommand command, QWidget* window)
{
    TRunControl& run = Form.Run();
    switch (command) {
    case TCommand::StepForward: run.StepForward(); return;
    case TCommand::StepBack: run.StepBack(); return;
    case TCommand::RunPause: Form.Button1Click(); return;
    case TCommand::Faster: run.Faster(); return;
    case TCommand::Slower: run.Slower(); return;
    case TCommand::Restart: Form.RestartAsked(); return;
    case TCommand::Controls: Form.OpenControls(); return;
    case TCommand::SpaceTime: Form.OpenSpaceTimeDiagram(); return;
    case TCommand::Plots: Form.Inspection().OpenPlots(); return;
    case TCommand::NextCar: Form.Inspection().SelectAlong(1); return;
    case TCommand::PreviousCar: Form.Inspection().SelectAlong(-1); return;
    case TCommand::PlaceDetector: Form.Inspection().PlaceDetectorByKey(); return;
    case TCommand::SaveFrame: Form.SaveFrameAs(); return;
    case TCommand::Help: Form.OpenHelp(); return;
    case TCommand::Presentation: Form.TogglePresentation(); return;
    case TCommand::Quit: Form.close(); return;
    case TCommand::Menu: Form.PopUpImageMenuByKey(); return;
    case TCommand::FocusDrawingArea: Form.Image1->setFocus(Qt::ShortcutFocusReason); return;
    case TCommand::Close:
        if (window && window != &Form) {
            window->close();
            // The keyboard goes back to the main window's drawing area.
            Form.activateWindow();
            Form.Image1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
}

}  // namespace junction
