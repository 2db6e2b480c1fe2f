#ifndef FOUNDATION_SYS_INFO_H
#define FOUNDATION_SYS_INFO_H

#include <QString>

#include <cstdint>

// What the start-up checks read of this computer; filled when the object is made.
class TSysInfo {
public:
    TSysInfo();

    QString FProductName;  // operating system, e.g. "Debian GNU/Linux 12 (bookworm)"
    QString FCurrentUser;  // user name of this process
    QString FComputerIPs;  // the computer's addresses, comma-separated (IPv4 first, no loopback)

    // The zone bias of this computer now, in minutes: UTC = local time + bias (so the
    // negative of the offset: Central European summer time gives -120).
    static std::int32_t GetTimeZoneOffset();
};

#endif
