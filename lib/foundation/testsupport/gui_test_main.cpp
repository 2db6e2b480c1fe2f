#include <QApplication>

#include <gtest/gtest.h>

// Fontconfig keeps a few blocks for the life of the process once a widget has drawn text;
// LeakSanitizer would fail the run for them. Weak, so that a test's own list wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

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
