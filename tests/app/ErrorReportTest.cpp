// How the window reports failed ticks: the model fails every settings read of
// a bad text, and the window shows that failure once for a given box and
// text, marks the box (a red frame and a tooltip with the message) until its
// text converts, and shows a text too long for a message box in a box that
// still fits the screen. Also the tooltips of the nine edit boxes.

#include "app/form/ApplicationTitle.h"
#include "app/form/EditToolTips.h"
#include "app/form/ErrorMark.h"
#include "app/form/ErrorReporting.h"
#include "app/form/TForm1.h"
#include "run/ErrorReportPolicy.h"
#include "run/SettingNames.h"
#include "ShownForm.h"
#include "traffic/Boxes.h"
#include "traffic/Conversions.h"
#include "traffic/Settings.h"
#include "traffic/Simulate.h"
#include "traffic/TickClock.h"
#include "traffic/TrafficError.h"
#include "traffic/TrafficState.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace junction;

namespace {

// Pixels of the mark's colour along the box's outermost two pixels, and
// anywhere inside them.
struct TRedPixels {
    int Border = 0;
    int Inside = 0;
};
TRedPixels RedPixels(QWidget* box)
{
    const QImage shot = box->grab().toImage();
    TRedPixels red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) != TErrorMark::Colour())
                continue;
            const bool border = x < 2 || y < 2 || x >= shot.width() - 2 || y >= shot.height() - 2;
            ++(border ? red.Border : red.Inside);
        }
    return red;
}

}  // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void policy_data();
    void policy();

    void oneBoxPerFailingTextAndTheMark();
    void anotherFailureIsShownEveryTime();
    void longTextFitsTheScreen_data();
    void longTextFitsTheScreen();
    void editBoxesExplainThemselves();
};

void ErrorReportTest::policy_data()
{
    // Each step sets a box's text (box 0: none) and then, with fail, a tick
    // fails with the message of the first settings box that does not
    // convert (or with the message given). shown counts the boxes shown
    // after the step; marks names the marked boxes.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("a text that stays bad: one box")
        << QStringList{"Edit7=abc fail", "fail", "fail", "fail"} << QList<int>{1, 1, 1, 1}
        << QStringList{"Edit7", "Edit7", "Edit7", "Edit7"};
    QTest::newRow("another bad text in the same box: a new box")
        << QStringList{"Edit3= fail", "fail", "Edit3=1", "Edit3=1x fail", "fail"} << QList<int>{1, 1, 1, 2, 2}
        << QStringList{"Edit3", "Edit3", "", "Edit3", "Edit3"};
    QTest::newRow("the same bad text typed again: a new box")
        << QStringList{"Edit8=x fail", "Edit8=y", "Edit8=x fail", "fail"} << QList<int>{1, 1, 2, 2}
        << QStringList{"Edit8", "Edit8", "Edit8", "Edit8"};
    QTest::newRow("mended, then another box fails")
        << QStringList{"Edit4=a fail", "Edit5=b fail", "Edit4=100 fail", "fail"} << QList<int>{1, 1, 2, 2}
        << QStringList{"Edit4", "Edit4", "Edit5", "Edit5"};
    QTest::newRow("a read stops at the first bad box")
        << QStringList{"Edit7=a", "Edit8=b fail", "fail"} << QList<int>{0, 1, 1} << QStringList{"", "Edit7", "Edit7"};
    QTest::newRow("an overflowing speed is a box's failure too")
        << QStringList{"Edit3=1e400 fail", "fail"} << QList<int>{1, 1} << QStringList{"Edit3", "Edit3"};
    QTest::newRow("a failure of no box: shown every time, no mark")
        << QStringList{"message=Floating point division by zero", "message=Floating point division by zero"}
        << QList<int>{1, 2} << QStringList{"", ""};
    QTest::newRow("a failure of no box between two reads of a bad box")
        << QStringList{"Edit7=z fail", "message=Floating point division by zero", "fail"} << QList<int>{1, 2, 2}
        << QStringList{"Edit7", "Edit7", "Edit7"};
}

void ErrorReportTest::policy()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, marks);

    TBoxTexts boxes;
    TErrorReportPolicy policy;
    int count = 0;
    const std::vector<std::pair<QString, TBox>> names{{"Edit3", TBox::Edit3},
                                                      {"Edit4", TBox::Edit4},
                                                      {"Edit5", TBox::Edit5},
                                                      {"Edit7", TBox::Edit7},
                                                      {"Edit8", TBox::Edit8}};
    for (qsizetype s = 0; s < steps.size(); ++s) {
        QString step = steps[s];
        const bool fail = step.endsWith("fail");
        if (fail)
            step.chop(4);
        step = step.trimmed();
        std::optional<std::string> message;
        if (step.startsWith("message=")) {
            message = step.mid(8).toStdString();
        } else if (!step.isEmpty()) {
            const QString name = step.section('=', 0, 0);
            for (const auto& [boxName, box] : names)
                if (boxName == name) {
                    boxes.SetText(box, step.section('=', 1).toStdString());
                    policy.TextChanged(boxes, box);
                }
        }
        if (fail) {
            for (const TBox box : SettingBoxes) {
                const TSettingCheck check = CheckSetting(box, boxes[box], ".");
                if (!check.Value) {
                    message = check.Message;
                    break;
                }
            }
            QVERIFY2(message, "the step is to fail, but every box converts");
        }
        if (message)
            count += policy.TickFailed(boxes, *message).ShowBox;
        QStringList marked;
        for (const auto& [boxName, box] : names)
            if (policy.Mark(box))
                marked << boxName;
        QCOMPARE(count, shown[s]);
        QCOMPARE(marked.join(' '), marks[s]);
    }
}

void ErrorReportTest::oneBoxPerFailingTextAndTheMark()
{
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    const QString tip = EditToolTip("Edit3");
    QCOMPARE(form.Edit3->toolTip(), tip);
    QCOMPARE(RedPixels(form.Edit3).Border, 0);

    // Emptied to be retyped: the first read fails and shows one box; the
    // reads after it fail as well (the cars stand still on those ticks), but
    // show none.
    form.Edit3->setText("");
    shown.Ticks(5);
    QCOMPARE(form.ErrorTexts(), QStringList{"'' is not a valid floating point value."});
    QVERIFY(form.ErrorReports().IsMarked(TBox::Edit3));
    QVERIFY(form.Edit3->toolTip().startsWith("<p><b>'' is not a valid floating point value.</b></p>"));
    QVERIFY(form.Edit3->toolTip().endsWith(tip));
    const TRedPixels marked = RedPixels(form.Edit3);
    QVERIFY2(marked.Border > 2 * (65 + 21), qPrintable(QString::number(marked.Border)));
    QCOMPARE(marked.Inside, 0);
    const double positionBefore = form.State.Cars[1].Pos;
    shown.Ticks(4);
    const double positionBeforeRead = form.State.Cars[1].Pos;
    QVERIFY(positionBeforeRead > positionBefore);
    shown.Ticks(1);
    QCOMPARE(form.State.Cars[1].Pos, positionBeforeRead);
    shown.Ticks(40);
    QCOMPARE(form.ErrorTexts().size(), 1);
    for (TBox other : {TBox::Edit4, TBox::Edit5, TBox::Edit7, TBox::Edit8})
        QVERIFY(!form.ErrorReports().IsMarked(other));

    // Typing goes on: each new text that does not convert is shown once.
    form.Edit3->setText("1");
    QVERIFY(!form.ErrorReports().IsMarked(TBox::Edit3));  // it converts
    QCOMPARE(form.Edit3->toolTip(), tip);
    QCOMPARE(RedPixels(form.Edit3).Border, 0);
    form.Edit3->setText("1,");
    QVERIFY(!form.ErrorReports().IsMarked(TBox::Edit3));  // no read has failed on it yet
    shown.Ticks(5);
    QCOMPARE(form.ErrorTexts().size(), 2);
    QCOMPARE(form.ErrorTexts().back(), "'1,' is not a valid floating point value.");
    form.Edit3->setText("1,5");  // still bad: the mark follows the text at once
    QVERIFY(form.Edit3->toolTip().startsWith("<p><b>'1,5' is not a valid floating point value.</b></p>"));
    shown.Ticks(10);
    QCOMPARE(form.ErrorTexts().size(), 3);

    // Mended: the mark goes, the traffic moves on every tick, no box opens.
    form.Edit3->setText("15");
    QVERIFY(!form.ErrorReports().IsMarked(TBox::Edit3));
    QCOMPARE(RedPixels(form.Edit3).Border, 0);
    QCOMPARE(form.Edit3->toolTip(), tip);
    shown.Ticks(20);
    QCOMPARE(form.ErrorTexts().size(), 3);
    QCOMPARE(form.State.MinSpeed, 0.75);

    // Another box that fails has a box of its own, even with the text that
    // was shown for the first one.
    form.Edit8->setText("1,5");
    shown.Ticks(5);
    QCOMPARE(form.ErrorTexts().size(), 4);
    QCOMPARE(form.ErrorTexts().back(), "'1,5' is not a valid integer value.");
    QVERIFY(form.ErrorReports().IsMarked(TBox::Edit8));
    QVERIFY(!form.ErrorReports().IsMarked(TBox::Edit3));
}

void ErrorReportTest::anotherFailureIsShownEveryTime()
{
    // With the clock standing still, every entry into slot 1 divides by a
    // zero interval; such a failure is no box's and is shown each time.
    TShownForm shown;
    TRecordingForm& form = shown.Form;
    for (int i = 0; i < 400 && form.ErrorTexts().size() < 2; ++i)
        form.Timer1Timer();
    QCOMPARE(form.ErrorTexts().size(), 2);
    QCOMPARE(form.ErrorTexts()[0], QString::fromStdString(ErrorBoxText(ZeroDivideMessage)));
    QCOMPARE(form.ErrorTexts()[1], form.ErrorTexts()[0]);
    for (const TBox box : SettingBoxes)
        QVERIFY(!form.ErrorReports().IsMarked(box));
}

void ErrorReportTest::longTextFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("300 digits") << QString(300, '7');
    QTest::newRow("the longest text a box takes") << QString(32767, '9');
    QTest::newRow("many words") << QString("12 ").repeated(4000);
}

// The real error box, for a text that a message box cannot show whole: it
// fits the screen and holds the whole text, wrapped, and OK closes it.
void ErrorReportTest::longTextFitsTheScreen()
{
    QFETCH(QString, text);
    TManualClock clock;
    TForm1 form(clock);
    form.Timer1->stop();
    form.show();
    form.Edit7->setText(text);
    const QString expected = "'" + text + "' is not a valid integer value.";

    QRect boxGeometry;
    QString shownText;
    int lines = 0;
    bool tight = false;
    bool modal = false;
    bool critical = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(widget);
            if (!box || !box->isVisible())
                continue;
            QVERIFY(!qobject_cast<QMessageBox*>(box));
            boxGeometry = box->frameGeometry();
            modal = box == QApplication::activeModalWidget() || box->isModal();
            critical = box->windowTitle() == ApplicationTitle() && box->findChild<QWidget*>("ErrorIcon");
            if (auto* view = box->findChild<QTextEdit*>("ErrorText")) {
                shownText = view->toPlainText();
                for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
                    lines += block.layout()->lineCount();
                // No empty space below the text: the view is no taller than
                // the text, or scrolls.
                tight = view->height() <= view->document()->size().height() + 2 * view->frameWidth() + 1;
            }
            box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    for (int i = 0; i < 5; ++i)
        form.Timer1Timer();

    QCOMPARE(shownText, expected);
    QVERIFY2(lines > 1, qPrintable(QString::number(lines)));
    QVERIFY(tight);
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(boxGeometry), qPrintable(QString("%1,%2 %3x%4")
                                                             .arg(boxGeometry.x())
                                                             .arg(boxGeometry.y())
                                                             .arg(boxGeometry.width())
                                                             .arg(boxGeometry.height())));
    QVERIFY(modal);
    QVERIFY(critical);
}

void ErrorReportTest::editBoxesExplainThemselves()
{
    TManualClock clock;
    TForm1 form(clock);
    QStringList tips;
    for (QLineEdit* edit :
         {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7, form.Edit8, form.Edit9}) {
        const QString tip = edit->toolTip();
        QVERIFY2(tip.startsWith("<p>") && tip.size() > 60, qPrintable(edit->objectName()));
        QVERIFY(Qt::mightBeRichText(tip));  // rich text wraps in a tooltip
        QCOMPARE(tip, EditToolTip(edit->objectName()));
        tips << tip;
    }
    tips.removeDuplicates();
    QCOMPARE(tips.size(), 9);
    // The units of the numbers.
    for (QLineEdit* edit : {form.Edit2, form.Edit3, form.Edit4})
        QVERIFY2(edit->toolTip().contains("km/h"), qPrintable(edit->objectName()));
    QVERIFY(form.Edit7->toolTip().contains("pixels"));
    QVERIFY(form.Edit9->toolTip().contains("cars per hour"));
    // Each settings box has its own row of the settings' table, beside the
    // label of the same row.
    const std::array<std::pair<QLineEdit*, QLabel*>, 5> settings{{{form.Edit3, form.Label1},
                                                                  {form.Edit4, form.Label2},
                                                                  {form.Edit5, form.Label3},
                                                                  {form.Edit7, form.Label7},
                                                                  {form.Edit8, form.Label8}}};
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const auto& [edit, label] = settings[i];
        const TSettingName& row = SettingNames[i];
        QCOMPARE(edit->toolTip(), "<p>" + QString::fromUtf8(row.ToolTip.data(), row.ToolTip.size()).toHtmlEscaped()
                                      + "</p>");
        QCOMPARE(label->text(), QString::fromUtf8(row.Label.data(), row.Label.size()));
    }
    // Nothing else of the form changes: the labels and texts are the form's.
    QCOMPARE(form.Label1->text(), "Min Speed");
    QCOMPARE(form.Label1->toolTip(), QString());
}

QTEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
