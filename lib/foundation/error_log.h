#ifndef FOUNDATION_ERROR_LOG_H
#define FOUNDATION_ERROR_LOG_H

#include <QString>

#include <exception>

// Level bits of the error log. A line is written when all bits of its level are
// enabled; level 0 is always written.
enum TErrorLogLevel : int {
    LOG_EXCEPTIONS = 0,
    LOG_CACHE = 2,
    LOG_TIME = 4,
    LOG_LOGIN = 8,
    LOG_SAPCALL = 16,
    LOG_INFO = 64,
    LOG_BARCODE = 128,
    LOG_IPCOMM = 256,
    LOG_DBCONNECT = 512,
    LOG_VERBOSE = 1024,
    LOG_DEBUGALL = 2147483647,
};

// Writes one entry to the program's error log when Level is enabled. Never throws.
void ToErrorLog(const QString& Text, int Level = 0, bool Unused = false);

// The same entry without the level field.
void ToExceptionLog(const QString& Text, int Level = 0);

// Writes an exception with its class name, message and stack trace at level 0. Never throws.
void ExceptionLogging(const std::exception& E);

// The enabled level bits.
int DebugLevel();

#endif
