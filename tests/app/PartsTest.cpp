// The window's small parts on their own: the application title, the drawing
// area widget and the edit-box adapter.

#include "app/form/ApplicationTitle.h"
#include "app/form/FormBoxes.h"
#include "app/form/TImage.h"
#include "render/FramePainter.h"

#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>

using namespace junction;

// Checks a title function against a table of paths, then builds bare widgets and reads back what
// was put into them: pixels from an image widget, UTF-8 text and the decimal separator from an
// adapter over line edits. A slot with a matching _data slot runs once per row of that table. The
// tests share no fixture; the one process-wide setting they change is the default locale, and its
// test puts that back.
class PartsTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void imageCopiesIntoItsOwnPicture();
    void imageKeepsWhatAFrameDoesNotCover();
    void boxesConvertUtf8();
    void decimalSeparatorFollowsTheLocale_data();
    void decimalSeparatorFollowsTheLocale();
};

// The rows pin the rule: take the file name up to its first dot, keep its first letter as it is
// and lower the rest, so TrafficView.exe gives Trafficview.
void PartsTest::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/work/main/build/bin/junction"
                           << "junction";
    QTest::newRow("extension and capitals") << "/opt/JUNCTION.EXE"
                                            << "Junction";
    QTest::newRow("mixed case") << "/opt/TrafficView.exe"
                                << "Trafficview";
    QTest::newRow("lower first letter stays") << "/opt/jUNCTION"
                                              << "junction";
    QTest::newRow("up to the first dot") << "/opt/Junction.1.2.exe"
                                         << "Junction";
    QTest::newRow("dots in folders") << "/opt/v1.2/Junction"
                                     << "Junction";
    // Lowering has to work on Unicode letters and leave the leading capital alone, not just handle
    // A to Z.
    QTest::newRow("non-ASCII letters") << "/opt/\u00c4RGER.bin"
                                       << "\u00c4rger";
    // Nothing stands before the first dot here, so the title is empty.
    QTest::newRow("name starts with a dot") << "/opt/.junction"
                                            << "";
}

void PartsTest::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void PartsTest::imageCopiesIntoItsOwnPicture()
{
    TImage image;
    image.resize(40, 30);
    // Resizing alone makes no picture; it stays null until the first copy.
    QVERIFY(image.Picture().isNull());

    QImage frame(40, 30, FrameFormat);
    frame.fill(Qt::blue);
    // One odd pixel off the diagonal makes a shifted, mirrored or transposed copy show up, which a
    // plain blue frame would hide.
    frame.setPixelColor(3, 4, Qt::red);
    image.CopyFrom(frame);
    QCOMPARE(image.Picture().size(), QSize(40, 30));
    QCOMPARE(image.Picture().format(), FrameFormat);
    QCOMPARE(image.Picture(), frame);
    // A copy of the pixels, not a second reference to the frame's.
    QVERIFY(image.Picture().constBits() != frame.constBits());

    // The address is kept to show below that a second frame of the same size is written into the
    // same buffer, without a new allocation.
    const uchar* bits = image.Picture().constBits();
    frame.fill(Qt::green);
    QCOMPARE(image.Picture().pixelColor(0, 0), QColor(Qt::blue));
    image.CopyFrom(frame);
    QCOMPARE(image.Picture(), frame);
    QCOMPARE(image.Picture().constBits(), bits);

    // The widget paints its picture.
    QCOMPARE(image.grab().toImage().convertToFormat(FrameFormat), frame);
}

void PartsTest::imageKeepsWhatAFrameDoesNotCover()
{
    TImage image;
    image.resize(20, 10);
    QImage whole(20, 10, FrameFormat);
    whole.fill(Qt::blue);
    image.CopyFrom(whole);

    // Copies are unscaled, with the frame's top left corner at (0, 0).
    QImage part(5, 4, FrameFormat);
    // The part covers columns 0 to 4 and rows 0 to 3, so (4, 3) is its last pixel, while (5, 3)
    // and (4, 4) are the first ones outside and must stay blue.
    part.fill(Qt::red);
    image.CopyFrom(part);
    QCOMPARE(image.Picture().size(), QSize(20, 10));
    QCOMPARE(image.Picture().pixelColor(4, 3), QColor(Qt::red));
    QCOMPARE(image.Picture().pixelColor(5, 3), QColor(Qt::blue));
    QCOMPARE(image.Picture().pixelColor(4, 4), QColor(Qt::blue));
    QCOMPARE(image.Picture().pixelColor(19, 9), QColor(Qt::blue));
}

void PartsTest::boxesConvertUtf8()
{
    // The adapter is given plain pointers, so the owning array is declared first and outlives it.
    std::array<std::unique_ptr<QLineEdit>, BoxCount> owned;
    std::array<QLineEdit*, BoxCount> edits{};
    for (std::size_t i = 0; i < BoxCount; ++i) {
        owned[i] = std::make_unique<QLineEdit>();
        edits[i] = owned[i].get();
    }
    TFormBoxes boxes(edits);

    edits[2]->setText(QString::fromUtf8("1\u00a0000 \u20ac"));
    // The literal is split because a hex escape takes every hex digit that follows: \xa0 would
    // otherwise swallow the zeros of 000.
    QCOMPARE(boxes.Text(TBox::Edit3), std::string("1\xc2\xa0"
                                                  "000 \xe2\x82\xac"));
    boxes.SetText(TBox::Edit9, "\xc3\xa9t\xc3\xa9");
    // Edit3 is at index 2 but Edit9 is at index 7, so the index is not simply the box number less
    // one all the way.
    QCOMPARE(edits[7]->text(), QString::fromUtf8("\u00e9t\u00e9"));
    // An embedded NUL is not the end of the text: the view's size counts.
    boxes.SetText(TBox::Edit1, std::string_view("12\0"
                                                "3",
                                                4));
    // The four characters are 1, 2, NUL and 3; reading up to the NUL would give two.
    QCOMPARE(edits[0]->text().size(), 4);
}

void PartsTest::decimalSeparatorFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    // The Arabic separator, U+066B, takes two bytes in UTF-8, so the result has to be a string and
    // not a single char.
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << QString(QChar(0x066B));
}

void PartsTest::decimalSeparatorFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    const QLocale previous;
    QLocale::setDefault(locale);
    QLineEdit edit;
    // One edit stands in for every box, since only the separator is asked for and no box text is
    // read.
    TFormBoxes boxes({&edit, &edit, &edit, &edit, &edit, &edit, &edit, &edit});
    const std::string found = boxes.DecimalSeparator();
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's locale set for whatever runs next.
    QLocale::setDefault(previous);
    QCOMPARE(QString::fromStdString(found), separator);
}

QTEST_MAIN(PartsTest)
#include "PartsTest.moc"
