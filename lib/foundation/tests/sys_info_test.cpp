#include "sys_info.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <string>

TEST(SysInfo, UserAddressesAndZoneBias)
{
    const TSysInfo info;
    EXPECT_EQ(info.FCurrentUser.toStdString(), std::string(::getpwuid(::geteuid())->pw_name));
    EXPECT_FALSE(info.FProductName.isEmpty());
    for (const QString& a : info.FComputerIPs.split(u',', Qt::SkipEmptyParts))
        EXPECT_FALSE(a == u"127.0.0.1" || a == u"::1") << a.toStdString();

    // The bias is the negative of the offset: UTC = local time + bias.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    ::tzset();
    EXPECT_EQ(TSysInfo::GetTimeZoneOffset(), -330);
    if (saved.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    ::tzset();
}
