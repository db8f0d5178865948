#pragma once

#include <QGuiApplication>

#include <memory>

namespace junction::sim {

// The application object that painting text needs, for the runs that make
// pictures. It runs on the offscreen platform whatever the environment says,
// so pictures need no display and come out the same with or without one,
// and Qt's own warnings (about the runtime directory, say) stay off stderr.
// Where an application object exists already, it is used as it is. Charts
// are widgets of the graphics view and need a QApplication (widgets set);
// the run's pictures need a QGuiApplication only.
class TPictureApplication {
public:
    // widgets: a QApplication, as charts need, in place of a QGuiApplication.
    explicit TPictureApplication(bool widgets = false);
    ~TPictureApplication();
    TPictureApplication(const TPictureApplication&) = delete;
    TPictureApplication& operator=(const TPictureApplication&) = delete;

private:
    int Argc = 3;
    char* Argv[4];
    std::unique_ptr<QGuiApplication> Application;
    QtMessageHandler PreviousHandler = nullptr;
};

}  // namespace junction::sim
