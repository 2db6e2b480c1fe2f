#ifndef DB_TEST_SUPPORT_START_ENVIRONMENT_H
#define DB_TEST_SUPPORT_START_ENVIRONMENT_H

#include "date_time.h"
#include "start_db.h"

#include <QDir>

// The program of the start-up tests: "vodivur" 5.3.12 of 2026-03-01 in Folder, run by anna on
// the computer PC-07 at 2026-05-04 12:00 (+01:00); the updater would lie in Folder. Nothing
// is started and nothing is confirmed unless the test says so.
inline TStartEnvironment TestStartEnvironment(const QString& Folder)
{
    TStartEnvironment env;
    env.ExeFileName = QStringLiteral("vodivur");
    env.ProgramFolder = QDir(Folder).path() + QStringLiteral("/");
    env.ExeFileDate = EncodeDateTime(2026, 3, 1, 8, 0, 0, 0);
    env.ComputerName = QStringLiteral("PC-07");
    env.UserName = QStringLiteral("anna");
    env.IPs = QStringLiteral("10.1.2.3,192.168.0.5");
    env.VersionNr = 50312;
    env.UpdaterPath = QDir(Folder).filePath(QStringLiteral("kivorellan"));
    env.Now = [] {
        TDateTimeEx t;
        t.SetLocal(EncodeDateTime(2026, 5, 4, 12, 0, 0, 0));
        t.SetTZO(60);
        return t;
    };
    env.StartProcess = [](const QString&, const QStringList&, const QString&) { return false; };
    return env;
}

#endif
