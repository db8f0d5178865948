// The recordings are read back with Qt's GIF reader, a plugin that an
// application object loads. The tests run on the offscreen platform, so no
// display is ever needed.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
