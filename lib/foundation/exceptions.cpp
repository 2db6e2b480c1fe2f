#include "exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

QString DemangledName(const char* Name)
{
    if (Name == nullptr)
        return QString();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(Name, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && plain ? plain.get() : Name);
}

QString ExceptionClassName(const std::exception& E)
{
    return DemangledName(typeid(E).name());
}

QString ExceptionMessage(const std::exception& E)
{
    if (const auto* own = dynamic_cast<const Exception*>(&E))
        return own->Message();
    return QString::fromUtf8(E.what());
}
