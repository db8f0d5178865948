#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace junction {

// What a file dialog of the window asks for.
enum class TFileQuestion { SaveFrame, Record, OpenScenario, SaveScenario };

struct TFileRequest {
    TFileQuestion Question = TFileQuestion::SaveFrame;
    QString Title;
    // The file or folder the dialog starts at.
    QString Start;
    // Name filters, "PNG images (*.png)"; the first is chosen unless Start's
    // suffix names another.
    QStringList Filters;
};

// What a message box of the window tells or asks.
enum class TBoxTopic {
    TickError,         // a failed tick: the error icon and OK
    FrameSaveFailure,  // a warning and OK
    RecordingFailure,  // a warning and OK
    ScenarioFailure,   // a warning and OK
    About,             // the About box
    ConfirmRestart,    // a question: Restart or Cancel
};

struct TBoxRequest {
    TBoxTopic Topic = TBoxTopic::TickError;
    QString Text;
    QString Caption;
};

// The one seam through which the window shows its file dialogs and message
// boxes: the form's error box and every box and file dialog of its
// companions. The form has one. Unless answered otherwise it shows Qt's
// modal dialogs and boxes; a test (or a script) answers instead: the next
// file names and answers queued first, then the answer functions, each of
// which may return a null string / nothing to let the real dialog come.
//
// While a box is open (and while a THold lasts) the seam counts as busy:
// the form's ticks wait, so that boxes never stack. A file dialog holds
// nothing; the animation runs on behind it.
class TDialogs {
public:
    // Holds the ticks for as long as it lasts: for a modal dialog of the
    // window's own that is not one of the seam's boxes.
    class THold {
    public:
        explicit THold(TDialogs& dialogs) : Dialogs(dialogs) { ++Dialogs.Holds; }
        ~THold() { --Dialogs.Holds; }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TDialogs& Dialogs;
    };

    // A box is open, or a THold lasts.
    bool BoxOpen() const { return Holds > 0; }

    // The file chosen; empty when the user cancels.
    QString AskFileName(QWidget* parent, const TFileRequest& request);
    // Shows a box and returns once it is closed; for a question, whether the
    // user agreed (always true for the other boxes).
    bool Show(QWidget* parent, const TBoxRequest& box);

    // Qt's own dialog and box, which the answers stand in for.
    static QString RealFileName(QWidget* parent, const TFileRequest& request);
    static bool RealBox(QWidget* parent, const TBoxRequest& box);

    // Answers for the next file dialogs and the next boxes, first in first
    // out; an answer used is taken off.
    QStringList NextFileNames;
    QList<bool> NextAnswers;
    // Called for every file dialog with no next file name: a null string
    // lets the real dialog come.
    std::function<QString(const TFileRequest&)> FileAnswer;
    // Called for every box with no next answer, instead of the real box.
    std::function<bool(const TBoxRequest&)> BoxAnswer;

private:
    int Holds = 0;
};

}  // namespace junction
