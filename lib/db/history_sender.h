#ifndef DB_HISTORY_SENDER_H
#define DB_HISTORY_SENDER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QTcpSocket;

// The client side of the history messages: one TCP connection to the change-history
// receiver, opened on demand. A message is STX, its lines joined by carriage returns in
// the ANSI code page, and ETX; nothing comes back. Failures are logged, never raised.
class THistorySender {
public:
    static constexpr int DefaultPort = 11722;

    THistorySender();
    ~THistorySender();  // closes the connection
    THistorySender(const THistorySender&) = delete;
    THistorySender& operator=(const THistorySender&) = delete;

    const QString& Host() const { return FHost; }
    void SetHost(const QString& Value) { FHost = Value; }
    int Port() const { return FPort; }
    void SetPort(int Value) { FPort = Value; }

    // Opens the connection, waiting up to WaitMs; false (logged with " Open failed") when
    // it cannot be opened.
    bool Open(int WaitMs = 1000);
    void Close();
    // Whether the connection counts as open: set by Open, cleared when the receiver closes it.
    bool Connected() const { return FConnected; }
    // Sends one message, opening the connection first when needed; false (logged with the
    // text) when it cannot be sent.
    bool Send(const QStringList& Lines);

    // The bytes of a message.
    static QByteArray Message(const QStringList& Lines);

private:
    std::unique_ptr<QTcpSocket> FSocket;
    QString FHost = QStringLiteral("localhost");
    int FPort = DefaultPort;
    bool FConnected = false;
};

#endif
