#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    junction::TForm1 form;
    junction::Form1 = &form;
    form.show();
    return application.exec();
}
