// Shows the error box a failure should bring up, for the end-to-end test to
// compare with the program's own pixel for pixel: a critical message box
// with an OK button, the text and the caption given on the command line.
//
// Usage: e2e_reference_box TEXT CAPTION

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_reference_box TEXT CAPTION\n");
        return 2;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[1]),
                    QMessageBox::Ok);
    box.show();
    return application.exec();
}
