#include "error_log.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Child mode of the error-log tests: appends Count entries "<tag> <n> <padding>" to the
// log file LogFile, as another program writing the same log would.
int RunErrorLogWriter(const char* LogFile, const char* Count, const char* Tag)
{
    SetLogName(QString::fromLocal8Bit(LogFile));
    const int count = std::atoi(Count);
    const QString padding(2000, u'x');
    for (int i = 0; i < count; ++i)
        ToErrorLog(QString::fromLocal8Bit(Tag) + u' ' + QString::number(i) + u' ' + padding);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--error-log-writer") == 0)
        return RunErrorLogWriter(argv[2], argv[3], argv[4]);
    // Widget tests need an application object; they run without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
