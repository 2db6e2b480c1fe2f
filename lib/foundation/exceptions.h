#ifndef FOUNDATION_EXCEPTIONS_H
#define FOUNDATION_EXCEPTIONS_H

#include <QString>

#include <stdexcept>

// Base of the system's own exceptions: a message text that users and the log see.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& Message) : std::runtime_error(Message.toStdString()), FMessage(Message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// A text that is not a number or date-time in the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The readable (demangled) name of a C++ type name as typeid gives it.
QString DemangledName(const char* Name);
// The class name and the message text of any exception, for logs and message boxes.
QString ExceptionClassName(const std::exception& E);
QString ExceptionMessage(const std::exception& E);

#endif
