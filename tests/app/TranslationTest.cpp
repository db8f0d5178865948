// The window in the system's language, on the offscreen platform, under a
// German or French locale (LANG, as CTest sets it): the catalogues are
// complete, every companion window, the drawing area's menu and the help
// show no text of the catalogues untranslated, numbers take the locale's
// decimal comma while the copied command keeps ".", and the form
// keeps its own texts.
#include "app/Companions.h"
#include "app/control/ControlsWindow.h"
#include "app/control/RunControl.h"
#include "app/control/ScenarioWindow.h"
#include "app/control/SettingsWindow.h"
#include "app/HelpWindow.h"
#include "app/inspect/CarPanelWindow.h"
#include "app/inspect/DetectorsWindow.h"
#include "app/inspect/Inspection.h"
#include "app/inspect/PlotsView.h"
#include "app/inspect/SpaceTimeWindow.h"
#include "app/Scenarios.h"
#include "app/teach/CompareWindow.h"
#include "app/teach/PresentationWindow.h"
#include "app/form/Translations.h"
#include "ShownForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>

using namespace junction;

namespace {

// One message of a catalogue: its source, and its translation (the first
// form of a plural).
struct TLinguistMessage {
    // The name of the context element the message stands in, such as "junction::TImageMenu"; the
    // tests match on it as on Source.
    QString Context;
    QString Source;
    QString Translation;
    // False as soon as the translation element carries a type attribute, whatever its value.
    bool Finished = true;
};

// Pulls the messages out of a .ts file in one forward pass. A file that cannot be opened gives an
// empty list and no error; the size check in initTestCase is what turns that into a failure.
QList<TLinguistMessage> ReadCatalogue(const QString& path)
{
    QList<TLinguistMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TLinguistMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name comes once, ahead of its messages, so it is kept here and copied into every
        // message until the next name replaces it.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = TLinguistMessage{context, {}, {}, true};
        else if (xml.name() == QLatin1String("source"))
            message.Source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read while the reader still stands on the start tag; the
            // readNext below moves past it.
            message.Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
                message.Translation = xml.text().toString();
                xml.readElementText();
            } else {
                // A plural: its first form.
                while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("numerusform")))
                    xml.readNext();
                message.Translation = xml.readElementText();
            }
            messages << message;
        }
    }
    return messages;
}

// A pattern that matches a text made from source: its %1, %n stand for
// anything.
QRegularExpression Pattern(const QString& source)
{
    QString pattern = QRegularExpression::escape(source);
    pattern.replace(QRegularExpression(QStringLiteral("%(\\d+|n)")), QStringLiteral(".*"));
    // Anchored, so that the whole text has to fit: the source "Stop" does not report a text such
    // as "Stop at once".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Every text a window shows or hands to a screen reader.
QStringList TextsOf(QWidget& window)
{
    // findChildren below returns descendants and not the window itself, so the window's own title
    // and accessible texts are taken first.
    QStringList texts{window.windowTitle(), window.accessibleName(), window.accessibleDescription()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    // Actions are no widgets, so the loop above misses them; this is also how the entries of a
    // QMenu passed as the window are found.
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    // A null QString equals an empty one, so both kinds go. Left in, they would inflate the count
    // by which the caller checks that texts were really collected.
    texts.removeAll(QString());
    return texts;
}

}  // namespace

// Qt Test runs initTestCase once, before the other slots, and skips those if it fails. It fills
// Language and Messages and installs the translations for the whole application; the tests after
// it just read these, and each builds its own form.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theCataloguesAreComplete();
    void noCompanionShowsAnUntranslatedText();
    void numbersInTheLocalesForm();
    void theFormKeepsItsTexts();

private:
    // Two letters, such as "de"; also the ending of the catalogue file names.
    QString Language;
    // The messages of the window and the shared catalogue, one after the other.
    QList<TLinguistMessage> Messages;
};

void TranslationTest::initTestCase()
{
    // The language of the system's locale, which LANG sets.
    const QString wanted = QLocale::system().name().left(2);
    // A locale name such as "de_DE" is cut to "de". A run under a locale without a catalogue stops
    // here, before the tests could compare English with English.
    QVERIFY2(WindowLanguages().contains(wanted), qPrintable(wanted));
    Language = InstallTranslations(*qApp, QString());
    QCOMPARE(Language, wanted);
    for (const char* face : {"window", "shared"})
        Messages << ReadCatalogue(
            QStringLiteral(JUNCTION_SOURCE_DIR "/translations/%1_%2.ts").arg(QLatin1String(face), Language));
    // The tests loop over Messages and would pass without checking a thing if the list were empty,
    // as it is when a file is not found.
    QVERIFY(Messages.size() > 200);
}

void TranslationTest::theCataloguesAreComplete()
{
    for (const TLinguistMessage& message : Messages) {
        QVERIFY2(message.Finished && !message.Translation.isEmpty(),
                 qPrintable(message.Context + QStringLiteral(": ") + message.Source));
        // The placeholders stay, each of them.
        static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
        // Compared as sorted lists, because a translation may change the order: "%1 of %2" and
        // "%2: %1" both give %1, %2. A placeholder dropped, added or used twice makes the lists
        // differ. Of a plural, the first form is what gets compared.
        QStringList before;
        QStringList after;
        for (const auto& match : placeholder.globalMatch(message.Source))
            before << match.captured(0);
        for (const auto& match : placeholder.globalMatch(message.Translation))
            after << match.captured(0);
        before.sort();
        after.sort();
        QVERIFY2(before == after, qPrintable(message.Source + QStringLiteral(" -> ") + message.Translation));
    }
    // The catalogue is the one the program reads.
    QCOMPARE(QCoreApplication::translate("junction::TImageMenu", "Compare…"), [this] {
        // Looks up what the .ts file holds for the same context and source. If the entry is gone
        // the lambda returns an empty string, which cannot equal the translated text, so the
        // comparison fails.
        for (const TLinguistMessage& message : Messages)
            if (message.Context == QLatin1String("junction::TImageMenu")
                && message.Source == QStringLiteral("Compare…"))
                return message.Translation;
        return QString();
    }());
}

void TranslationTest::noCompanionShowsAnUntranslatedText()
{
    TSteppedForm<> form;
    form.Steps(300);
    TCompanions& companions = form.Form.Companions;
    QVERIFY(companions.Scenarios().OpenScenarioFile(
        QStringLiteral(JUNCTION_SOURCE_DIR "/data/scenarios/phantom-jam.json")));
    form.Steps(300);
    TInspection& look = companions.Inspection();
    look.SelectAlong(1);
    look.PlaceDetectorByKey();
    QList<QWidget*> windows{&companions.OpenControls(),     &companions.OpenSettings(),
                            &companions.OpenHelp(),         &companions.OpenSpaceTimeDiagram(),
                            &companions.OpenPresentation(), &companions.OpenCompare(),
                            &look.OpenCarPanel(),           &look.OpenDetectors(),
                            &look.OpenPlots().Window()};
    // Window() gives a pointer, which is dereferenced in the loops below, so it is checked first.
    QVERIFY(companions.Scenarios().Window());
    windows << companions.Scenarios().Window();
    form.Steps(5);
    // The windows that paint their own texts describe them as they paint.
    for (QWidget* window : windows)
        window->grab();
    // The menu is popped up before ImageMenu() is dereferenced. Hiding it again leaves its actions
    // and their texts in place for TextsOf.
    companions.PopUpImageMenuByKey();
    companions.ImageMenu()->hide();
    QStringList texts;
    for (QWidget* window : windows)
        texts << TextsOf(*window);
    texts << TextsOf(*companions.ImageMenu());
    texts << companions.PresentationWindow()->SpokenText();
    // A floor, so that windows which yield no texts fail the test rather than pass it for lack of
    // anything untranslated.
    QVERIFY(texts.size() > 150);
    QStringList untranslated;
    for (const TLinguistMessage& message : Messages) {
        // A word that is the same in both languages cannot be told from an untranslated one, so it
        // is passed over.
        if (message.Translation == message.Source)
            continue;
        const QRegularExpression pattern = Pattern(message.Source);
        for (const QString& text : texts)
            if (pattern.match(text).hasMatch())
                untranslated << QStringLiteral("%1: \"%2\"").arg(message.Context, text);
    }
    // The help, a message a paragraph.
    const QString help = THelpWindow::HelpHtml();
    // The help is one long string, so the source is searched for inside it, where the window texts
    // above had to match as a whole.
    for (const TLinguistMessage& message : Messages)
        if (message.Context == QLatin1String("THelpWindow") && message.Translation != message.Source
            && help.contains(message.Source))
            untranslated << message.Source;
    // One text often turns up several times, for instance as a tool tip and as an accessible name;
    // the report names it once.
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TranslationTest::numbersInTheLocalesForm()
{
    TSteppedForm<> form;
    form.Steps(200);
    TCompanions& companions = form.Form.Companions;
    companions.Inspection().SelectAlong(1);
    TCarPanelWindow& panel = companions.Inspection().OpenCarPanel();
    // Shown with the locale's decimal comma, copied with ".".
    QVERIFY2(panel.ShownValue("speed").contains(QRegularExpression(QStringLiteral("^\\d+,\\d "))),
             qPrintable(panel.ShownValue("speed")));
    // Value may carry more decimals than the single one ShownValue is held to above: "47,3 " is a
    // fitting shown form, "47.28 " a fitting copied one.
    QVERIFY2(panel.Value("speed").contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+ "))),
             qPrintable(panel.Value("speed")));
    // The copied command: the program's own numbers in the C locale's form,
    // the boxes' texts as typed, with the separator they were typed in.
    form.Form.Edit4->setText(QStringLiteral("92,5"));
    form.Steps(10);
    const QString command = companions.Run().SimCommand();
    // The ticks are the steps made so far: 200 before the panel was opened and 10 after the box
    // was edited.
    QVERIFY2(command.contains(QStringLiteral(" --ticks 210 ")), qPrintable(command));
    QVERIFY2(command.contains(QStringLiteral(" --decimal-separator , ")), qPrintable(command));
    QVERIFY2(command.contains(QStringLiteral("92,5")), qPrintable(command));
}

void TranslationTest::theFormKeepsItsTexts()
{
    TSteppedForm<> form;
    form.Steps(3);
    TForm1& f = form.Form;
    // Compared with the English literals although initTestCase has installed the translations for
    // the whole application: a form text that starts to go through the translator fails here.
    QCOMPARE(f.windowTitle(), QStringLiteral("Junction traffic"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Pause"));
    const QList<std::pair<QLabel*, const char*>> labels{
        {f.Label1, "Min Speed"},     {f.Label2, "Max Speed"},  {f.Label3, "turn > (0-100%)"},
        {f.Label4, "red car speed"}, {f.Label5, "car number"}, {f.Label6, "car on screen"},
        {f.Label7, "min interval"},  {f.Label8, "min group"},  {f.Label9, "car per hour"}};
    for (const auto& [label, text] : labels)
        QCOMPARE(label->text(), QString::fromUtf8(text));
    const QList<std::pair<QLineEdit*, const char*>> boxes{{f.Edit3, "10"}, {f.Edit4, "100"}, {f.Edit5, "15"},
                                                          {f.Edit6, "30"}, {f.Edit7, "14"},  {f.Edit8, "3"}};
    for (const auto& [box, text] : boxes)
        QCOMPARE(box->text(), QString::fromUtf8(text));
}

// Creates the QApplication that initTestCase reaches as qApp. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
