/*
 * Answers the window's requests for a file name or a message box. Each request tries its queue
 * first, then its answer function, and only then opens a real Qt dialog.
 */
#include "app/form/Dialogs.h"

#include "app/form/ErrorBox.h"
#include "video/VideoFormat.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace junction {

QString TDialogs::AskFileName(QWidget* parent, const TFileRequest& request)
{
    if (!NextFileNames.isEmpty())
        return NextFileNames.takeFirst();
    // Only a null string falls through to the real dialog. An empty string that is not null is
    // returned as it is, and callers read it as a cancel.
    if (FileAnswer) {
        QString answer = FileAnswer(request);
        if (!answer.isNull())
            return answer;
    }
    return RealFileName(parent, request);
}

bool TDialogs::Show(QWidget* parent, const TBoxRequest& box)
{
    // Taken before any answer is looked up and released on every return, so BoxOpen is true inside
    // BoxAnswer too.
    const THold open(*this);
    if (!NextAnswers.isEmpty())
        return NextAnswers.takeFirst();
    if (BoxAnswer)
        return BoxAnswer(box);
    return RealBox(parent, box);
}

QString TDialogs::RealFileName(QWidget* parent, const TFileRequest& request)
{
    const QString filters = request.Filters.join(QStringLiteral(";;"));
    switch (request.Question) {
    case TFileQuestion::OpenScenario:
        return QFileDialog::getOpenFileName(parent, request.Title, request.Start, filters);
    case TFileQuestion::SaveFrame:
    case TFileQuestion::SaveScenario:
        return QFileDialog::getSaveFileName(parent, request.Title, request.Start, filters);
    // Recording needs a dialog object, because the name filter chosen in it is read again after it
    // closes.
    case TFileQuestion::Record: break;
    }
    QFileDialog dialog(parent, request.Title, request.Start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(request.Filters);
    const QString suffix = QFileInfo(request.Start).suffix().toLower();
    // The closing bracket makes the whole suffix match: a Start ending in .mp4 looks for "*.mp4)",
    // so a filter must end its pattern list with it. If several filters match, the last one wins.
    for (const QString& filter : request.Filters)
        if (filter.contains(QStringLiteral("*.") + suffix + QLatin1Char(')')))
            dialog.selectNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    // A name without a known extension takes the chosen file type's.
    if (!video::FormatOfPath(path.toStdString())) {
        const QString filter = dialog.selectedNameFilter();
        const auto from = filter.indexOf(QStringLiteral("*."));
        // Takes the text from the dot up to the closing bracket. For "PNG images (*.png)" from is
        // 12 and the size 18, so mid(13, 4) gives ".png".
        path += filter.mid(from + 1, filter.size() - from - 2);
    }
    return path;
}

bool TDialogs::RealBox(QWidget* parent, const TBoxRequest& box)
{
    switch (box.Topic) {
    case TBoxTopic::TickError: ShowErrorMessage(parent, box.Text, box.Caption); return true;
    case TBoxTopic::About: QMessageBox::about(parent, box.Caption, box.Text); return true;
    case TBoxTopic::ConfirmRestart: {
        QMessageBox question(QMessageBox::Question, box.Caption, box.Text, QMessageBox::Cancel, parent);
        QPushButton* restart = question.addButton(QStringLiteral("Restart"), QMessageBox::AcceptRole);
        // Enter on the untouched box cancels, and closing it counts as Cancel, so only the Restart
        // button gives true.
        question.setDefaultButton(QMessageBox::Cancel);
        question.exec();
        return question.clickedButton() == restart;
    }
    case TBoxTopic::FrameSaveFailure:
    case TBoxTopic::RecordingFailure:
    case TBoxTopic::ScenarioFailure: QMessageBox::warning(parent, box.Caption, box.Text); return true;
    }
    return true;
}

}  // namespace junction
