#ifndef TOOLS_DBINIT_DB_INIT_H
#define TOOLS_DBINIT_DB_INIT_H

#include <QString>
#include <QStringList>

#include <functional>

// dbinit: creates the whole current schema and the first rows in an empty database, or
// writes the SQL Server script.
//
//   dbinit [--dbini=FILE] [--admin-password-stdin] TARGET COUNTRY
//   dbinit --script=FILE [COUNTRY]
//
// TARGET is a section of db.ini (the one beside the program, or FILE) or the path of a new
// SQLite file (any target with "/" or "." in it). COUNTRY is the default country code (two
// letters). The administrator's password is read from the first line of standard input
// with --admin-password-stdin (never from the command line, where every user of the
// computer could read it); without it the administrator sets it at the first login.
struct TDbInitIO {
    std::function<void(const QString&)> Out;
    std::function<void(const QString&)> Err;
    std::function<QString()> ReadPasswordLine;
};

// Runs the tool on its arguments (without the program name); the process exit code.
int RunDbInit(const QStringList& Arguments, const TDbInitIO& IO);

#endif
