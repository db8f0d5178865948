// Prints the text on the X clipboard, for the end-to-end tests: the program
// under test owns the clipboard, and this reads it through Qt as any other
// program would.

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    // The clipboard is asked for once the event loop runs.
    QTimer::singleShot(0, &application, [] {
        const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        QCoreApplication::quit();
    });
    return application.exec();
}
