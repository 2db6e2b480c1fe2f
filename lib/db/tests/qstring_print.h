#ifndef DB_TESTS_QSTRING_PRINT_H
#define DB_TESTS_QSTRING_PRINT_H

#include <QString>

#include <ostream>

// Readable QString values in GoogleTest failure messages.
inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

#endif
