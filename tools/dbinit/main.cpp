#include "db_init.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TDbInitIO io;
    io.Out = [](const QString& Text) { QTextStream(stdout) << Text << Qt::endl; };
    io.Err = [](const QString& Text) { QTextStream(stderr) << Text << Qt::endl; };
    io.ReadPasswordLine = []() { return QTextStream(stdin).readLine(); };
    return RunDbInit(app.arguments().mid(1), io);
}
