#ifndef FOUNDATION_METHOD_ENUMERATOR_H
#define FOUNDATION_METHOD_ENUMERATOR_H

#include <QString>
#include <QStringList>

#include <cstdint>

struct QMetaObject;

// Lists the names of the published methods of a class: the public slots and public
// Q_INVOKABLE methods its meta-object knows (signals and constructors are not methods
// here), the class's own first, then those of each ancestor up to QObject. Copies made for
// default arguments are listed once.
class TMethodEnumerator {
public:
    // AClass: the class's meta-object (&T::staticMetaObject); nullptr gives an empty list.
    explicit TMethodEnumerator(const QMetaObject* AClass);

    // The name at the 0-based index; outside 0 ... MethodCount - 1 it throws Exception.
    QString GetNameOfMethod(std::int32_t idx) const;
    std::int32_t MethodCount() const { return static_cast<std::int32_t>(FMethodNameList.size()); }

private:
    QStringList FMethodNameList;
};

#endif
