// Charts are QGraphicsWidgets, which need a QApplication. The tests run on
// the offscreen platform, listing the tests included, so no display is needed.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
