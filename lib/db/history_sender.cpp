#include "history_sender.h"

#include "error_log.h"
#include "text_file.h"

#include <QTcpSocket>

THistorySender::THistorySender() = default;

THistorySender::~THistorySender()
{
    Close();
}

QByteArray THistorySender::Message(const QStringList& Lines)
{
    QByteArray bytes(1, '\x02');
    bytes += EncodeText(Lines.join(u'\r'), TTextEncoding::Windows1252);
    bytes += '\x03';
    return bytes;
}

bool THistorySender::Open(int WaitMs)
{
    if (!FSocket) {
        FSocket = std::make_unique<QTcpSocket>();
        // Errors while connected are of no interest: the next message opens again.
        QObject::connect(FSocket.get(), &QTcpSocket::disconnected, [this] { FConnected = false; });
    }
    FSocket->abort();
    FSocket->connectToHost(FHost, static_cast<quint16>(FPort));
    FConnected = FSocket->waitForConnected(WaitMs);
    if (!FConnected)
        ToErrorLog(FSocket->errorString() + QStringLiteral(" Open failed"));
    return FConnected;
}

void THistorySender::Close()
{
    if (!FSocket)
        return;
    if (FConnected) {
        FSocket->disconnectFromHost();
        if (FSocket->state() != QAbstractSocket::UnconnectedState)
            FSocket->waitForDisconnected(1000);
    }
    FConnected = false;
}

bool THistorySender::Send(const QStringList& Lines)
{
    const QString text = Lines.join(u'\r');
    if (!FConnected || FSocket->state() != QAbstractSocket::ConnectedState) {
        if (!Open())
            return false;
    }
    const QByteArray bytes = Message(Lines);
    bool sent = FSocket->write(bytes) == bytes.size();
    if (sent) {
        FSocket->flush();
        if (FSocket->bytesToWrite() > 0)
            sent = FSocket->waitForBytesWritten(1000);
    }
    if (!sent)
        ToErrorLog(FSocket->errorString() + u' ' + text);
    return sent;
}
