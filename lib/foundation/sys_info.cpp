#include "sys_info.h"

#include <QDateTime>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>
#include <QSysInfo>
#include <QTimeZone>

#include <pwd.h>
#include <unistd.h>

namespace {

QString ProcessUserName()
{
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString AddressList()
{
    QStringList v4;
    QStringList v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.isLinkLocal())
            continue;
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            v4 << a.toString();
        else
            v6 << a.toString();
    }
    return (v4 + v6).join(u',');
}

}  // namespace

TSysInfo::TSysInfo()
    : FProductName(QSysInfo::prettyProductName()), FCurrentUser(ProcessUserName()), FComputerIPs(AddressList())
{
}

std::int32_t TSysInfo::GetTimeZoneOffset()
{
    return -QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60;
}
