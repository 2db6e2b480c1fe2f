#include "method_enumerator.h"

#include "exceptions.h"

#include <QMetaMethod>
#include <QMetaObject>

TMethodEnumerator::TMethodEnumerator(const QMetaObject* AClass)
{
    for (const QMetaObject* mo = AClass; mo != nullptr; mo = mo->superClass()) {
        // Only the methods this class adds; the ancestors follow in later rounds.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.access() != QMetaMethod::Public || (m.attributes() & QMetaMethod::Cloned))
                continue;
            if (m.methodType() == QMetaMethod::Slot || m.methodType() == QMetaMethod::Method)
                FMethodNameList.append(QString::fromLatin1(m.name()));
        }
    }
}

QString TMethodEnumerator::GetNameOfMethod(std::int32_t idx) const
{
    if (idx < 0 || idx >= MethodCount())
        throw Exception(QStringLiteral("Method index out of bounds (%1)").arg(idx));
    return FMethodNameList.at(idx);
}
