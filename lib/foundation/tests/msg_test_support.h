#ifndef FOUNDATION_TESTS_MSG_TEST_SUPPORT_H
#define FOUNDATION_TESTS_MSG_TEST_SUPPORT_H

#include "dm_msg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Widgets need a QApplication; it is made on first use and lives for the whole run.
inline void EnsureQApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "foundation_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs the event loop until Done holds (or a generous safety limit passes).
inline bool PumpUntil(const std::function<bool()>& Done)
{
    QDeadlineTimer limit(10000);
    while (!Done() && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return Done();
}

// A program folder with its INI file and message files, and a catalogue made from them.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureQApplication(); }

    QString ProgramPath() const { return dir.filePath(QStringLiteral("vodivur")); }
    QString IniPath() const { return dir.filePath(QStringLiteral("vodivur.INI")); }
    QString MsgPath(const QString& Code) const { return dir.filePath(QStringLiteral("vodivur-") + Code + QStringLiteral(".MSG")); }

    void WriteFile(const QString& Path, const QByteArray& Bytes) const
    {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    QByteArray ReadFile(const QString& Path) const
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A UTF-8 message file with a BOM.
    void WriteMsg(const QString& Code, const QStringList& Lines) const
    {
        QString text;
        for (const QString& line : Lines)
            text += line + QStringLiteral("\r\n");
        WriteFile(MsgPath(Code), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    }

    std::unique_ptr<TDMMsg> Create(TDMMsgSetup Setup = {}) const
    {
        Setup.ProgramPath = ProgramPath();
        Setup.DataDir = dir.path();
        Setup.IniFileName = IniPath();
        Setup.LinkPort = 0;
        return std::make_unique<TDMMsg>(Setup);
    }

    QTemporaryDir dir;
};

#endif
