#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest main of the GUI tests: widgets need a QApplication, and tests never need a
// screen (the offscreen platform unless the caller chose another, e.g. xcb under Xvfb to
// look at a window).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
