#include "error_log.h"

#include <QDateTime>

#include <cstdio>
#include <mutex>
#include <typeinfo>

// Minimal writer: lines go to standard error until the log file writer replaces it.
namespace {
std::mutex g_logMutex;
}

void ToErrorLog(const QString& Text, int Level, bool)
{
    if (Level != 0 && (DebugLevel() & Level) != Level)
        return;
    try {
        const std::lock_guard<std::mutex> lock(g_logMutex);
        const QByteArray line = (QDateTime::currentDateTime().toString(u"yyyy.MM.dd/hh:mm:ss-zzz") + u':' + Text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
    } catch (...) {
    }
}

void ToExceptionLog(const QString& Text, int Level)
{
    ToErrorLog(Text, Level);
}

void ExceptionLogging(const std::exception& E)
{
    ToErrorLog(QStringLiteral(" \nException: ") + QString::fromLatin1(typeid(E).name()) + u' ' + QString::fromLocal8Bit(E.what()));
}

int DebugLevel()
{
    return 0;
}
